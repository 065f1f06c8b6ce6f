/*
 * Collects the lines of a page as text and encodes them once, in bytes(). Both placeholder pages
 * go through writeNotice and differ only in title and notice.
 */
#include "webpages/page_text.h"

#include "dbase/code_page.h"

namespace webpages {

PageText& PageText::operator<<(const QString& line)
{
    m_text += "\r\n";
    m_text += line;
    return *this;
}

QByteArray PageText::bytes() const
{
    return dbase::encode(m_text);
}

QString fromTable(const QString& text)
{
    // The ampersand must go first: replaced last, it would turn the "&lt;" made from "<" into
    // "&amp;lt;".
    QString escaped = text;
    return escaped.replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;");
}

// Title and notice go in unescaped, so a text from a table must pass fromTable first.
void writeNotice(PageText& page, const QString& title, const QString& notice)
{
    page << "<HTML>"
         << "<HEAD>"
         << "<TITLE>" + title + "</TITLE>"
         << "</HEAD>"
         << "<BODY bgcolor=\"#FFFF80\">"
         << "<P>"
         << "<BR><CENTER><FONT size='5'><B>" + notice + "</B></FONT></CENTER>"
         << "</BODY>"
         << "</HTML>";
}

QByteArray placeholderPage()
{
    PageText page;
    writeNotice(page, "RLT / KO", "Ergebnis-Block zur Zeit nicht belegt !");
    return page.bytes();
}

QByteArray knockoutPlaceholderPage()
{
    PageText page;
    writeNotice(page, "KO-FELDER", "KO-Ergebnis-Block zur Zeit nicht belegt !");
    return page.bytes();
}

} // namespace webpages

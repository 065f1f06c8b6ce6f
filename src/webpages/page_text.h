#pragma once

// The text of a page for the phones. Every line is preceded by a carriage return and a line feed,
// so a page begins with a line break and ends right after its last line. The page declares no
// character set: the phones take it for Windows code page 1252, one byte per character.

#include <QByteArray>
#include <QString>

namespace webpages {

class PageText {
public:
    PageText& operator<<(const QString& line);

    QByteArray bytes() const;

private:
    QString m_text;
};

/// A text from a table, as it is stored, trailing blanks included, but with `&`, `<` and `>` written
/// as entities: a name must not become markup on the phones.
QString fromTable(const QString& text);

/// "&nbsp;"
inline const QString space = "&nbsp;";

/// The head and body of a page that shows nothing but a notice in large type.
void writeNotice(PageText& page, const QString& title, const QString& notice);

/// What every page holds from the start until the first run writes it.
QByteArray placeholderPage();
/// What a knockout block without disciplines gets.
QByteArray knockoutPlaceholderPage();

} // namespace webpages

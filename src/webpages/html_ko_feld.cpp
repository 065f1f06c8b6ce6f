/*
 * Lays out knockout draws as HTML tables, one complete document per section, all appended to a
 * single PageText. html_ko_Feld() lets drawnSize() decide which sections are drawn, and
 * KO_Feld_erstellen() writes the head, the header row and one table row per record. The geometry
 * sits in writeRow(). Its ROWSPAN cells reach into the rows below, so each row has to leave out
 * exactly the cells that an earlier row already covers.
 */
#include "webpages/html_ko_feld.h"

#include "standings/auswertung.h"
#include "webpages/page_text.h"

#include <array>
#include <bit>

namespace webpages {
namespace {

using exchange::DrawRecord;
using standings::figureText;

// These limits give 3 to 9 rounds, the range for which roundTitles() has an entry; a wider one
// needs further titles there.
constexpr int smallestDraw = 8;
constexpr int largestDraw = 512;

/// The same entity without its semicolon, which the phones read alike.
const QString emptyCell = "&nbsp";
const QString finale = "&nbsp;&nbsp;&nbsp;Finale&nbsp;&nbsp;&nbsp;";

/// The titles of the winner columns of rounds 1 to R − 1, for R = 3 to 9 rounds; round R is "Gewinner".
QStringList roundTitles(int rounds)
{
    static const QString eighth = "1/8 Finale";
    static const QString quarter = "1/4 Finale";
    static const QString half = "1/2 Finale";
    // A column is headed by the round that its winners have reached: with 8 positions the winners
    // of round 1 stand under "1/2 Finale".
    static const std::array<QStringList, 7> titles{{
        {half, finale},
        {quarter, half, finale},
        {"2.Runde", quarter, half, finale},
        {"2.Runde", eighth, quarter, half, finale},
        {"2.Runde", "3.Runde", eighth, quarter, half, finale},
        {"2.Runde", "3.Runde", "1/16 Finale", eighth, quarter, half, finale},
        {"2.Runde", "3.Runde", "4.Runde", "1/16 Finale", eighth, quarter, half, finale},
    }};
    return titles[rounds - 3];
}

int power(int exponent)
{
    return 1 << exponent;
}

QString textOrEmpty(const QString& text)
{
    return QStringView(text).trimmed().isEmpty() ? emptyCell : fromTable(text);
}

void writeHead(PageText& page, const QString& title, bool autoRefresh)
{
    page << "<HTML>"
         << "<HEAD>"
         << "<TITLE>KO-FELDER</TITLE>";
    if (autoRefresh)
        page << "<META HTTP-EQUIV=\"Refresh\" CONTENT=\"60\">";
    page << "</HEAD>"
         << "<BODY bgcolor=\"#FFFF80\">"
         << "<form>"
         << "<input type=\"button\" value=\"Seite neu laden\" onClick=\"window.location.reload(true)\">"
         << "</form>"
         << "<CENTER><TABLE BORDER=\"0\" CELLSPACING=\"2\" ALIGN=\"Center\">"
         << "<TR><TD><P ALIGN=\"Center\">"
         << "<B><FONT size='3'>" + fromTable(title) + "</FONT></B>"
         << "</TD></TR></TABLE></CENTER>"
         << "<CENTER><TABLE BGCOLOR=\"#FFFFF0\" BORDER CELLSPACING=\"2\">"
         << "<TR><TD><TABLE BORDER=\"0\" CELLSPACING=\"0\" CELLPADDING=\"0\" ALIGN=\"Center\">";
}

void writeHeaderRow(PageText& page, int rounds)
{
    page << "<TR><TD>&nbsp;</TD><TD><P ALIGN=CENTER><B><FONT size='2'>&nbsp;1.Runde&nbsp;</FONT></B></TD>"
            "<TD>&nbsp;</TD>";
    for (const QString& title : roundTitles(rounds))
        page << "<TD NOWRAP><P ALIGN=CENTER><B><FONT size='2'>&nbsp;" + title
                    + "&nbsp;</FONT></B></TD><TD>&nbsp;</TD>";
    page << "<TD><P ALIGN=CENTER><B><FONT size='2'>Gewinner</FONT></B></TD>";
}

/// Record k (counted from 1) in a discipline of `size` positions and `rounds` rounds; `before` is the
/// record above it, whose match result stands in this row.
void writeRow(PageText& page, const DrawRecord& record, int k, const DrawRecord* before, int size, int rounds)
{
    // Colours follow k and spans follow p, so the two agree only while the records come in slot
    // order from slot 1.
    const int p = record.slot;
    const int m = record.level;
    // Bold blue numbers mark both ends of each section: with 16 positions the period is 8, so 1,
    // 8, 9 and 16 stand out.
    const int markerPeriod = size < 32 ? 8 : size < 128 ? 16 : size == 128 ? 32 : 64;
    const bool upperPairOfFour = k % 4 == 1 || k % 4 == 2;

    if (p % markerPeriod == 1 || p % markerPeriod == 0)
        page << "<TR><TD><B><FONT size='1' COLOR='#0000ff'>" + figureText(p, 3) + "&nbsp;</FONT></B></TD>";
    else
        page << "<TR><TD><FONT size='1'>" + figureText(p, 3) + "&nbsp;</TD>";
    page << QString("<TD bgcolor='%1' NOWRAP><FONT size='1'>").arg(upperPairOfFour ? "#CFFFFF" : "#4FFFFF")
                + textOrEmpty(record.drawn.text) + "</FONT></TD>";
    // The odd position opens the connector for both rows of its pair; the even one must not add a
    // cell here.
    if (p % 2 == 1)
        page << QString("<TD ROWSPAN=2 BGCOLOR=\"%1\">&nbsp;</TD>")
                    .arg(upperPairOfFour ? "#00707F" : "#000000");

    for (int r = 1; r <= rounds; ++r) {
        if (m == r) {
            page << "<TD bgcolor='#CFFFFF' NOWRAP><FONT size='1'>" + textOrEmpty(record.winner.text)
                        + "</FONT></TD>";
            // The upper winner of a pair opens the connector that reaches down to the lower one.
            // Slot 2 matches j = 2 (2 % 8 == 2) and spans 5 rows, 2 to 6. The lower winner and the
            // winner of the last round match no j.
            for (int j = 1; j < rounds; ++j) {
                if (p % power(j + 1) == power(j - 1)) {
                    page << "<TD ROWSPAN=" + QString::number(power(j) + 1)
                                + " BGCOLOR=\"#00707f\">&nbsp;</TD>";
                    break;
                }
            }
            continue;
        }

        // A result goes into the row just below its winner: for round 3 that is p % 8 == 5, under
        // slot 4. The outer modulo matters for round 1 alone, where it turns 2 into 0, the even
        // slots.
        if (p % power(r) == (power(r - 1) + 1) % power(r))
            page << "<TD><P ALIGN=CENTER><FONT size='1'>" + (before ? fromTable(before->result) : QString())
                        + "</FONT></TD>";
        else if (r == 1)
            page << "<TD BGCOLOR=\"#002f4a\">" + emptyCell + "</TD>";
        else
            page << "<TD>" + emptyCell + "</TD>";

        // Rows beside no connector need a blank cell, or the later columns would shift left.
        // Connectors cover slots 1 to 3 of every four in round 1 and 2 to 6 of every eight in
        // round 2.
        const bool spacer = (r == 1 && p % 4 == 0) || (r == 2 && (p % 8 == 0 || p % 8 == 7 || p % 8 == 1));
        if (spacer) {
            page << "<TD>" + emptyCell + "</TD>";
        } else if (r >= 3 && r < rounds) {
            // From round 3 on the blanks are merged as well. For r = 3, h is 4 and the connector
            // covers slots 4 to 12 of every 16, so a blank of 3 rows starts at 1 and one of 4 rows
            // at 13. The last round has no connector column.
            const int h = power(r - 1);
            const int q = p % (4 * h);
            if (q == 1)
                page << "<TD ROWSPAN=" + QString::number(h - 1) + ">&nbsp;</TD>";
            else if (q == 3 * h + 1)
                page << "<TD ROWSPAN=" + QString::number(h) + ">&nbsp;</TD>";
        }
    }
    page << "</TR>";
}

void KO_Feld_erstellen(PageText& page, const KnockoutSection& section, int size, bool autoRefresh)
{
    // Trailing zero bits equal the number of rounds only for a power of two, which drawnSize() has
    // ensured: 64 gives 6.
    const int rounds = std::countr_zero(unsigned(size));
    writeHead(page, section.title, autoRefresh);
    writeHeaderRow(page, rounds);
    const std::vector<DrawRecord>& records = section.draw.records();
    for (int k = 1; k <= int(records.size()); ++k)
        writeRow(page, records[k - 1], k, k > 1 ? &records[k - 2] : nullptr, size, rounds);
    page << "</TABLE></TD></TR>"
         << "</TABLE></CENTER>"
         << "</BODY>"
         << "</HTML>"
         << "<BR>";
}

} // namespace

std::optional<int> drawnSize(const exchange::Draw& draw)
{
    const int size = draw.size();
    // The range is tested first, so the cast never sees a negative number. 48 is within the range
    // but has two bits set and is refused.
    if (size < smallestDraw || size > largestDraw || !std::has_single_bit(unsigned(size)))
        return std::nullopt;
    return size;
}

QByteArray html_ko_Feld(const std::vector<KnockoutSection>& sections, bool autoRefresh)
{
    if (sections.empty())
        return {};
    PageText page;
    for (const KnockoutSection& section : sections) {
        if (const std::optional<int> size = drawnSize(section.draw))
            KO_Feld_erstellen(page, section, *size, autoRefresh);
    }
    return page.bytes();
}

} // namespace webpages

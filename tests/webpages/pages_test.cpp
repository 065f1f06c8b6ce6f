/*
 * Checks the HTML pages for group standings and knockout draws, line by line and at places byte by
 * byte. Small helpers build the input: group results pass through a real table file in a sandbox,
 * while draws are made in memory with names that carry their slot number. The page functions
 * return bytes, which linesOf decodes and splits, so many checks address a line by its index or by
 * its distance from an anchor line. Adding or removing a line in the page output therefore shifts
 * several expectations at once. Each test builds its own data, so no order between them is needed.
 */
#include "dbase/code_page.h"
#include "support/groups.h"
#include "support/sandbox.h"
#include "webpages/html_ko_feld.h"
#include "webpages/html_tabellen.h"
#include "webpages/page_text.h"

#include <QTest>

using namespace webpages;
using namespace support;

namespace {

/// The lines of a page; the first is the empty one before the first line break.
QStringList linesOf(const QByteArray& page)
{
    // Since a page begins with a line break, element 0 is empty and element n is the nth line
    // written: page[4] is the line after the title.
    return dbase::decode(page).split("\r\n");
}

// Writes the matches as a group table, reads it back with auswertung0 and packs the result for
// html_Tabellen. The matches must make a readable table, because the result is dereferenced
// without a check. In matches, "AB 3:1" is A's result against B, "AB 3:1 +5" adds the ball
// difference from A's side, and a bare "BC" is a match still to come. grsys is the recorded number
// of places and may differ from the number of players in matches.
GroupSection section(const QString& name, int grsys, const QString& matches, int basePlace = 0)
{
    const Sandbox sandbox;
    putTable(sandbox.exchangeFile("Ext_" + name + ".dbf"), groupTable(matches));
    return {name, grsys, *auswertung0(sandbox.exchangeFolder(), "Ext_" + name), basePlace};
}

const QString standingsFrame = "<CENTER><TABLE BGCOLOR=\"#FFFFF0\" BORDER=\"5\" CELLSPACING=\"2\">";
// Anchor for finding the match list. QStringList::indexOf compares whole elements, so this must
// equal the complete line.
const QString matchListHeading = "<TH width='10' bgcolor='efefef'><Font size='2'>Spiel</TH>";
const QString reloadButton =
    "<input type=\"button\" value=\"Seite neu laden\" onClick=\"window.location.reload(true)\">";

// Sets just the fields that the bracket tests need; the others keep their defaults.
exchange::DrawRecord drawRecord(int slot, int level, const QString& drawn, const QString& winner,
                                const QString& result = {})
{
    return {
        .drawn = {.text = drawn}, .winner = {.text = winner}, .level = level, .result = result, .slot = slot};
}

/// A field of 16 in the KO program's layout: every record names its slot's entrant "S" and slot,
/// and its match's winner "W" and slot, with the result "R" and slot.
exchange::Draw drawOf(int size)
{
    exchange::Draw draw;
    for (int slot = 1; slot <= size; ++slot) {
        // The level is one more than the number of trailing zero bits of the slot. In a field of
        // 16 the odd slots get 1, slots 2, 6, 10 and 14 get 2, slots 4 and 12 get 3, slot 8 gets 4
        // for the final, and slot 16 gets 5. That leaves 15 matches for 16 entrants, which is why
        // the last slot has no winner.
        const int level = std::countr_zero(unsigned(slot)) + 1;
        const QString k = QString::number(slot);
        draw.append(drawRecord(slot, level, "S" + k, slot == size ? "" : "W" + k, "R" + k));
    }
    return draw;
}

} // namespace

class PagesTest : public QObject {
    Q_OBJECT

private slots:
    void thePlaceholderPageIsExactToTheByte()
    {
        // Compared as raw bytes, so the leading line break and the missing one after the last line
        // count too.
        QCOMPARE(
            placeholderPage(),
            "\r\n<HTML>\r\n<HEAD>\r\n<TITLE>RLT / KO</TITLE>\r\n</HEAD>\r\n<BODY bgcolor=\"#FFFF80\">\r\n<P>"
            "\r\n<BR><CENTER><FONT size='5'><B>Ergebnis-Block zur Zeit nicht belegt !</B></FONT></CENTER>"
            "\r\n</BODY>\r\n</HTML>");
        // The knockout variant is checked at the two lines that carry its own wording: the title,
        // element 3, and the notice, element 7.
        QCOMPARE(linesOf(knockoutPlaceholderPage())[3], "<TITLE>KO-FELDER</TITLE>");
        QCOMPARE(
            linesOf(knockoutPlaceholderPage())[7],
            "<BR><CENTER><FONT size='5'><B>KO-Ergebnis-Block zur Zeit nicht belegt !</B></FONT></CENTER>");
    }

    void aFinalPairIsWrittenWholeWithItsBasePlace()
    {
        // Base place 8 turns the places 1 and 2 into 9 and 10. Three places are recorded for two
        // players, so the expected standings end in one empty row. The set difference is 3 - 1 = 2
        // for A and -2 for B. A pair gets no match list: the page ends right after the standings.
        const QByteArray page = html_Tabellen({section("F1", 3, "AB 3:1", 8)}, {});
        // Names, clubs and districts stand as stored, padded to their fields.
        const QStringList expected{
            "",
            "<HTML>",
            "<HEAD>",
            "<TITLE>RLT</TITLE>",
            "</HEAD>",
            "<BODY bgcolor=\"#FFFF80\">",
            "<form>",
            reloadButton,
            "</form>",
            "<CENTER><TABLE BORDER=\"0\" CELLSPACING=\"2\" ALIGN=\"Center\">",
            "<TR><TD><P ALIGN=\"Center\">",
            "<FONT size='3'><B>Gruppe:&nbsp;&nbsp;F1</B></FONT>",
            "</TD></TR></TABLE></CENTER>",
            standingsFrame,
            "<TR><TD><TABLE BORDER=\"1\" CELLSPACING=\"0\" CELLPADDING=\"0\" ALIGN=\"Center\">",
            "<TR>",
            "<TH width='10' bgcolor='#efefef'>&nbsp;</TH>",
            "<TH width='118' bgcolor='#efefef'>&nbsp;</TH>",
            "<TH width='30' align='CENTER' bgcolor='#cdffff'><Font size='1'>01</FONT></TH>",
            "<TH width='30' align='CENTER' bgcolor='#cdffff'><Font size='1'>02</FONT></TH>",
            "<TH Width='3'>&nbsp;</TH>",
            "<TH width='40' align='CENTER' bgcolor='#fdaa03'><Font size='1'>Punkte</FONT></TH>",
            "<TH width='30' align='CENTER' bgcolor='#fdaa02'><Font size='1'>Sätze</FONT></TH>",
            "<TH width='30' align='CENTER' bgcolor='#fdaa01'><Font size='1'>S.Diff</FONT></TH>",
            "<TH width='20' align='CENTER' bgcolor='#fdaa01'><Font size='1'>d.Vgl</FONT></TH>",
            "<TH width='30' align='CENTER' bgcolor='#fdaa01'><Font size='1'>Balldif</FONT></TH>",
            "<TH width='30' align='CENTER' bgcolor='#fdaa00'><Font size='1'>&nbsp;Platz</FONT></TH>",
            "</TR>",
            "<TR>",
            "<TD bgcolor='#cdffff'><Font size='1'><B>&nbsp;01&nbsp;</B></FONT></TD>",
            "<TD bgcolor='#eeffff'><Font size='1'>&nbsp;Name A              <BR>&nbsp;&nbsp;Verein A      "
            "&nbsp;,Bez A</FONT></TD>",
            "<TD align='CENTER' bgcolor=#cccccc><Font size='1'>&nbsp;</FONT></TD>",
            "<TD align='CENTER' bgcolor=#ffffff><Font size='1'>3:1</FONT></TD>",
            "<TD>&nbsp;</TD>",
            "<TD align='CENTER'><Font size='1'>&nbsp; 1:0</FONT></TD>",
            "<TD align='CENTER'><Font size='1'>&nbsp; 3:1</FONT></TD>",
            "<TD align='CENTER'><Font size='1'>&nbsp;  2</FONT></TD>",
            "<TD align='CENTER'><Font size='1'>&nbsp;</FONT></TD>",
            "<TD align='CENTER'><Font size='1'>&nbsp;    </FONT></TD>",
            "<TD align='CENTER'><Font size='1'><B>&nbsp; 9.</B></FONT></TD>",
            "</TR>",
            "<TR>",
            "<TD bgcolor='#cdffff'><Font size='1'><B>&nbsp;02&nbsp;</B></FONT></TD>",
            "<TD bgcolor='#eeffff'><Font size='1'>&nbsp;Name B              <BR>&nbsp;&nbsp;Verein B      "
            "&nbsp;,Bez B</FONT></TD>",
            "<TD align='CENTER' bgcolor=#ffffff><Font size='1'>1:3</FONT></TD>",
            "<TD align='CENTER' bgcolor=#cccccc><Font size='1'>&nbsp;</FONT></TD>",
            "<TD>&nbsp;</TD>",
            "<TD align='CENTER'><Font size='1'>&nbsp; 0:1</FONT></TD>",
            "<TD align='CENTER'><Font size='1'>&nbsp; 1:3</FONT></TD>",
            "<TD align='CENTER'><Font size='1'>&nbsp; -2</FONT></TD>",
            "<TD align='CENTER'><Font size='1'>&nbsp;</FONT></TD>",
            "<TD align='CENTER'><Font size='1'>&nbsp;    </FONT></TD>",
            "<TD align='CENTER'><Font size='1'><B>&nbsp;10.</B></FONT></TD>",
            "</TR>",
            "<TR>",
            "</TR>",
            "</TABLE></TD></TR>",
            "</TABLE></CENTER>",
            "</BODY>",
            "</HTML>"};
        QCOMPARE(linesOf(page), expected);
        // The comparison above works on decoded text and cannot see how a character is stored, so
        // the encoding is checked on the raw bytes.
        QCOMPARE(page.count("\xe4"), 1); // the ä of "Sätze" is one byte
    }

    void aBlankDistrictGetsNoComma()
    {
        // The standings are changed in place through the reference, so the changes must come
        // before the section is handed to html_Tabellen.
        GroupSection pair = section("F1", 2, "AB 3:1");
        standings::Standings& standings = pair.result->standings;
        // A table without club fields, and a player whose district is blank.
        standings[0].player.club.clear();
        standings[0].player.district.clear();
        // Blanks alone must count as no district, just like the empty string in the row above.
        standings[1].player.district = "     ";
        const QStringList page = linesOf(html_Tabellen({pair}, {}));
        const QString cell =
            "<TD bgcolor='#eeffff'><Font size='1'>&nbsp;Name %1              <BR>&nbsp;&nbsp;%2</FONT></TD>";
        // With the club emptied, a single blank remains after the line break, and neither the
        // comma nor the space before it is written. B keeps its padded club and loses only the
        // district part.
        QVERIFY(page.contains(cell.arg("A", " ")));
        QVERIFY(page.contains(cell.arg("B", "Verein B      ")));
    }

    void aLargerGroupHasItsMatchesRoundByRound()
    {
        // C beats A, A beats B, and B against C is still to come.
        const QStringList page = linesOf(html_Tabellen({section("A1", 3, "AB 3:1, CA 3:0, BC")}, {}));
        // The checks below count from this heading: the standings end 8 lines before it and the
        // first round starts 6 lines after it.
        const qsizetype list = page.indexOf(matchListHeading);
        QVERIFY(list > 0);
        QCOMPARE(page.mid(list - 8, 2), (QStringList{"</TABLE></CENTER>", "<BR>"}));
        const QStringList expected{
            "<TR>",
            "<TD  NOWRAP><Font size='2'>Runde:  1</TD>",
            "</TR>",
            "<TR>",
            "<TD Align=CENTER bgcolor='#e8ffff'><Font size='2'><B>  1</B></FONT></TD>",
            "<TD  NOWRAP><Font size='2'>&nbsp; 1. Name A              &nbsp;,Verein A      </FONT></TD>",
            "<TD ALIGN='Center'>&nbsp;-&nbsp;</TD>",
            "<TD  NOWRAP><Font size='2'>&nbsp; 2. Name B              &nbsp;,Verein B      </FONT></TD>",
            "<TD align='CENTER' bgcolor='#fff0dd'><Font size='2'>3:1</TD>",
            "</TR>"};
        // The numbers before the names are the players' numbers in the group, not their places: A
        // is 1 here although C leads the standings.
        QCOMPARE(page.mid(list + 6, expected.size()), expected);
        // The first match ends at list + 15, so the second row opens at list + 16, its match
        // number follows, and its first player stands at list + 18. A new round heading between
        // them would take three more lines, so this also shows that the second match still belongs
        // to round 1.
        QCOMPARE(page.mid(list + 18, 3),
                 (QStringList{"<TD  NOWRAP><Font size='2'>&nbsp; 3. Name C              &nbsp;,Verein C      "
                              "</FONT></TD>",
                              "<TD ALIGN='Center'>&nbsp;-&nbsp;</TD>",
                              "<TD  NOWRAP><Font size='2'>&nbsp; 1. Name A              &nbsp;,Verein A      "
                              "</FONT></TD>"}));
        // A match without a result keeps its row and shows a bare colon.
        QVERIFY(page.contains("<TD align='CENTER' bgcolor='#fff0dd'><Font size='2'>:</TD>"));
        // Unlike a pair's page, this one has a line break after the match list's table.
        QCOMPARE(page.mid(page.size() - 6), (QStringList{"</TR>", "</TABLE></TD></TR>", "</TABLE></CENTER>",
                                                         "<BR>", "</BODY>", "</HTML>"}));
        // C is first, and the cross table shows C's win over A in the column of place 2.
        QVERIFY(
            page.contains("<TD bgcolor='#eeffff'><Font size='1'>&nbsp;Name C              <BR>&nbsp;&nbsp;"
                          "Verein C      &nbsp;,Bez C</FONT></TD>"));
        // Exactly one hit is expected: the opposite cell has the result turned round as 0:3, and
        // the match list uses font size 2.
        QCOMPARE(page.count("<TD align='CENTER' bgcolor=#ffffff><Font size='1'>3:0</FONT></TD>"), 1);
    }

    void theBallsDecideACircleOnceTheGroupIsComplete()
    {
        // Returns "direct comparison|ball difference" for each row of the standings. The plain
        // spacer cell occurs once in a row; the two wanted cells stand 4 and 5 lines after it,
        // behind points, sets and set difference. mid(40) removes the opening markup with its nbsp
        // and chopped(12) the closing markup, so a change to either shifts the text cut out here.
        const auto directCells = [](const QString& matches) {
            const QStringList page = linesOf(html_Tabellen({section("K1", 3, matches)}, {}));
            QStringList cells;
            // The loop ends when indexOf returns -1. Index 0 cannot be a hit, as it is the empty
            // element.
            for (qsizetype line = page.indexOf("<TD>&nbsp;</TD>"); line > 0;
                 line = page.indexOf("<TD>&nbsp;</TD>", line + 1))
                cells << page[line + 4].mid(40).chopped(12) + "|" + page[line + 5].mid(40).chopped(12);
            return cells;
        };
        // Each of the three has one win and 4:4 sets, so only the balls separate them. A has 5
        // from AB and 4 from CA, which is 9; B has -5 + 2 = -3; C has -2 - 4 = -6. "B" marks
        // places settled in this way.
        QCOMPARE(directCells("AB 3:1 +5, BC 3:1 +2, CA 3:1 -4"), (QStringList{"B|   9", "B|  -3", "B|  -6"}));
        // With D's three matches open, the same circle stays undecided: the tied players show 0
        // and no ball difference, and D shows neither.
        QCOMPARE(directCells("AB 3:1 +5, BC 3:1 +2, CA 3:1 -4, AD, BD, CD"),
                 (QStringList{"0|    ", "0|    ", "0|    ", "|    "}));
    }

    void reloadControlsStandBeforeTheFirstGroupAndEveryLargerOne()
    {
        // Reduces a page to a short string: B for a reload button, L for a reload link, and the
        // name of each group in page order. mid(37, 2) skips the heading's markup, so group names
        // here must have two characters.
        const auto reloads = [](const std::vector<GroupSection>& sections, ReloadControl reload) {
            const QStringList page =
                linesOf(html_Tabellen(sections, {.autoRefresh = true, .reload = reload}));
            QString kinds;
            for (const QString& line : page) {
                if (line == reloadButton)
                    kinds += 'B';
                else if (line == "<a href=\"javascript:location.reload(true)\">Datei neu laden</a>")
                    kinds += 'L';
                else if (line.startsWith("<FONT size='3'><B>Gruppe:"))
                    kinds += line.mid(37, 2);
            }
            // Auto refresh is switched on for each call. If its line were not the fourth, the
            // string would be empty and the comparison would fail.
            return page[4] == "<META HTTP-EQUIV=\"Refresh\" CONTENT=\"60\">" ? kinds : QString();
        };
        const GroupSection pair = section("P1", 2, "AB 3:0");
        const GroupSection four = section("G1", 4, roundRobin(4));
        // A copy whose result is then dropped, standing for a group that could not be evaluated;
        // four itself keeps its result.
        GroupSection broken = four;
        broken.result.reset();

        // The first pair gets a button because it opens the page, the second none, the group of
        // four its own, and the pair after it none again.
        QCOMPARE(reloads({pair, pair, four, pair}, ReloadControl::Button), "BP1P1BG1P1");
        // The section without a result is left out and does not use up the first control: the link
        // stands before P1, the first group shown.
        QCOMPARE(reloads({broken, pair, four}, ReloadControl::Link), "LP1LG1");
        QCOMPARE(reloads({four}, ReloadControl::None), "G1");
    }

    void everyPlayerHasARowAndEveryRecordedPlaceToo()
    {
        // The block recorded six places for a group of five; another group has grown to five.
        const auto countOf = [](const QStringList& page, const QString& line) { return page.count(line); };
        // Six places for five players: the cross table has a column for each player, hence 05 but
        // no 06, while the sixth place still gets an empty row.
        QStringList page = linesOf(html_Tabellen({section("A1", 6, roundRobin(5))}, {}));
        QCOMPARE(
            countOf(page, "<TH width='30' align='CENTER' bgcolor='#cdffff'><Font size='1'>05</FONT></TH>"),
            1);
        QCOMPARE(
            countOf(page, "<TH width='30' align='CENTER' bgcolor='#cdffff'><Font size='1'>06</FONT></TH>"),
            0);
        const qsizetype header =
            page.indexOf("<TH width='30' align='CENTER' bgcolor='#fdaa00'><Font size='1'>"
                         "&nbsp;Platz</FONT></TH>");
        // header is the last heading cell, so the first player's row opens at header + 2. A row
        // takes 11 lines plus one for each opponent column, which is 16 for five players. The
        // empty row must follow after 5 * 16 lines.
        QCOMPARE(page.mid(header + 2 + 5 * 16, 4),
                 (QStringList{"<TR>", "</TR>", "</TABLE></TD></TR>", "</TABLE></CENTER>"}));

        // The other way round, four recorded places must not cut off the fifth player.
        page = linesOf(html_Tabellen({section("A2", 4, roundRobin(5))}, {}));
        QVERIFY(page.contains("<TD align='CENTER'><Font size='1'><B>&nbsp; 5.</B></FONT></TD>"));
    }

    void textsFromTablesCannotBecomeMarkup()
    {
        // Player name and group name are replaced after evaluation, so the markup reaches the page
        // function unchanged. The name is no longer padded, which is why the line break follows it
        // directly.
        GroupSection group = section("A1", 2, "AB 3:1");
        group.result->standings[0].player.name = "<script>x&y</script>";
        group.name = "<b>";
        const QByteArray page = html_Tabellen({group}, {});
        QVERIFY(page.contains("&nbsp;&lt;script&gt;x&amp;y&lt;/script&gt;<BR>"));
        QVERIFY(page.contains("Gruppe:&nbsp;&nbsp;&lt;b&gt;</B>"));
        QVERIFY(!page.contains("<script>"));

        exchange::Draw draw = drawOf(16);
        // Draw titles are escaped as well, but quotation marks stay as they are, since the title
        // stands in text and not in an attribute.
        const QByteArray bracket = html_ko_Feld({{"\"<Herren>\" & Co", draw}}, false);
        QVERIFY(bracket.contains("<B><FONT size='3'>\"&lt;Herren&gt;\" &amp; Co</FONT></B>"));
    }

    void aBlockWithoutGroupsSaysSo()
    {
        // Without sections the notice directly follows the body line, with no reload control,
        // though the same options give a button when there is a group.
        const QStringList page = linesOf(html_Tabellen({}, {}));
        QCOMPARE(page.mid(6),
                 (QStringList{"<P>",
                              "<BR><CENTER><FONT size='5'><B>Ergebnis-Block zur Zeit nicht belegt "
                              "!</B></FONT></CENTER>",
                              "</BODY>", "</HTML>"}));
        GroupSection broken = section("A1", 4, roundRobin(4));
        broken.result.reset();
        // The notice depends on the sections passed in, not on those shown: one section without a
        // result gives a page with neither notice nor group.
        QCOMPARE(linesOf(html_Tabellen({broken}, {})).mid(6), (QStringList{"</BODY>", "</HTML>"}));
    }

    void aFieldOf16HasTenColumnsWithConnectorsThatMeet()
    {
        const QStringList page = linesOf(html_ko_Feld({{"Herren A         ", drawOf(16)}}, false));
        QCOMPARE(
            page.mid(1, 12),
            (QStringList{"<HTML>", "<HEAD>", "<TITLE>KO-FELDER</TITLE>", "</HEAD>",
                         "<BODY bgcolor=\"#FFFF80\">", "<form>", reloadButton, "</form>",
                         "<CENTER><TABLE BORDER=\"0\" CELLSPACING=\"2\" ALIGN=\"Center\">",
                         "<TR><TD><P ALIGN=\"Center\">", "<B><FONT size='3'>Herren A         </FONT></B>",
                         "</TD></TR></TABLE></CENTER>"}));
        const qsizetype header =
            page.indexOf("<TR><TD>&nbsp;</TD><TD><P ALIGN=CENTER><B><FONT size='2'>&nbsp;"
                         "1.Runde&nbsp;</FONT></B></TD><TD>&nbsp;</TD>");
        // Elements 13 and 14, between the title table and this row, are not compared. The header
        // has the slot column, a title and a connector column for each of the 4 rounds, and the
        // winner's column: 1 + 2 * 4 + 1 = 10.
        QCOMPARE(header, 15);
        QCOMPARE(
            page.mid(16, 4),
            (QStringList{"<TD NOWRAP><P ALIGN=CENTER><B><FONT size='2'>&nbsp;1/4 Finale&nbsp;</FONT></B></TD>"
                         "<TD>&nbsp;</TD>",
                         "<TD NOWRAP><P ALIGN=CENTER><B><FONT size='2'>&nbsp;1/2 Finale&nbsp;</FONT></B></TD>"
                         "<TD>&nbsp;</TD>",
                         "<TD NOWRAP><P ALIGN=CENTER><B><FONT size='2'>&nbsp;&nbsp;&nbsp;&nbsp;Finale&nbsp;"
                         "&nbsp;&nbsp;&nbsp;</FONT></B></TD><TD>&nbsp;</TD>",
                         "<TD><P ALIGN=CENTER><B><FONT size='2'>Gewinner</FONT></B></TD>"}));

        // Returns the lines of one bracket row, including the closing one. indexOf with a regular
        // expression must match the whole element, hence the ".*" at both ends. The slot is padded
        // to three characters, so slot 1 does not find 11.
        const auto rowOf = [&page](int slot) {
            const qsizetype start =
                page.indexOf(QRegularExpression(QString("<TR><TD>.*>%1&nbsp;.*").arg(slot, 3)));
            return page.mid(start, page.indexOf("</TR>", start) - start + 1);
        };
        // The connector beside a pairing spans the two rows of its entrants. The next one spans
        // rows 1 to 3, from W1 to W3. The last connector column first needs a filler over rows 1
        // to 3, because the final's connector starts at row 4.
        QCOMPARE(rowOf(1), (QStringList{"<TR><TD><B><FONT size='1' COLOR='#0000ff'>  1&nbsp;</FONT></B></TD>",
                                        "<TD bgcolor='#CFFFFF' NOWRAP><FONT size='1'>S1</FONT></TD>",
                                        "<TD ROWSPAN=2 BGCOLOR=\"#00707F\">&nbsp;</TD>",
                                        "<TD bgcolor='#CFFFFF' NOWRAP><FONT size='1'>W1</FONT></TD>",
                                        "<TD ROWSPAN=3 BGCOLOR=\"#00707f\">&nbsp;</TD>", "<TD>&nbsp</TD>",
                                        "<TD>&nbsp</TD>", "<TD>&nbsp</TD>", "<TD ROWSPAN=3>&nbsp;</TD>",
                                        "<TD>&nbsp</TD>", "</TR>"}));
        // Cells covered by a span from an earlier row must not be written again. Row 2 therefore
        // has 7 cells, as columns 3, 5 and 9 are covered from row 1. R1 falls under W1 in column
        // 4, and W2 starts a connector over rows 2 to 6, down to W6.
        QCOMPARE(rowOf(2), (QStringList{"<TR><TD><FONT size='1'>  2&nbsp;</TD>",
                                        "<TD bgcolor='#CFFFFF' NOWRAP><FONT size='1'>S2</FONT></TD>",
                                        "<TD><P ALIGN=CENTER><FONT size='1'>R1</FONT></TD>",
                                        "<TD bgcolor='#CFFFFF' NOWRAP><FONT size='1'>W2</FONT></TD>",
                                        "<TD ROWSPAN=5 BGCOLOR=\"#00707f\">&nbsp;</TD>", "<TD>&nbsp</TD>",
                                        "<TD>&nbsp</TD>", "</TR>"}));
        // W8 is the winner of the final and stands in column 10, with its result R8 one row lower,
        // in row 9.
        QCOMPARE(rowOf(8),
                 (QStringList{"<TR><TD><B><FONT size='1' COLOR='#0000ff'>  8&nbsp;</FONT></B></TD>",
                              "<TD bgcolor='#4FFFFF' NOWRAP><FONT size='1'>S8</FONT></TD>",
                              "<TD><P ALIGN=CENTER><FONT size='1'>R7</FONT></TD>", "<TD>&nbsp</TD>",
                              "<TD>&nbsp</TD>", "<TD>&nbsp</TD>", "<TD>&nbsp</TD>",
                              "<TD bgcolor='#CFFFFF' NOWRAP><FONT size='1'>W8</FONT></TD>", "</TR>"}));
        QCOMPARE(
            rowOf(9).mid(2),
            (QStringList{"<TD ROWSPAN=2 BGCOLOR=\"#00707F\">&nbsp;</TD>",
                         "<TD bgcolor='#CFFFFF' NOWRAP><FONT size='1'>W9</FONT></TD>",
                         "<TD ROWSPAN=3 BGCOLOR=\"#00707f\">&nbsp;</TD>", "<TD>&nbsp</TD>", "<TD>&nbsp</TD>",
                         "<TD>&nbsp</TD>", "<TD><P ALIGN=CENTER><FONT size='1'>R8</FONT></TD>", "</TR>"}));
        // The last position carries no winner.
        QVERIFY(rowOf(16).contains("<TD bgcolor='#4FFFFF' NOWRAP><FONT size='1'>S16</FONT></TD>"));
        QVERIFY(!page.join("").contains("W16"));
        QCOMPARE(page.mid(page.size() - 5),
                 (QStringList{"</TABLE></TD></TR>", "</TABLE></CENTER>", "</BODY>", "</HTML>", "<BR>"}));
    }

    // Qt Test calls this first and then runs the test of the same name once for each row. The
    // sizes that are refused carry empty expectations, which are not read.
    void aFieldIsDrawnByItsRecordsAndBlanksShowAsEmptyCells_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<QString>("titles");
        QTest::addColumn<QString>("blue");

        QTest::newRow("8") << 8 << "1.Runde 1/2 Finale Finale Gewinner"
                           << "1 8";
        QTest::newRow("32") << 32 << "1.Runde 2.Runde 1/4 Finale 1/2 Finale Finale Gewinner"
                            << "1 16 17 32";
        QTest::newRow("64") << 64 << "1.Runde 2.Runde 1/8 Finale 1/4 Finale 1/2 Finale Finale Gewinner"
                            << "1 16 17 32 33 48 49 64";
        // The coloured slots are the first and last of each block: blocks of 32 here, of 16 in
        // fields of 32 and 64.
        QTest::newRow("128") << 128
                             << "1.Runde 2.Runde 3.Runde 1/8 Finale 1/4 Finale 1/2 Finale Finale Gewinner"
                             << "1 32 33 64 65 96 97 128";
        // Within the accepted range but not a power of two, so there is no bracket for it. The
        // test recognises this row by its name.
        QTest::newRow("24") << 24 << ""
                            << "";
        QTest::newRow("4") << 4 << ""
                           << "";
        QTest::newRow("1024") << 1024 << ""
                              << "";
    }

    void aFieldIsDrawnByItsRecordsAndBlanksShowAsEmptyCells()
    {
        QFETCH(int, records);
        exchange::Draw draw = drawOf(records);
        // Accepted sizes are powers of two from 8 to 512; 4 is too small and 1024 too large.
        QCOMPARE(drawnSize(draw).has_value(),
                 QTest::currentDataTag() != QString("24") && records >= 8 && records <= 512);
        // For a refused size this is the whole test, since there is no page to examine.
        if (!drawnSize(draw))
            return;

        const QStringList page = linesOf(html_ko_Feld({{"Damen", draw}}, true));
        QCOMPARE(page[4], "<META HTTP-EQUIV=\"Refresh\" CONTENT=\"60\">");
        QStringList titles;
        QStringList blue;
        for (const QString& line : page) {
            // Skips the nbsp padding, as around "Finale", and captures the text up to the next
            // entity or tag.
            static const QRegularExpression title("FONT size='2'>(?:&nbsp;)*([^&<]+)");
            if (const auto found = title.match(line); found.hasMatch() && line.contains("<B><FONT size='2'>"))
                titles << found.captured(1);
            // The prefix tested here is 42 characters long, and the slot number fills the next
            // three.
            if (line.startsWith("<TR><TD><B><FONT size='1' COLOR='#0000ff'>"))
                blue << line.mid(42, 3).trimmed();
        }
        QTEST(titles.join(' '), "titles");
        QTEST(blue.join(' '), "blue");

        // Every row has 2R + 2 columns once the cells that span rows are counted.
        const int rounds = std::countr_zero(unsigned(records));
        // Counts the cells that cover each row. Rows are numbered from 1 like the slots, so index
        // 0 stays unused.
        std::vector<int> taken(records + 2, 0);
        int row = 0;
        for (const QString& line : page) {
            // A bracket row opens with its slot number, bold or plain, and that cell is the first
            // one counted. The header's cells come earlier, while row is still 0, and are ignored.
            if (line.startsWith("<TR><TD><B><FONT size='1'") || line.startsWith("<TR><TD><FONT size='1'>")) {
                ++row;
                taken[row] += 1;
            } else if (row > 0 && line.startsWith("<TD")) {
                static const QRegularExpression span("ROWSPAN=(\\d+)");
                // A spanning cell counts in each row it reaches, and one without ROWSPAN counts
                // once. This relies on each further cell standing on a line of its own.
                const int rows = span.match(line).hasMatch() ? span.match(line).captured(1).toInt() : 1;
                for (int i = 0; i < rows && row + i <= records; ++i)
                    taken[row + i] += 1;
            }
        }
        // A row with one cell too many or too few would push the connectors out of their columns.
        // For 8 entrants the sum is 2 * 3 + 2 = 8, for 128 it is 16.
        for (int r = 1; r <= records; ++r)
            QCOMPARE(taken[r], 2 * rounds + 2);

        // Slot 1 has an entrant made of blanks and an empty winner; the other seven are filled to
        // complete the smallest field. A blank name must still give a coloured cell with an nbsp
        // in it.
        draw = {};
        draw.append(drawRecord(1, 1, "    ", ""));
        for (int slot = 2; slot <= 8; ++slot)
            draw.append(drawRecord(slot, 1, "X", "X"));
        QVERIFY(html_ko_Feld({{"Damen", draw}}, false)
                    .contains("\r\n<TD bgcolor='#CFFFFF' NOWRAP><FONT size='1'>&nbsp</FONT></TD>\r\n"));
    }
};

// Runs the tests with a QCoreApplication, as the pages are built without any window. The moc file
// included after it is needed because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(PagesTest)
#include "pages_test.moc"

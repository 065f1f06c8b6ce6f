/*
 * Composes the HTML page of a group block by appending to one PageText from top to bottom.
 * html_Tabellen() walks the sections and, for each one with a result, writes the title, the
 * standings table and, unless the group has two players, the list of matches. The helpers write
 * fragments that rely on their caller for the surrounding tags, so their order is part of the
 * markup. The standings arrive sorted by place, and both the row numbers and the cross table
 * columns count by that order.
 */
#include "webpages/html_tabellen.h"

#include "webpages/page_text.h"

namespace webpages {
namespace {

using exchange::GroupMatch;
using standings::figureText;
using standings::Standing;

// A section of this size gets no match list and, once another section has been written, no reload
// control of its own.
constexpr int pairSize = 2;

QString twoDigits(int number)
{
    // 7 becomes "07"; a number of three digits stays whole.
    return QString::number(number).rightJustified(2, '0');
}

void writeReloadControl(PageText& page, ReloadControl reload)
{
    if (reload == ReloadControl::Button) {
        page << "<form>"
             << "<input type=\"button\" value=\"Seite neu laden\" onClick=\"window.location.reload(true)\">"
             << "</form>";
    } else if (reload == ReloadControl::Link) {
        page << "<a href=\"javascript:location.reload(true)\">Datei neu laden</a>"
             << "<BR>";
    }
}

void writeTitle(PageText& page, const QString& name)
{
    page << "<CENTER><TABLE BORDER=\"0\" CELLSPACING=\"2\" ALIGN=\"Center\">"
         << "<TR><TD><P ALIGN=\"Center\">"
         << "<FONT size='3'><B>Gruppe:" + space + space + fromTable(name) + "</B></FONT>"
         << "</TD></TR></TABLE></CENTER>";
}

void writeFrameStart(PageText& page)
{
    // Opens an outer table whose single cell holds an inner one. The caller's rows go into the
    // inner table, and writeFrameEnd() has to follow to close both.
    page << "<CENTER><TABLE BGCOLOR=\"#FFFFF0\" BORDER=\"5\" CELLSPACING=\"2\">"
         << "<TR><TD><TABLE BORDER=\"1\" CELLSPACING=\"0\" CELLPADDING=\"0\" ALIGN=\"Center\">";
}

void writeFrameEnd(PageText& page)
{
    page << "</TABLE></TD></TR>"
         << "</TABLE></CENTER>";
}

void writeStandingsHeader(PageText& page, int players)
{
    // The header has players + 9 columns, 13 for four players: number, name, one per opponent, a
    // narrow gap and six figures. writeStandingRow() must write its cells in the same order and
    // number, or the figures stand under the wrong headings.
    page << "<TR>"
         << "<TH width='10' bgcolor='#efefef'>" + space + "</TH>"
         << "<TH width='118' bgcolor='#efefef'>" + space + "</TH>";
    for (int column = 1; column <= players; ++column)
        page << "<TH width='30' align='CENTER' bgcolor='#cdffff'><Font size='1'>" + twoDigits(column)
                    + "</FONT></TH>";
    page << "<TH Width='3'>" + space + "</TH>"
         << "<TH width='40' align='CENTER' bgcolor='#fdaa03'><Font size='1'>Punkte</FONT></TH>"
         << "<TH width='30' align='CENTER' bgcolor='#fdaa02'><Font size='1'>Sätze</FONT></TH>"
         << "<TH width='30' align='CENTER' bgcolor='#fdaa01'><Font size='1'>S.Diff</FONT></TH>"
         << "<TH width='20' align='CENTER' bgcolor='#fdaa01'><Font size='1'>d.Vgl</FONT></TH>"
         << "<TH width='30' align='CENTER' bgcolor='#fdaa01'><Font size='1'>Balldif</FONT></TH>"
         << "<TH width='30' align='CENTER' bgcolor='#fdaa00'><Font size='1'>" + space + "Platz</FONT></TH>"
         << "</TR>";
}

/// A table without club fields gives one blank for the club. A district of blanks, or none, is left
/// out with its comma.
QString nameCell(const exchange::GroupPlayer& player)
{
    const QString club = player.club.isEmpty() ? " " : player.club;
    QString cell = "<TD bgcolor='#eeffff'><Font size='1'>" + space + fromTable(player.name) + "<BR>" + space
                   + space + fromTable(club);
    if (!QStringView(player.district).trimmed().isEmpty())
        cell += space + ',' + fromTable(player.district);
    return cell + "</FONT></TD>";
}

QString figureCell(const QString& text)
{
    return "<TD align='CENTER'><Font size='1'>" + space + text + "</FONT></TD>";
}

void writeStandingRow(PageText& page, const Standing& standing, int place, int basePlace)
{
    // Only the cells are written here; writeStandings() puts the row tags around them.
    page << "<TD bgcolor='#cdffff'><Font size='1'><B>" + space + twoDigits(place) + space + "</B></FONT></TD>"
         << nameCell(standing.player);
    for (int column = 1; column <= int(standing.results.size()); ++column) {
        const std::optional<standings::Score>& result = standing.results[column - 1];
        // The diagonal, where a player would meet himself, is grey. The colour is filled in before
        // the result is appended, so .arg() never searches the result text for placeholders.
        page << QString("<TD align='CENTER' bgcolor=%1><Font size='1'>")
                        .arg(column == place ? "#cccccc" : "#ffffff")
                    + (result ? standings::resultText(*result) : space) + "</FONT></TD>";
    }
    const std::optional<int>& ball = standing.direct.ball;
    // Only the last cell counts from basePlace: with a basePlace of 4 the second row is still "02"
    // at the left, matching its column, but shows place 6 here.
    page << "<TD>" + space + "</TD>" << figureCell(standings::totalText(standing.matches))
         << figureCell(standings::totalText(standing.sets))
         << figureCell(figureText(standing.sets.difference(), 3))
         << figureCell(standing.direct.mark.trimmed())
         << figureCell(ball ? figureText(*ball, 4) : QString(4, ' '))
         << "<TD align='CENTER'><Font size='1'><B>" + space + figureText(place + basePlace, 2)
                + ".</B></FONT></TD>";
}

/// One row for each place that the block recorded, and for every player who has joined since.
void writeStandings(PageText& page, const standings::Standings& standings, int grsys, int basePlace)
{
    const int players = int(standings.size());
    // The recorded size is capped at maxGroupSize, so a wrong value in the block cannot blow up
    // the table, while the actual players are never cut off. A group recorded with 4 that now has
    // 5 players gets 5 rows; places beyond the players become empty rows.
    const int rows = std::max(players, std::min(grsys, exchange::maxGroupSize));
    writeFrameStart(page);
    writeStandingsHeader(page, players);
    for (int place = 1; place <= rows; ++place) {
        page << "<TR>";
        if (place <= players)
            writeStandingRow(page, standings[place - 1], place, basePlace);
        page << "</TR>";
    }
    writeFrameEnd(page);
}

QString playerCell(const GroupMatch::Side& side)
{
    const int number = side.player.number;
    return "<TD  NOWRAP><Font size='2'>" + (number < 10 ? space : QString()) + figureText(number, 2) + ". "
           + fromTable(side.player.name) + space + ',' + fromTable(side.player.club) + "</FONT></TD>";
}

/// "3:1" from the stored 31, "0:3" from 3, and a lone colon while the match is not played.
QString resultOf(const GroupMatch& match)
{
    if (!match.isPlayed())
        return ":";
    // The sign and any digits above the tens are dropped, so -31 and 131 both give "3:1".
    const int result = std::abs(match.result);
    return QString("%1:%2").arg(result / 10 % 10).arg(result % 10);
}

void Spiele_liste0(PageText& page, const std::vector<GroupMatch>& matches)
{
    // Without matches not even the frame and its headings are written.
    if (matches.empty())
        return;
    page << "<CENTER><TABLE BORDER=\"0\" CELLSPACING=\"2\" ALIGN=\"Center\">"
         << "<TR><TD><P ALIGN=\"Center\">"
         << "</TD></TR></TABLE></CENTER>";
    writeFrameStart(page);
    page << "<TR>"
         << "<TH width='10' bgcolor='efefef'><Font size='2'>Spiel</TH>"
         << "<TH width='140' bgcolor='#efefef'><Font size='2'>Name A</TH>"
         << "<TH Width='3'><Font size='3'>" + space + "</TH>"
         << "<TH width='140' align='CENTER' bgcolor='#efefef'><Font size='2'>Name B</FONT></TH>"
         << "<TH width='30' align='CENTER' bgcolor='#efefef'><Font size='2'>Sätze</FONT></TH>"
         << "</TR>";

    // A heading row appears whenever the round differs from that of the last match shown, so the
    // matches must come grouped by round, or headings repeat. Starting at 0 gives round 1 its
    // heading.
    int round = 0;
    for (const GroupMatch& match : matches) {
        // Skipped before the round is compared: a round with nothing but locked matches leaves no
        // heading behind.
        if (match.locked)
            continue;
        if (match.round != round) {
            round = match.round;
            page << "<TR>"
                 << "<TD  NOWRAP><Font size='2'>Runde: " + figureText(round, 2) + "</TD>"
                 << "</TR>";
        }
        page << "<TR>"
             << "<TD Align=CENTER bgcolor='#e8ffff'><Font size='2'><B>" + figureText(match.number, 3)
                    + "</B></FONT></TD>"
             << playerCell(match.a) << "<TD ALIGN='Center'>" + space + '-' + space + "</TD>"
             << playerCell(match.b)
             << "<TD align='CENTER' bgcolor='#fff0dd'><Font size='2'>" + resultOf(match) + "</TD>"
             << "</TR>";
    }
    writeFrameEnd(page);
    page << "<BR>";
}

} // namespace

QByteArray html_Tabellen(const std::vector<GroupSection>& sections, const GroupPageOptions& options)
{
    PageText page;
    page << "<HTML>"
         << "<HEAD>"
         << "<TITLE>RLT</TITLE>";
    if (options.autoRefresh)
        page << "<META HTTP-EQUIV=\"Refresh\" CONTENT=\"60\">";
    page << "</HEAD>"
         << "<BODY bgcolor=\"#FFFF80\">";

    bool written = false;
    for (const GroupSection& section : sections) {
        // A skipped section leaves `written` alone, so the first one that is really shown still
        // gets the reload control.
        if (!section.result)
            continue;
        const standings::Standings& standings = section.result->standings;
        const int players = int(standings.size());
        // Pairs following another section share the control above them. For groups of 2, 2 and 4
        // players it stands before the first and the third.
        if (!written || players != pairSize)
            writeReloadControl(page, options.reload);
        written = true;
        writeTitle(page, section.name);
        // A negative basePlace counts as 0, so the places shown never start below 1.
        writeStandings(page, standings, section.grsys, std::max(section.basePlace, 0));
        if (players != pairSize) {
            page << "<BR>";
            Spiele_liste0(page, section.result->matches);
        }
    }
    // The test is on the sections and not on `written`: a block that has groups, but no result for
    // them yet, does not claim to be unused.
    if (sections.empty())
        page << "<P>"
             << "<BR><CENTER><FONT size='5'><B>Ergebnis-Block zur Zeit nicht belegt !</B></FONT></CENTER>";
    page << "</BODY>"
         << "</HTML>";
    return page.bytes();
}

} // namespace webpages

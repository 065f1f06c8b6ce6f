/*
 * Checks what a bracket window draws for each field size, font and view. A test builds a draw
 * table record by record, stores it with put, opens a window and reads the board by label name; a
 * later change needs another put and a call of feld_anzeigen, since no refresh runs here. In a
 * field of 16, record m shows its entry in label F(2m-1), and the winner of its match in F(2m)
 * with the result in E(2m). A field of 8 and the second-round view of 64 number their labels by
 * record instead.
 */
#include "brackets/ko_feld.h"
#include "desktop/lamp.h"
#include "display/board_view.h"
#include "exchange/draw_table.h"
#include "support/boards.h"
#include "support/draws.h"
#include "support/gui.h"
#include "support/sandbox.h"

#include <QContextMenuEvent>
#include <QToolTip>

using namespace brackets;
using namespace support;

namespace {

struct Fixture {
    Fixture() { hall.state.extern_path_2 = sandbox.exchangeFolder(); }

    void put(const DrawBuilder& draw) const
    {
        putTable(sandbox.exchangeFile(exchange::drawTableFile), draw.table());
    }

    // Asks for discipline E_A whatever the table holds, so a table with other codes shows how a
    // missing discipline looks. The window draws once before it is returned, so the table has to
    // be stored first.
    KoFeld& open(int size, BracketFont font = BracketFont::Small, View view = View::FirstRound)
    {
        const exchange::DisciplineEntry discipline{"E_A", title, size, true};
        KoFeld* window = view == View::FirstRound ? KoFeld::open(hall, discipline, font)
                                                  : KoFeld::openSecondRound(hall, discipline, font);
        window->setObjectName("FORM__KO_1");
        window->place({0, 0});
        window->feld_anzeigen();
        return *window;
    }

    // The trailing blanks belong to the title: one test expects them unchanged in the label
    // disz_txt.
    QString title = "Herren A Einzel  ";
    Sandbox sandbox;
    exchange::PauseOverride noSleep;
    Boxes boxes;
    display::Hall hall;
};

/// A discipline whose entries are called "S1" to "Sn" and have their slot's number.
DrawBuilder drawOf(int records)
{
    DrawBuilder draw("E_A", records);
    for (int m = 1; m <= records; ++m) {
        draw[m].spi = "S" + QString::number(m);
        draw[m].lfd_nr = m;
    }
    return draw;
}

// Enters the winner of the match that record m holds. In a field of 16, odd records are the first
// round, 2, 6, 10 and 14 the quarter-finals, 4 and 12 the semi-finals, 8 the final and 16 the
// match for third place.
void decide(DrawBuilder& draw, int m, const QString& winner, int number)
{
    draw[m].gew = winner;
    draw[m].g_nr1 = number;
}

// Gives text, colour and point size, such as "S1 blue 9". A colour outside the list reads as
// "white" and a missing label as "none", so an empty label in the default style gives " white 9".
QString shown(const KoFeld& window, const QString& label)
{
    const display::Text* text = window.board().find(label);
    if (!text)
        return "none";
    QString colour = "white";
    for (const auto& [name, value] : {std::pair("red", desktop::theme::redName),
                                      {"green", desktop::theme::greenName},
                                      {"blue", desktop::theme::blueName},
                                      {"yellow", desktop::theme::winner},
                                      {"call", desktop::theme::tableCall},
                                      {"grey", desktop::theme::softText}}) {
        if (text->style.color == value)
            colour = name;
    }
    return QString("%1 %2 %3").arg(text->text.trimmed(), colour).arg(text->style.points);
}

/// Panels and lines that the window's edge cuts off.
QStringList cutOffShapesOf(const display::Board& board)
{
    const QRect inside(QPoint(), board.size);
    QStringList cut;
    for (const display::Panel& panel : board.panels) {
        if (!inside.contains(panel.box))
            cut << panel.name;
    }
    for (const display::Line& line : board.lines) {
        if (!inside.contains(line.points.boundingRect()))
            cut << line.name;
    }
    return cut;
}

/// Connectors that do not reach the names that they join.
QStringList looseConnectorsOf(const display::Board& board)
{
    QStringList loose;
    // An end meets a name when it stops 0 to 4 pixels outside the box and at most 1 pixel off its
    // middle height. An end inside the box has a negative distance and counts as loose.
    const auto meets = [&](QPoint end, int label, bool fromTheRight) {
        const display::Text* name = board.find("F" + QString::number(label));
        if (!name)
            return false;
        const int edge = fromTheRight ? name->box.right() : name->box.left();
        const int distance = fromTheRight ? end.x() - edge : edge - end.x();
        return distance >= 0 && distance <= 4 && std::abs(end.y() - name->box.center().y()) <= 1;
    };
    for (const display::Line& line : board.lines) {
        if (!line.name.startsWith('V'))
            continue;
        const int k = line.name.mid(1).toInt();
        // k & -k is the lowest set bit of k, and half of it is the distance to the two names that
        // feed label k. For V12 that is 4 / 2 = 2, so it joins F10 and F14 to F12; V2 joins F1 and
        // F3 to F2.
        const int reach = (k & -k) / 2;
        const QPolygon& points = line.points;
        // Of the seven points, the first and last touch the right edges of the upper and lower
        // name, and the middle one touches the left edge of the winner's label.
        if (points.size() != 7 || !meets(points[0], k - reach, true) || !meets(points[3], k, false)
            || !meets(points[6], k + reach, true))
            loose << line.name;
    }
    return loose;
}

} // namespace

class KoFeldTest : public QObject {
    Q_OBJECT

private slots:
    void aFullDrawFitsEveryLayout_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<BracketFont>("font");
        QTest::addColumn<View>("view");
        QTest::addColumn<QSize>("windowSize");
        for (const auto& [font, name] :
             {std::pair(BracketFont::Small, "9 pt"), {BracketFont::Large, "11 pt"}}) {
            const bool small = font == BracketFont::Small;
            QTest::addRow("8, %s", name)
                << 8 << font << View::FirstRound << (small ? QSize(514, 171) : QSize(575, 200));
            QTest::addRow("16, %s", name)
                << 16 << font << View::FirstRound << (small ? QSize(637, 280) : QSize(717, 346));
            QTest::addRow("32, %s", name)
                << 32 << font << View::FirstRound << (small ? QSize(636, 545) : QSize(719, 670));
            // From round 2 a field of 64 shows 32 names, so the expected window sizes equal those
            // of a field of 32.
            QTest::addRow("64 from round 2, %s", name)
                << 64 << font << View::SecondRound << (small ? QSize(636, 545) : QSize(719, 670));
            QTest::addRow("64, %s", name)
                << 64 << font << View::FirstRound << (small ? QSize(822, 545) : QSize(910, 673));
        }
    }

    void aFullDrawFitsEveryLayout()
    {
        QFETCH(int, size);
        QFETCH(BracketFont, font);
        QFETCH(View, view);
        Fixture f;
        f.title = "Herren Ü40 Doppel"; // the discipline list gives 17 characters
        // A field of 8 is stored in 16 records, half of them byes, so it needs a draw of 16.
        f.put(fullDraw("E_A", size == 8 ? 16 : size));
        KoFeld& window = f.open(size, font, view);
        QTEST(window.size(), "windowSize");
        // The maximum equals the actual size, so the window cannot be enlarged beyond its layout.
        QCOMPARE(window.maximumSize(), window.size());

        const display::Board& board = window.board();
        QCOMPARE(blemishesOf(board), QStringList());
        QCOMPARE(textsOnLinesOf(board).join(", "), QString());
        QCOMPARE(cutOffShapesOf(board), QStringList());
        QCOMPARE(looseConnectorsOf(board), QStringList());
        QCOMPARE(board.text("disz_txt"), f.title);
        QVERIFY(!shortenedTextsOf(board).contains("disz_txt"));
        // One third-place panel is expected, except in the first-round view of 64, which ends
        // before the semi-finals whose losers would fill it.
        QCOMPARE(std::ranges::count(board.panels, "Cont_Platz3", &display::Panel::name),
                 int(size != 64 || view == View::SecondRound));

        // Without the box the title takes its place.
        DrawBuilder draw = fullDraw("E_A", size == 8 ? 16 : size);
        // An empty r1 in the last record takes the third-place box away.
        draw[draw.size()].r1.clear();
        f.put(draw);
        window.feld_anzeigen();
        QCOMPARE(blemishesOf(window.board()), QStringList());
        QCOMPARE(textsOnLinesOf(window.board()).join(", "), QString());
        QVERIFY(!shortenedTextsOf(window.board()).contains("disz_txt"));

        // Tables called into every label that can take one.
        for (int m = 1; m <= draw.size(); ++m) {
            if (size != 8 || m % 2 == 0) // the field of 8 keeps its byes
                draw[m].gew.clear();
            // farb1 marks an entry in its first match, farb2 a winner in the match that follows. A
            // field of 8 has only byes in its first round, so farb1 stays empty there.
            draw[m].farb1 = size == 8 ? "" : "r+";
            draw[m].farb2 = m % 2 == 1 ? "r+" : "";
        }
        f.put(draw);
        window.feld_anzeigen();
        QCOMPARE(blemishesOf(window.board()), QStringList());
        QCOMPARE(textsOnLinesOf(window.board()).join(", "), QString());
        QCOMPARE(window.board().text("F2"), "< Tisch 188");
    }

    void colours()
    {
        Fixture f;
        DrawBuilder draw = drawOf(16);
        // ss turns the entry blue and sg the winner's label. sg also beats farb2: record 1 gets
        // "g+" there, and F2 is still blue.
        draw[1].ss = true;
        draw[2].farb1 = "g+";
        draw[5].farb1 = "r+";
        // An unknown mark leaves the name white, but "g+x" in record 3 still counts as green, so
        // extra characters after a known mark do no harm.
        draw[4].farb1 = "xx";
        decide(draw, 1, "S1", 1);
        draw[1].sg = true;
        draw[1].farb2 = "g+";
        // The blanks around the result must not reach the board.
        draw[1].ergebnis = " 3:1 (5,7,-9,8)  ";
        decide(draw, 3, "S6", 6);
        draw[3].farb2 = "g+x";
        f.put(draw);
        const KoFeld& window = f.open(16);
        QCOMPARE(shown(window, "F1"), "S1 blue 9");
        QCOMPARE(shown(window, "F3"), "S2 green 9");
        QCOMPARE(shown(window, "F9"), "S5 red 9");
        QCOMPARE(shown(window, "F7"), "S4 white 9");
        QCOMPARE(shown(window, "F2"), "S1 blue 9");
        QCOMPARE(shown(window, "F6"), "S6 green 9");
        QCOMPARE(window.board().text("E2"), "3:1 (5,7,-9,8)");
        QCOMPARE(shown(window, "F16"), " white 9");

        // Record 8 is the final of a field of 16, so F16 stays empty until now and then shows the
        // winner in yellow.
        decide(draw, 8, "S6", 6);
        f.put(draw);
        f.hall.displays.all<KoFeld>().first()->feld_anzeigen();
        QCOMPARE(shown(window, "F16"), "S6 yellow 9");
    }

    void eachRunningMatchCallsItsTableOnce_data()
    {
        QTest::addColumn<QStringList>("running"); // record:farb1/farb2:table
        QTest::addColumn<QStringList>("calls");   // the labels that name a table
        // A first-round match keeps its table in the odd record of its pair: entries 5 and 6 play
        // at the table of record 5, and the call appears in F10.
        QTest::newRow("first round, slots 5 and 6")
            << QStringList{"5:r+/:7", "6:r+/:"} << QStringList{"F10 < Tisch 7"};
        // From the second round on, the table is in the record between the two winners: 9 and 11
        // meet in record 10, whose label is F20. The marked winners alone must not cause a second
        // call.
        QTest::newRow("first round and quarter-final")
            << QStringList{"1:r+/:2", "2:r+/:", "9:/r+:", "10:/:3", "11:/r+:"}
            << QStringList{"F2 < Tisch 2", "F20 < Tisch 3"};
        QTest::newRow("semi-final after a first-round match")
            << QStringList{"3:r+/:1", "4:r+/:", "10:/r+:", "12:/:6", "14:/r+:"}
            << QStringList{"F6 < Tisch 1", "F24 < Tisch 6"};
        // The winners of the semi-finals 4 and 12 meet in record 8, so the call stands in F16,
        // where the winner's name will follow.
        QTest::newRow("final") << QStringList{"4:/r+:", "8:/:9", "12:/r+:"} << QStringList{"F16 < Tisch 9"};
    }

    void eachRunningMatchCallsItsTableOnce()
    {
        QFETCH(QStringList, running);
        Fixture f;
        DrawBuilder draw = drawOf(16);
        for (const QString& match : running) {
            const QStringList parts = match.split(':');
            DrawSlot& slot = draw[parts[0].toInt()];
            // "r+/" sets farb1 only and "/r+" farb2 only. A mark in farb2 belongs to a winner, so
            // such a record is decided as well.
            slot.farb1 = parts[1].section('/', 0, 0);
            slot.farb2 = parts[1].section('/', 1);
            if (!slot.farb2.isEmpty())
                decide(draw, parts[0].toInt(), "W", 1);
            slot.t_1 = parts[2];
        }
        f.put(draw);
        const KoFeld& window = f.open(16);
        QStringList calls;
        // Even labels hold winners and calls, odd ones the entries, so the loop passes over the
        // labels that can carry a call.
        for (int k = 2; k < 32; k += 2) {
            if (shown(window, "F" + QString::number(k)).endsWith(" call 9"))
                calls << QString("F%1 %2").arg(k).arg(window.board().text("F" + QString::number(k)));
        }
        QTEST(calls, "calls");

        f.hall.state.ko_tisch_aus = display::TableHints::Hidden;
        const KoFeld& hidden = f.open(16);
        for (int k = 2; k < 32; k += 2)
            QVERIFY(!hidden.board().text("F" + QString::number(k)).startsWith("<"));
    }

    void aCallInLargerTextGivesWayToTheNextName()
    {
        Fixture f;
        DrawBuilder draw = drawOf(16);
        draw[1].farb1 = draw[2].farb1 = "r+";
        draw[1].t_1 = "12";
        f.put(draw);
        KoFeld& window = f.open(16, BracketFont::Large);
        // A call is set in 10 points where names have 11. The label is reused for the winner, so
        // the drawing must restore the size along with the colour.
        QCOMPARE(shown(window, "F2"), "< Tisch 12 call 10");
        draw[1].farb1 = draw[2].farb1 = "";
        decide(draw, 1, "S2", 2);
        f.put(draw);
        window.feld_anzeigen();
        QCOMPARE(shown(window, "F2"), "S2 white 11");
    }

    void theThirdPlaceBoxShowsTheLosersOfTheSemiFinals()
    {
        Fixture f;
        DrawBuilder draw = drawOf(16);
        // "#" brings up the box just as "*" does in other tests.
        draw[16].r1 = "#";
        f.put(draw);
        KoFeld& window = f.open(16);
        const QStringList box = {"F65", "F67", "F66", "E66"};
        QCOMPARE(textsOf(window.board(), box), "|||");
        QCOMPARE(window.board().find("disz_txt")->box.top(), 0);

        decide(draw, 2, "S1", 1);
        decide(draw, 6, "S7", 7);
        decide(draw, 4, "S1", 1); // the upper final: S7 lost
        decide(draw, 10, "S9", 9);
        decide(draw, 14, "S15", 15);
        decide(draw, 12, "S15", 15); // the lower one: S9 lost
        draw[16].farb2 = "r+";
        draw[16].t_1 = "4";
        // The result is stored already, but E66 stays empty while the call is shown and appears
        // once the match has a winner.
        draw[16].ergebnis = "3:0";
        // Hidden removes the calls from the bracket, but the third-place box still names its
        // table.
        f.hall.state.ko_tisch_aus = display::TableHints::Hidden;
        f.put(draw);
        window.feld_anzeigen();
        QCOMPARE(textsOf(window.board(), box), "S7|S9|< Tisch 4|");
        QCOMPARE(shown(window, "F65"), "S7 red 9");

        draw[16].farb2 = "";
        decide(draw, 16, "S9", 9);
        f.put(draw);
        window.feld_anzeigen();
        QCOMPARE(textsOf(window.board(), box), "S7|S9|S9|3:0");
        // After the match the red mark is gone and the name in the box turns grey.
        QCOMPARE(shown(window, "F67"), "S9 grey 9");

        draw[16].r1 = "";
        draw[15].r1 = "*"; // counts on the last record only
        f.put(draw);
        window.feld_anzeigen();
        QVERIFY(!window.board().find("F66"));
        QVERIFY(window.board().find("disz_txt")->box.top() > 0);
    }

    void aFieldOf8ShowsItsEntriesUntilTheByesAreEntered()
    {
        Fixture f;
        DrawBuilder draw("E_A", 16);
        for (int j = 1; j <= 8; ++j) {
            // Each entry gets a bye beside it: the eight land in records 1, 4, 5, 8, 9, 12, 13 and
            // 16, so P2 is in record 4 and P3 in record 5.
            DrawSlot& drawn = draw[j % 2 == 1 ? 2 * j - 1 : 2 * j];
            drawn.spi = "P" + QString::number(j);
            drawn.lfd_nr = j;
            drawn.farb1 = j == 3 ? "g+" : "";
        }
        f.put(draw);
        KoFeld& window = f.open(8);
        QCOMPARE(textsOf(window.board(), {"F1", "F3", "F5", "F7", "F9", "F15", "F2", "F8"}),
                 "P1|P2|P3|P4|P5|P8||");
        QCOMPARE(shown(window, "F5"), "P3 green 9");

        // Entering the first byes switches the window from the entries to the winners of the odd
        // records. F5 turns empty because record 5 has no winner yet, though P3 is still entered
        // there.
        decide(draw, 1, "P1", 1);
        decide(draw, 3, "P2", 2);
        draw[1].farb2 = draw[3].farb2 = "r+";
        draw[2].t_1 = "4";
        f.put(draw);
        window.feld_anzeigen();
        QCOMPARE(textsOf(window.board(), {"F1", "F3", "F5", "F2", "E2"}), "P1|P2||< Tisch 4|");
        QCOMPARE(shown(window, "F3"), "P2 red 9");

        // Labels follow the record numbers here, so the final in record 8 appears in F8 and not in
        // F16.
        decide(draw, 8, "P2", 2);
        draw[8].ergebnis = "3:2";
        f.put(draw);
        window.feld_anzeigen();
        QCOMPARE(shown(window, "F8"), "P2 yellow 9");
        QCOMPARE(window.board().text("E8"), "3:2");
    }

    void aFieldOf64FromItsSecondRound()
    {
        Fixture f;
        DrawBuilder draw = drawOf(64);
        // All 32 first-round matches are decided, and their winners are the names this view starts
        // with: record 5 gives F5, record 63 gives F63.
        for (int r = 1; r < 64; r += 2)
            decide(draw, r, "R" + QString::number(r), r);
        draw[1].s_nr = 5;
        draw[5].farb1 = draw[6].farb1 = "r+"; // a first-round match shows no call here
        draw[5].t_1 = "2";
        // Quarter-finals 8 and 24 lead to semi-final 16, and 40 and 56 to 48. Their losers R23 and
        // R39 therefore have to appear in the third-place box.
        decide(draw, 8, "R1", 1);
        decide(draw, 24, "R23", 23);
        decide(draw, 16, "R1", 1);
        decide(draw, 40, "R39", 39);
        decide(draw, 56, "R55", 55);
        decide(draw, 48, "R55", 55);
        // Both finalists are marked as playing, and record 32 between 16 and 48 holds the final
        // with its table, so the call stands in F32.
        draw[16].farb2 = draw[48].farb2 = "r+";
        draw[32].t_1 = "1";
        draw[64].r1 = "*";
        f.put(draw);
        const KoFeld& window = f.open(64, BracketFont::Small, View::SecondRound);
        QCOMPARE(window.ausschn(), 32);
        QCOMPARE(textsOf(window.board(), {"Label1", "Label2", "Label6", "F1", "F5", "F63", "F32"}),
                 "2. Runde|1/8 Finale|Gewinner:|R1|R5|R63|< Tisch 1");
        QCOMPARE(shown(window, "F32"), "< Tisch 1 call 9");
        // s_nr is padded with blanks on the left, and a record without one leaves a single blank.
        QCOMPARE(textsOf(window.board(), {"SNr1", "SNr2"}), "         5| ");
        QCOMPARE(textsOf(window.board(), {"F65", "F67"}), "R23|R39");

        decide(draw, 32, "R55", 55);
        draw[16].farb2 = draw[48].farb2 = "";
        f.put(draw);
        f.hall.displays.all<KoFeld>().first()->feld_anzeigen();
        // In this view the winner has the colour of a table call, where a field of 16 uses yellow.
        QCOMPARE(shown(window, "F32"), "R55 call 9");
    }

    void aFieldOf64ShowsItsHalvesToTheRoundOf16()
    {
        Fixture f;
        DrawBuilder draw = drawOf(64);
        decide(draw, 2, "S1", 1);
        decide(draw, 6, "S5", 5);
        // The second-round winners S1 and S5 meet in record 4, so table 5 is called in F8.
        draw[2].farb2 = draw[6].farb2 = "r+";
        draw[4].t_1 = "5";
        // In this layout F66 is the winner's label of record 33, not the middle of a third-place
        // box as in the others.
        decide(draw, 33, "S34", 34);
        draw[33].ergebnis = "3:0";
        f.put(draw);
        KoFeld& window = f.open(64);
        QCOMPARE(textsOf(window.board(), {"F8", "F4", "F66", "E66", "SNr64"}), "< Tisch 5|S1|S34|3:0|64");
        QVERIFY(!window.quarterFinalReached());
        // The layout ends at the round of 16: there is neither a result label for it nor a label
        // for the quarter-finals.
        QVERIFY(!window.board().find("F16") && !window.board().find("E8"));

        draw[2].farb2 = draw[6].farb2 = "";
        decide(draw, 4, "S5", 5);
        f.put(draw);
        window.feld_anzeigen();
        // F8 serves for the call only. Once record 4 has a winner it is cleared instead of naming
        // S5, and the quarter-finals count as reached.
        QCOMPARE(window.board().text("F8"), "");
        QVERIFY(window.quarterFinalReached());
    }

    void aShortDisciplineFillsWhatItHas()
    {
        Fixture f;
        f.put(fullDraw("E_A", 64));
        KoFeld& window = f.open(64);
        // Three records replace 64, and only their labels are rewritten: F5 and F6 of record 3
        // turn empty, while F7 of record 4 and F10 of record 5 keep the text of the drawing
        // before.
        DrawBuilder shortOne("E_A", 3);
        shortOne[1].spi = "Neu";
        f.put(shortOne);
        window.feld_anzeigen();
        QCOMPARE(textsOf(window.board(), {"F1", "F2", "F5", "F6", "F7", "F10"}),
                 "Neu||||Möhrmann-Wittgenst 004|Möhrmann-Wittgenst 105");
    }

    void badInputDrawsWhatItCan()
    {
        Fixture f;
        DrawBuilder draw = drawOf(20); // four records too many, and every level stored wrong
        draw[1].farb1 = draw[2].farb1 = "r+";
        draw[1].t_1 = "5";
        // The mark is on the last stored record, 20, and not on 16, yet it still has to bring up
        // the box with F66.
        draw[20].r1 = "*";
        dbase::Table table = draw.table();
        // With 0 in every Mal the bracket must still come out right, so the drawing cannot depend
        // on this column.
        for (int i = 0; i < table.size(); ++i)
            table.set(i, u"Mal", 0);
        DrawBuilder other("E_B", 16);
        other[1].spi = "Fremd";
        other.appendTo(table);
        putTable(f.sandbox.exchangeFile(exchange::drawTableFile), table);
        const KoFeld& window = f.open(16);
        // F31 shows entry 16, the last that fits. Entry 17 would need F33, which must not exist,
        // and the records of E_B must not appear either.
        QCOMPARE(textsOf(window.board(), {"F1", "F2", "F31"}), "S1|< Tisch 5|S16");
        QVERIFY(window.board().find("F66"));
        QVERIFY(!window.board().find("F33"));
        QCOMPARE(blemishesOf(window.board()), QStringList());
    }

    void aRightClickOnTheResultsShowsANote()
    {
        Fixture f;
        f.put(fullDraw("E_A", 32));
        const KoFeld& window = f.open(32);
        auto& canvas = child<display::BoardView>(window, QString());
        const QPoint onAResult = window.board().find("E2")->box.center();
        QContextMenuEvent click(QContextMenuEvent::Mouse, onAResult, canvas.mapToGlobal(onAResult));
        // sendEvent delivers the click before it returns, so the tooltip can be read at once.
        QApplication::sendEvent(&canvas, &click);
        QCOMPARE(QToolTip::text(), " Menü: --> auf Spieler klicken !");
    }

    void aMissingTableOrDisciplineIsShownAsSuch()
    {
        Fixture f;
        KoFeld& window = f.open(16);
        const QString missing =
            "in Quendrix|     KO-Daten fehlen !\n\nVermutlich KO-Programm noch nicht gestartet|1500|none";
        QCOMPARE(f.boxes.takeTexts(), QStringList{missing});
        QCOMPARE(child<desktop::Lamp>(window, "Shape_LED").color(), desktop::theme::lampOff);
        // The message is not repeated at each failed drawing: six more attempts bring up just one
        // more box.
        for (int i = 0; i < 6; ++i)
            window.feld_anzeigen();
        QCOMPARE(f.boxes.takeTexts(), QStringList{missing});
        QVERIFY(window.redrawFailed());

        f.put(fullDraw("E_B", 16));
        window.feld_anzeigen();
        // The table itself could be read, so this counts as a redraw: the green lamp lights, and
        // the title says that the discipline is missing.
        QCOMPARE(textsOf(window.board(), {"disz_txt", "F1", "F2"}), "E_A --> fehlt||");
        QCOMPARE(child<desktop::Lamp>(window, "Shape_LED").color(), desktop::theme::lampRedrawn);
        QCOMPARE(period(window, "Timer_LED"), 600);
        fire(window, "Timer_LED");
        QCOMPARE(child<desktop::Lamp>(window, "Shape_LED").color(), desktop::theme::lampOff);
        // The signal turns the lamp red and sets the timer to 1000 ms instead of the 600 of a
        // redraw.
        window.signalMissingDrawTable();
        QCOMPARE(child<desktop::Lamp>(window, "Shape_LED").color(), desktop::theme::lampRed);
        QCOMPARE(period(window, "Timer_LED"), 1000);

        f.put(fullDraw("E_A", 16));
        window.feld_anzeigen();
        // The title comes back once the discipline is in the table, so the notice has not
        // overwritten it for good.
        QCOMPARE(window.board().text("disz_txt"), "Herren A Einzel  ");
        QCOMPARE(f.boxes.takeTexts(), QStringList());

        f.put(fullDraw("E_B", 16));
        const KoFeld& big = f.open(64);
        // The layout for 64 words the notice without the arrow.
        QCOMPARE(big.board().text("disz_txt"), "E_A fehlt");
    }
};

GUI_TEST_MAIN(KoFeldTest)
#include "ko_feld_test.moc"

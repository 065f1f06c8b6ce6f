/*
 * Checks where the display windows of an arrangement end up on one or two monitors. The first
 * tests drive Stack and ScrollPlan directly with plain sizes, so the expected gaps can be worked
 * out by hand. The later ones write tables into a sandbox folder, let anzeige_neu() build a whole
 * hall from them and compare the names, rows and positions of the opened windows. Most expected
 * values are pixel sums of a start edge, window sizes and gaps, so a changed gap shows up in
 * several tests at once.
 */
#include "arranger/display_build.h"
#include "arranger/stacking.h"
#include "desktop/placement.h"
#include "finals/ko_feld_spez.h"
#include "standings/tabelle16.h"
#include "support/groups.h"
#include "support/gui.h"
#include "support/sandbox.h"
#include "support/tables.h"

using namespace arranger;
using namespace support;

namespace {

using Windows = QList<std::pair<Stacked, QSize>>;

/// The tops at which the windows stand, and the width the row takes, as "top,top|width".
QString stackOf(const Monitors& monitors, int row, const Windows& windows)
{
    // The last two parts describe the following row: its top, and its left edge, found by placing
    // an empty Swiss window there as a probe. top() has to be read before that probe is placed.
    // For one monitor the left edge is -3 plus the widest counted window plus the gap between
    // rows.
    Stack stack(monitors);
    stack.beginRow(row);
    QStringList tops;
    for (const auto& [kind, size] : windows)
        tops << QString::number(stack.place(kind, size).y());
    stack.endRow(true);
    stack.beginRow(row + 1);
    return tops.join(',') + QString("|%1|%2").arg(stack.top()).arg(stack.place(Stacked::Swiss, {}).x());
}

// No second monitor is set, and the height is the same for all widths, so only the width can
// change the gaps.
Monitors oneMonitor(int width)
{
    return {.width1 = width, .height1 = 1080};
}

} // namespace

// Qt Test runs each private slot as a test of its own. A slot ending in _data fills the table of
// rows for the slot of the same name without that ending.
class DisplayBuildTest : public QObject {
    Q_OBJECT

private slots:
    void windowsStackWithTheGapsOfTheirKind_data()
    {
        QTest::addColumn<Monitors>("monitors");
        QTest::addColumn<Windows>("windows");
        QTest::addColumn<QString>("stack");

        const QSize group(400, 200);
        const QSize bracket(637, 300);
        // The second top is 200 + 25 = 225, and the next row starts at -3 + 400 + 5 = 402.
        QTest::newRow("groups on a monitor 1920 wide")
            << oneMonitor(1920) << QList{std::pair(Stacked::GroupTable, group), {Stacked::GroupTable, group}}
            << "0,225|0|402";
        // Without that spacing the gaps grow to 32 below a window and 10 between rows: 200 + 32 =
        // 232 and -3 + 400 + 10 = 407.
        Monitors without10 = oneMonitor(1920);
        without10.win10 = false;
        QTest::newRow("groups without the Windows 10 spacing")
            << without10 << QList{std::pair(Stacked::GroupTable, group), {Stacked::GroupTable, group}}
            << "0,232|0|407";
        // Groups stand closer here than at 1920: 200 + 22 = 222. The gap between rows stays 5.
        QTest::newRow("groups on a wider monitor")
            << oneMonitor(2560) << QList{std::pair(Stacked::GroupTable, group), {Stacked::GroupTable, group}}
            << "0,222|0|402";
        // Brackets get 35 at this width, so the second stands at 300 + 35 = 335.
        QTest::newRow("brackets there still get their extra")
            << oneMonitor(2560) << QList{std::pair(Stacked::Bracket, bracket), {Stacked::Bracket, bracket}}
            << "0,335|0|639";
        // The occupation is followed by a gap of 25, giving 416 + 25 = 441. The row is as wide as
        // its widest window, here the bracket: -3 + 637 + 5 = 639.
        QTest::newRow("the table occupation only at 1920")
            << oneMonitor(2560)
            << QList{std::pair(Stacked::TableOccupation, QSize(400, 416)), {Stacked::Bracket, bracket}}
            << "0,441|0|639";
        // The Top 48 counts as 970 - 10 = 960 wide, so the next row starts at -3 + 960 + 5 = 962,
        // and the final round below it does not push that further.
        QTest::newRow("final rounds count narrower")
            << oneMonitor(1600)
            << QList{std::pair(Stacked::Top48, QSize(970, 840)), {Stacked::FinalRound, QSize(962, 890)}}
            << "0,865|0|962";
        // A Swiss window counts 5 narrower, which cancels the gap between rows: -3 + 894 - 5 + 5 =
        // 891.
        QTest::newRow("Swiss windows")
            << oneMonitor(1920) << QList{std::pair(Stacked::Swiss, QSize(894, 124))} << "0|0|891";
        // With firstRow2 at 0 even the first row stands on monitor 2, at 1600 - 3 = 1597. The next
        // follows at 1597 + 400 + 5 = 2002, and the usual 25 between groups grows by the extra 15
        // to 40.
        Monitors second{.width1 = 1600,
                        .height1 = 915,
                        .width2 = 1920,
                        .height2 = 1080,
                        .firstRow2 = 0,
                        .vertical_15plus = 15};
        QTest::newRow("groups on monitor 2, 15 apart")
            << second << QList{std::pair(Stacked::GroupTable, group), {Stacked::GroupTable, group}}
            << "0,240|0|2002";
    }

    void windowsStackWithTheGapsOfTheirKind()
    {
        QFETCH(Monitors, monitors);
        QFETCH(Windows, windows);
        QTEST(stackOf(monitors, 0, windows), "stack");
    }

    void theSecondMonitorsRowsStartWhereItBegins()
    {
        Monitors monitors{.width1 = 1600, .height1 = 915, .width2 = 1920, .height2 = 1080, .firstRow2 = 2};
        // The monitors are captured by reference, so each later call sees the values changed in
        // between. A new Stack per call keeps the runs apart.
        const auto lefts = [&monitors] {
            Stack stack(monitors);
            QList<int> found;
            for (int row = 0; row < 4; ++row) {
                stack.beginRow(row);
                found << stack.place(Stacked::Bracket, {910, 673}).x();
                stack.endRow(true);
            }
            return found;
        };
        // Wider rows before it would overlap onto monitor 2.
        QCOMPARE(lefts(), QList({-3, 912, 1597, 2512}));
        // The value shifts the start of monitor 2: 1600 - 1600 - 3 = -3, so rows 2 and 3 repeat
        // the positions of rows 0 and 1.
        monitors.monitor2_rechts = -1600;
        QCOMPARE(lefts(), QList({-3, 912, -3, 912}));
        // Now the shift is to the right, 1600 + 40 - 3 = 1637, and the wider gap of 10 gives 1637
        // + 910 + 10 = 2557.
        monitors.monitor2_rechts = 40;
        monitors.win10 = false;
        QCOMPARE(lefts(), QList({-3, 917, 1637, 2557}));
    }

    void aStackTallerThanItsMonitorScrolls()
    {
        ScrollPlan plan;
        Stack stack({.width1 = 1600, .height1 = 915, .firstRow2 = 1});
        stack.beginRow(0);
        // The window and its gap of 25 fill the 915 exactly, and an exact fit does not scroll.
        stack.place(Stacked::Bracket, {637, 915 - 25});
        stack.monitor2_abfrage(plan);
        QVERIFY(!plan.rows[0].scrolls);
        // A window without height still adds its gap, which takes the row to 940 and over the
        // edge.
        stack.place(Stacked::Bracket, {637, 0});
        stack.monitor2_abfrage(plan);
        QVERIFY(plan.rows[0].scrolls);
        QCOMPARE(plan.rows[0].height, 940);
        // A second monitor whose resolution nobody chose is 10000 high.
        stack.endRow(true);
        stack.beginRow(1);
        stack.place(Stacked::Top48, {970, 5000});
        stack.monitor2_abfrage(plan);
        QVERIFY(!plan.rows[1].scrolls);
    }

    // The limit is 1000 in all rows, and a step is 20 down. A window that jumps moves up by the
    // height of its row, as in 1000 - 1500 = -500. In the short row the turn comes when the middle
    // of the window reaches the limit: 700 + 600 / 2 = 1000.
    void aScrollingWindowMovesDownAndComesBackFromAbove_data()
    {
        QTest::addColumn<int>("rowHeight");
        QTest::addColumn<int>("windowHeight");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("next");

        QTest::newRow("moves down") << 1500 << 400 << 500 << 520;
        QTest::newRow("still above the bottom") << 1500 << 400 << 980 << 1000;
        QTest::newRow("jumps up by the row") << 1500 << 400 << 1000 << -500;
        QTest::newRow("a tall window of a short row turns early") << 1200 << 600 << 680 << 700;
        QTest::newRow("and jumps at its middle") << 1200 << 600 << 700 << -500;
    }

    void aScrollingWindowMovesDownAndComesBackFromAbove()
    {
        QFETCH(int, rowHeight);
        QFETCH(int, windowHeight);
        QFETCH(int, top);
        QFETCH(int, next);
        ScrollPlan plan;
        plan.rows[2] = {.scrolls = true, .height = rowHeight, .limit = 1000};
        QCOMPARE(plan.nextTop(2, top, windowHeight), next);
        // Below the table occupation of its row, which never moves.
        plan.tableRow = 2;
        plan.tableHeight = 416;
        // Only the jump is shifted by the height of the occupation, for example from -500 to -84;
        // a step down stays as it was.
        QCOMPARE(plan.nextTop(2, top, windowHeight), next < top ? next + 416 : next);
        // No next top is given for a row that is switched off, nor for row 3, which was never set
        // to scroll.
        plan.rows[2].switchedOff = true;
        QVERIFY(!plan.nextTop(2, top, windowHeight));
        QVERIFY(!plan.nextTop(3, top, windowHeight));
    }

    void groupTablesOfARowStandOneBelowTheOther()
    {
        Sandbox sandbox;
        exchange::PauseOverride noSleep;
        Boxes boxes;
        display::Hall hall;
        hall.state.extern_path = sandbox.exchangeFolder();
        putTable(sandbox.exchangeFile("Ext_01.dbf"), groupTable(roundRobin(4)));
        putTable(sandbox.exchangeFile("Ext_02.dbf"), groupTable(roundRobin(6)));

        Arrangement arrangement;
        // Group 03 has no file yet. The knockout entry in row 1 opens nothing either, since only
        // extern_path is set and not the KO folder.
        arrangement.rows[0].groups = {Item{"01", 4}, Item{"03", 4}, Item{"02", 6}};
        arrangement.rows[2].groups = {Item{"02", 6}};
        arrangement.rows[1].entries = {Item{"Herren Einzel    ", 16, "HE"}};
        ScrollPlan plan;
        anzeige_neu(hall, arrangement, {.width1 = 1600, .height1 = 915, .width2 = 1920, .height2 = 1080},
                    plan);

        QStringList shown;
        for (const auto& window : hall.displays.all()) {
            const QPoint at = window->position();
            shown << QString("%1 %2 %3,%4")
                         .arg(window->objectName())
                         .arg(window->row().value_or(-1))
                         .arg(at.x())
                         .arg(at.y());
        }
        // The windows come in the order they were opened, so index 1 is the missing group. The
        // sizes are taken from the windows, as a group of six need not measure the same as one of
        // four.
        const auto all = hall.displays.all<standings::Form_Tabelle>();
        const QSize first = all[0]->size();
        const QSize third = all[2]->size();
        const QPoint centre = desktop::centredPosition(all[1]->size());
        // The missing group uses up a number and stands aside; the row without windows adds its gap.
        QCOMPARE(
            shown,
            QStringList(
                {"FORM__RLT_1 0 -3,0", QString("FORM__RLT_2 -1 %1,%2").arg(centre.x()).arg(centre.y()),
                 QString("FORM__RLT_3 0 -3,%1").arg(first.height() + 22),
                 QString("FORM__RLT_4 2 %1,0").arg(-3 + std::max(first.width(), third.width()) + 5 + 5)}));
        QCOMPARE(boxes.takeTexts().value(0).section('|', 0, 0), "Datei fehlt !");
        QVERIFY(!plan.rows[0].scrolls);

        // The RLT program had group 03 away for a moment only: its window fills, where it stands,
        // at its first poll.
        putTable(sandbox.exchangeFile("Ext_03.dbf"), groupTable("AB 3:1"));
        // The poll is fired by hand instead of waiting out its eight seconds.
        QCOMPARE(period(*all[1], "Timer1"), 8000);
        fire(*all[1], "Timer1");
        QCOMPARE(all[1]->board().text("Lbl_Name_1"), "Name A");
        QCOMPARE(all[1]->position(), centre);

        // The cascade runs over the whole build.
        Arrangement missing;
        // One missing group in each of three rows: the offset grows by 10 and 20 per window and
        // does not start again with a new row. Each one also brings its own message box.
        for (const int row : {0, 3, 5})
            missing.rows[row].groups = {Item{"07", 4}};
        hall.displays.closeAll();
        settle();
        anzeige_neu(hall, missing, {.width1 = 1600, .height1 = 915}, plan);
        QList<QPoint> offsets;
        for (const auto& window : hall.displays.all())
            offsets << window->position() - desktop::centredPosition(window->size());
        QCOMPARE(offsets, QList<QPoint>({{0, 0}, {10, 20}, {20, 40}}));
        QCOMPARE(boxes.take().size(), 3);

        // What the office has withdrawn opens nothing and takes no room, as if the row were empty.
        Arrangement withdrawn;
        // Group 07 has no file either, yet being withdrawn it must bring no message box, unlike
        // above.
        withdrawn.rows[0].groups = {Item{"01", 4},
                                    Item{.text = "07", .code = 4, .listing = Listing::Withdrawn}};
        withdrawn.rows[1].groups = {Item{.text = "02", .code = 6, .listing = Listing::Withdrawn}};
        withdrawn.rows[1].entries = {
            Item{.text = "Herren Einzel    ", .code = 16, .key = "HE", .listing = Listing::Withdrawn}};
        // An unknown listing is shown like a normal one. It starts only one gap of 5 after row 0,
        // because the withdrawn row 1 adds none, whereas the row without windows above did.
        withdrawn.rows[2].groups = {Item{.text = "02", .code = 6, .listing = Listing::Unknown}};
        hall.displays.closeAll();
        settle();
        anzeige_neu(hall, withdrawn, {.width1 = 1600, .height1 = 915}, plan);
        QStringList placed;
        for (const auto& window : hall.displays.all())
            placed << QString("%1 %2,%3")
                          .arg(window->windowTitle())
                          .arg(window->position().x())
                          .arg(window->position().y());
        QCOMPARE(placed, QStringList({"RLT Gruppe: 01 -3,0",
                                      QString("RLT Gruppe: 02 %1,0").arg(-3 + first.width() + 5)}));
        QVERIFY(boxes.take().isEmpty());
    }

    void knockoutRowsShowBracketsAboveFinalRounds()
    {
        Sandbox sandbox;
        exchange::PauseOverride noSleep;
        Boxes boxes;
        display::Hall hall;
        hall.state.extern_path = hall.state.extern_path_2 = sandbox.exchangeFolder();

        Arrangement arrangement;
        putTable(sandbox.exchangeFile("_Ext_ko_cfg.dbf"),
                 makeTable("Tisch_Anz N3, Mit_Schiri L1, Mit_Aufruf L1", {"4|F|F"}));
        // The entries are given in the reverse of the order in which they must stand: occupation,
        // bracket, final round.
        arrangement.rows[0].entries = {Item{"Top48_weibl_25-48", kind::top48},
                                       Item{"Herren Einzel    ", 16, "HE"}, Item{tableOccupationText, 2}};
        arrangement.rows[1].entries = {Item{"Damen Einzel     ", 32, "DE"}};
        arrangement.rows[1].smallOrOneColumn = false;
        ScrollPlan plan;
        anzeige_neu(hall, arrangement, {.width1 = 1600, .height1 = 915}, plan);

        // The tops in row 0 follow from the heights above them: 68 + 25 = 93 and 93 + 280 + 25 =
        // 398. Row 1 starts at -3 + 960 + 5 = 962.
        QStringList shown;
        for (const auto& window : hall.displays.all()) {
            const QPoint at = window->position();
            shown << QString("%1 %2 %3,%4 %5x%6")
                         .arg(window->objectName())
                         .arg(window->row().value_or(-1))
                         .arg(at.x())
                         .arg(at.y())
                         .arg(window->width())
                         .arg(window->height());
        }
        // The table occupation, two rows of 34 in two columns, stands first and takes no number; the
        // numbers run over the whole build; the Top 48 counts 10 narrower than it is.
        QCOMPARE(shown, QStringList({"tischbelegung 0 -3,0 400x68", "FORM__KO_1 0 -3,93 637x280",
                                     "FORM__KO_S2 0 -3,398 970x840", "FORM__KO_3 1 962,0 719x670"}));
        const auto top48 = hall.displays.all<finals::Form_KO_Feld_Spez>().value(0);
        QCOMPARE(top48->option_M_W(), 2);
        QCOMPARE(top48->refreshInterval(), std::chrono::milliseconds(8000));
        // Row 0 needs 1263 of the 915 available and scrolls, while row 1 fits with its window of
        // 670.
        QVERIFY(plan.rows[0].scrolls);
        QCOMPARE(plan.rows[0].height, 398 + 840 + 25);
        QVERIFY(!plan.rows[1].scrolls);

        // Without the KO folder only the final round opens, at the top of its row.
        hall.displays.closeAll();
        settle();
        // The occupation and the brackets depend on this folder. The numbers start again with each
        // build, so the final round is now S1 and not S2.
        hall.state.extern_path_2.clear();
        anzeige_neu(hall, arrangement, {.width1 = 1600, .height1 = 915}, plan);
        QCOMPARE(hall.displays.count(), 1);
        QCOMPARE(hall.displays.all()[0]->objectName(), "FORM__KO_S1");
        QCOMPARE(hall.displays.all()[0]->position(), QPoint(-3, 0));
    }

    void swissRowsNumberTheirWindowsAsTheyAreNamed()
    {
        Sandbox sandbox;
        exchange::PauseOverride noSleep;
        Boxes boxes;
        display::Hall hall;
        hall.state.extern_path_ch = sandbox.exchangeFolder() + "/CH-TURNIER";
        // The age group has 11 players, the number from which the height of the grid below is
        // worked out.
        putTable(hall.state.extern_path_ch + "/Ext_ch_Ak_Ausw.dbf",
                 makeTable("Ak C9, Ak_Anz N3, akt_Runde N2", {"U15|11|3"}));

        Arrangement arrangement(display::TournamentMode::Swiss);
        arrangement.rows[0].entries = {Item{"U15       Bilanz", 5}, Item{"U15       Spiele", 4}};
        arrangement.rows[1].entries = {Item{"U15       Bilanz", 5}};
        ScrollPlan plan;
        anzeige_neu(hall, arrangement, {.width1 = 1600, .height1 = 915}, plan);

        QStringList shown;
        for (const auto& window : hall.displays.all()) {
            shown << QString("%1 %2,%3 %4")
                         .arg(window->objectName())
                         .arg(window->position().x())
                         .arg(window->position().y())
                         .arg(window->width());
        }
        // One grid of 11 players is 22 + 17 x 11 + 1 high; the row counts it 5 narrower.
        QCOMPARE(shown.value(0), "FORM__CH_TURNIER_1 -3,0 447");
        // Only name and position are compared, as the width of the games window is not under test.
        // Its top is the grid's 210 plus a gap of 22.
        QCOMPARE(shown.value(1).section(' ', 0, 1), "FORM__CH_TURNIER_2 -3,232");
        QCOMPARE(shown.value(2), "FORM__CH_TURNIER_3 444,0 447");
    }

    void noFolderOpensNothing()
    {
        Sandbox sandbox;
        display::Hall hall;
        Arrangement arrangement;
        // The hall has no exchange folder set, so the group is not even opened aside, as one with
        // a missing file would be.
        arrangement.rows[0].groups = {Item{"01", 4}};
        ScrollPlan plan;
        anzeige_neu(hall, arrangement, {.width1 = 1600, .height1 = 915}, plan);
        QCOMPARE(hall.displays.count(), 0);
    }
};

// The class with Q_OBJECT stands in a source file, so its moc output must be included here, after
// the class.
GUI_TEST_MAIN(DisplayBuildTest)
#include "display_build_test.moc"

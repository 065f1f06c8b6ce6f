/*
 * Drives the table occupation window and the match list window with hand-made dBASE files and
 * checks what they show. A Fixture writes the configuration and the occupation list into the
 * exchange folder and opens the window on its hall; a test then rewrites the files and fires
 * Timer1 by hand, so no poll has to be waited for. Window size, grid contents and the local copy
 * _ko_Spiele.dbf are compared afterwards. The expected heights come from the rows of a grid times
 * 52 with umpires, or times 34 without.
 */
#include "brackets/next_spiele.h"
#include "brackets/tisch_belegung.h"
#include "support/boards.h"
#include "support/groups.h"
#include "support/gui.h"
#include "support/sandbox.h"
#include "support/slow_share.h"
#include "support/tables.h"

#include <QLineEdit>
#include <QTableView>

using namespace brackets;
using namespace support;

namespace {

struct Fixture {
    // The hall gets the exchange folder before a test can open a window, because the window
    // already reads the files while it opens.
    Fixture() { hall.state.extern_path_2 = sandbox.exchangeFolder(); }

    void configure(int tables, bool umpires) const
    {
        // One record holds the whole configuration: configure(16, true) writes "16|T|F".
        putTable(sandbox.exchangeFile("_Ext_ko_cfg.dbf"),
                 makeTable("Tisch_Anz N3, Mit_Schiri L1, Mit_Aufruf L1",
                           {QString("%1|%2|F").arg(tables).arg(umpires ? 'T' : 'F')}));
    }

    /// Tables 1 to n, the first players called "A1" …, the umpires "U1" ….
    void occupy(int tables, const QString& prefix = "A") const
    {
        // Both strings go into one arg() call, so they are put in at once and a prefix containing
        // a percent sign would not be expanded again. Table 3 with the default prefix becomes
        // "3|A3|B3|U3".
        QStringList records;
        for (int i = 1; i <= tables; ++i)
            records << QString("%1|%2%1|B%1|U%1").arg(QString::number(i), prefix);
        putTable(sandbox.exchangeFile("_Ext_ko_Tisch.dbf"),
                 makeTable("Tisch N3, Na_1 C22, Na_2 C22, Schiri C22", records));
    }

    TischBelegung& open(int columns) { return *hall.displays.open<TischBelegung>(hall, columns); }

    // Members are destroyed in reverse order: the hall goes first, while the sandbox with the
    // files it was pointed at still exists. Keep the sandbox declared before the hall.
    Sandbox sandbox;
    exchange::PauseOverride noSleep;
    display::Hall hall;
};

/// The table numbers of each grid, as "first-last".
QString gridsOf(const TischBelegung& window, int columns)
{
    // Each grid is read from row 1 until a cell name is not found, so a gap in the rows would end
    // the grid early. A grid without rows yields "-", and 16 tables in three columns yield "1-6
    // 7-12 13-16".
    QStringList grids;
    for (int grid = 1; grid <= columns; ++grid) {
        QStringList numbers;
        for (int row = 1;
             const display::Text* text = window.board().find(QString("Grid%1_%2_Text0").arg(grid).arg(row));
             ++row)
            numbers << text->text.trimmed();
        grids << (numbers.isEmpty() ? "-" : numbers.first() + "-" + numbers.last());
    }
    return grids.join(' ');
}

/// The table occupation of the KO program's share; it has no lamp.
class OnAShare : public ShareSubject {
public:
    QString share() const override { return f.sandbox.path("laptop"); }
    void put(int edition) override
    {
        // The editions differ in the prefix alone, so the first player of table 1 reads "A1" for
        // edition 1 and "C1" for any other; nameIn() must keep to the same rule.
        f.configure(1, false);
        f.occupy(1, edition == 1 ? "A" : "C");
    }
    void open() override
    {
        window = &f.open(1);
        window->place({0, 0});
    }
    void tick() override { fire(*window, "Timer1"); }
    QString lamp() const override { return {}; }
    // Text1 of the first row is the first player's name, the one cell that tells the two editions
    // apart.
    QString picture() const override { return window->board().text("Grid1_1_Text1"); }
    QString nameIn(int edition) const override { return edition == 1 ? "A1" : "C1"; }

    Fixture f;
    // A QPointer turns null when the window is deleted, but tick() and picture() dereference it
    // unchecked, so open() has to come first.
    QPointer<TischBelegung> window;
};

} // namespace

class TischBelegungTest : public QObject {
    Q_OBJECT

private slots:
    void splitsTheTablesIntoItsColumns_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("tables"); // configured; none without a configuration
        QTest::addColumn<bool>("umpires");
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("grids");
        // With umpires a row is 52 high: 16 rows make 832, 8 make 416, and three columns need 6
        // rows, thus 312.
        QTest::newRow("16 with umpires, 1") << 1 << 16 << true << 16 << 832 << "1-16";
        QTest::newRow("16 with umpires, 2") << 2 << 16 << true << 16 << 416 << "1-8 9-16";
        QTest::newRow("16 with umpires, 3") << 3 << 16 << true << 16 << 312 << "1-6 7-12 13-16";
        // An odd count is rounded up: 13 tables in two columns need 7 rows, and 7 times 34 is 238.
        QTest::newRow("13 without, 2") << 2 << 13 << false << 13 << 238 << "1-7 8-13";
        // A negative table count means that no configuration is written. The 9 records then decide
        // the layout: 3 rows of 34 make 102.
        QTest::newRow("no configuration, 3") << 3 << -1 << false << 9 << 102 << "1-3 4-6 7-9";
        // The configuration sets the height even when the list is longer: 12 rows of 34 make 408.
        // The surplus records still get rows, and with two columns they all land in the last grid,
        // which runs from 7 to 14.
        QTest::newRow("12 of 14, 1") << 1 << 12 << false << 14 << 408 << "1-14";
        QTest::newRow("12 of 14, 2") << 2 << 12 << false << 14 << 204 << "1-6 7-14";
    }

    void splitsTheTablesIntoItsColumns()
    {
        QFETCH(int, columns);
        QFETCH(int, tables);
        QFETCH(bool, umpires);
        QFETCH(int, records);
        Fixture f;
        if (tables >= 0)
            f.configure(tables, umpires);
        f.occupy(records);
        const TischBelegung& window = f.open(columns);
        QCOMPARE(window.objectName(), "tischbelegung");
        QCOMPARE(window.windowTitle(), "Tischbelegung KO-System");
        QTEST(window.height(), "height");
        QTEST(gridsOf(window, columns), "grids");
        QCOMPARE(window.width(), 200 * columns);
        QCOMPARE(period(window, "Timer1"), 4000);
        // The list names an umpire in every case, so an empty cell shows that the configuration
        // decides whether umpires appear.
        QCOMPARE(window.board().text("Grid1_1_Text3"), umpires ? "U1" : "");
        // The local copy takes over the full list, for example 14 records where the configuration
        // names 12 tables.
        QCOMPARE(recordsOf(tableAt("_ko_Spiele.dbf")).size(), records);
    }

    void followsTheKoProgramAtEveryPoll()
    {
        Fixture f;
        f.configure(12, false);
        f.occupy(12);
        TischBelegung& window = f.open(2);
        QCOMPARE(window.height(), 6 * 34);
        QVERIFY(window.windowFlags() & Qt::WindowStaysOnTopHint);

        // Both files change before a single poll, which has to pick up the new size, the new names
        // and the umpire rows together.
        f.configure(16, true);
        f.occupy(16, "Neu ");
        fire(window, "Timer1");
        QCOMPARE(window.height(), 8 * 52);
        QCOMPARE(gridsOf(window, 2), "1-8 9-16");
        // With 8 rows to a grid, the first row of the second grid is table 9.
        QCOMPARE(window.board().text("Grid2_1_Text1"), "Neu 9");
        // The window opened on top of the others; this poll has taken the flag away.
        QVERIFY(!(window.windowFlags() & Qt::WindowStaysOnTopHint));
        QCOMPARE(period(window, "Timer1"), 4000);

        // An unchanged list is not copied again; a damaged one leaves the copy as it was.
        const QDateTime copied = QFileInfo("_ko_Spiele.dbf").lastModified();
        fire(window, "Timer1");
        QCOMPARE(QFileInfo("_ko_Spiele.dbf").lastModified(), copied);
        // This list is readable as a table but lacks the name fields, so the names of the last
        // good list must stay on the board.
        putTable(f.sandbox.exchangeFile("_Ext_ko_Tisch.dbf"), makeTable("Tisch N3", {"1"}));
        fire(window, "Timer1");
        QCOMPARE(window.board().text("Grid2_1_Text1"), "Neu 9");

        // Zero tables is a valid configuration and shrinks the window to height 0. The flag is set
        // again beforehand so that the check below can see the poll remove it.
        f.configure(0, false);
        window.setAlwaysOnTop(true);
        fire(window, "Timer1");
        QCOMPARE(window.height(), 0);
        QVERIFY(!(window.windowFlags() & Qt::WindowStaysOnTopHint));
    }

    /// The KO program is often started after the display is built: the window waits for its tables
    /// and fills itself at the first poll that finds them.
    void fillsAtTheFirstPollThatFindsTheTables_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<bool>("configuredAtOpening");
        QTest::addColumn<QSize>("empty");
        QTest::addColumn<QString>("grids");
        // Without any files the window opens 200 wide per column and 365 high. With only the
        // configuration, one column still opens at 365, while two and three columns already take
        // the configured height, 4 or 3 rows of 52.
        QTest::newRow("one column, nothing there") << 1 << false << QSize(200, 365) << "1-8";
        QTest::newRow("one column, only the configuration") << 1 << true << QSize(200, 365) << "1-8";
        QTest::newRow("two columns, nothing there") << 2 << false << QSize(400, 365) << "1-4 5-8";
        QTest::newRow("two columns, only the configuration") << 2 << true << QSize(400, 4 * 52) << "1-4 5-8";
        QTest::newRow("three columns, only the configuration")
            << 3 << true << QSize(600, 3 * 52) << "1-3 4-6 7-8";
    }

    void fillsAtTheFirstPollThatFindsTheTables()
    {
        QFETCH(int, columns);
        QFETCH(bool, configuredAtOpening);
        QFETCH(QSize, empty);
        Fixture f;
        if (configuredAtOpening)
            f.configure(8, true);
        TischBelegung& window = f.open(columns);
        QCOMPARE(window.size(), empty);
        QVERIFY(!window.board().find("Grid1_1_Text0"));

        fire(window, "Timer1");
        // For 8 tables in three columns this is 600 by 156, as 3 rows are needed. The first poll
        // brings a single column to its configured height too, even though there is no list yet.
        const QSize configured(200 * columns, occupationRows(8, columns) * 52);
        QCOMPARE(window.size(), configuredAtOpening ? configured : empty);
        QCOMPARE(period(window, "Timer1"), 4000);

        // The list alone gives a row per table, the configuration the size it names.
        f.occupy(8);
        // Without a configuration the rows are 34 high, so 8 tables in two columns give 136 until
        // the configuration arrives and raises them to 208.
        fire(window, "Timer1");
        QCOMPARE(window.height(), occupationRows(8, columns) * (configuredAtOpening ? 52 : 34));
        QTEST(gridsOf(window, columns), "grids");
        // Where the configuration was there from the start, this writes the same content again and
        // the size must not change.
        f.configure(8, true);
        fire(window, "Timer1");
        QCOMPARE(window.size(), configured);
        QCOMPARE(window.board().text("Grid1_1_Text3"), "U1");
        QCOMPARE(period(window, "Timer1"), 4000);
    }

    void longNamesStayInTheirCells()
    {
        Fixture f;
        // The names nearly fill their 22 characters and contain wide letters and umlauts, and the
        // table number has three digits, to press each cell towards its limits.
        putTable(f.sandbox.exchangeFile("_Ext_ko_Tisch.dbf"),
                 makeTable("Tisch N3, Na_1 C22, Na_2 C22, Schiri C22",
                           {"188|Möhrmann-Wittgenst 001|Möhrmann-Wittgenst/Hü|Möhrmann-Wittgenst 003",
                            "2|Jäger-Pöppelmann Günther|Öztürk Ümit|Ägidius Quäl"}));
        for (const bool umpires : {true, false}) {
            // The configuration is written before the windows open, since they take their layout
            // from it. Each of the six combinations of umpires and columns gets a window of its
            // own.
            f.configure(6, umpires);
            for (const int columns : {1, 2, 3}) {
                const TischBelegung& window = f.open(columns);
                QCOMPARE(blemishesOf(window.board()), QStringList());
                QCOMPARE(textsOnLinesOf(window.board()), QStringList());
            }
        }
    }

    void theMatchListLeavesOutLockedPlayers()
    {
        const Sandbox sandbox;
        // Four matches go in, one of them marked locked and one without a result; three lines must
        // come out.
        dbase::Table matches = groupTable("AB 3:1, AC, BC 0:3 locked, CD 2:3");
        matches.addField(dbase::Field::text("Gruppe", 4));
        for (int i = 0; i < matches.size(); ++i)
            matches.set(i, u"Gruppe", "H_7");
        putTable("01.dbf", matches);
        const Form_Spiele window;
        const auto& grid = child<QTableView>(window, "Grid1");
        const QAbstractItemModel& model = *grid.model();
        QCOMPARE(model.columnCount(), 9);
        QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), "  Name");
        QCOMPARE(model.headerData(8, Qt::Horizontal).toString(), "Sätze");
        QStringList lines;
        for (int row = 0; row < model.rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < 9; ++column)
                cells << model.index(row, column).data().toString();
            lines << cells.join('|');
        }
        // B against C is missing because of the locked mark. A against C stays in the list with an
        // empty last cell, as it has no result yet.
        QCOMPARE(lines, QStringList({"1|1|Name A|Verein A| -|2|Name B|Verein B|3:1",
                                     "1|1|Name A|Verein A| -|3|Name C|Verein C|",
                                     "1|3|Name C|Verein C| -|4|Name D|Verein D|2:3"}));
        QCOMPARE(child<QLineEdit>(window, "Text1").text(), "H_7");

        // The second window is built after the file has gone: it must open with no rows and name
        // the file in the text field instead of the group.
        QFile::remove("01.dbf");
        const Form_Spiele empty;
        QCOMPARE(child<QTableView>(empty, "Grid1").model()->rowCount(), 0);
        QVERIFY(child<QLineEdit>(empty, "Text1").text().startsWith("01.dbf"));
    }

    void followsASlowShareAndWaitsOutAHang_data() { addShareRows(); }

    void followsASlowShareAndWaitsOutAHang()
    {
        QFETCH(ShareCase, share);
        OnAShare subject;
        // The expected lamp text is empty, matching lamp(), as this window has none to show a hang
        // with.
        followTheShare(subject, share, "");
    }
};

GUI_TEST_MAIN(TischBelegungTest)
#include "tisch_belegung_test.moc"

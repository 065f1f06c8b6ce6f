/*
 * Runs the standings window against class lists and participant tables written into a sandbox
 * folder, and compares its board, size, timer period and scratch tables. A test puts the tables
 * first, opens the window through Fixture, then changes a file and fires Timer1 by hand, so that
 * no test has to wait for a real period. The expected rows follow from the regular results that
 * participants() makes up. A last test hands the window to followTheShare() by way of OnAShare,
 * which has the share answer slowly or hang.
 */
#include "support/boards.h"
#include "support/gui.h"
#include "support/sandbox.h"
#include "support/slow_share.h"
#include "support/tables.h"
#include "swiss/form_bilanz1.h"

using namespace swiss;
using namespace support;
using namespace std::chrono_literals;

namespace {

// Ak_Anz sets how many rows the grids show, akt_Runde how many rounds count. The participant table
// may hold more records than Ak_Anz says.
const QString classListLayout = "Ak C9, Ak_Anz N3, akt_Runde N2";

/// The participants of round 1, in which each odd number has beaten the next one 3:1 with 10 balls
/// more, or has had the bye. The CH program's own totals are stale.
dbase::Table participants(int count, const QString& ageClass = "U18")
{
    // With 21 participants, number 21 would meet 22, who does not exist, and gets opponent 0: the
    // bye. The stored totals are all 9, so a 9 on the board shows that nothing was computed.
    QStringList records;
    for (int number = 1; number <= count; ++number) {
        const bool won = number % 2 == 1;
        const int opponent = won ? number + 1 : number - 1;
        records << QString("%1|Name %1|Verein %1|%2|1500|||9|9|9|9| 9:9|9|9|%3|%4|%5|%6|%7")
                       .arg(number)
                       .arg(ageClass)
                       .arg(opponent <= count ? opponent : 0)
                       .arg(won ? 1 : 0)
                       .arg(won ? 0 : 1)
                       .arg(won ? 2 : -2)
                       .arg(won ? 10 : -10);
    }
    return makeTable("Lfd_Nr N3, Name C20, Verein C20, AK C9, TTR N4, fehlt C1, Freilos C1, P_plus N2, "
                     "P_minus N2, S_dif N3, B_Dif N4, Bilanz C5, BHZ N3, fBHZ N4, "
                     "ru_01 N3, Pp01 N2, Pm01 N2, Sd01 N3, Bd01 N4",
                     records);
}

// Each test or row makes its own, and so starts with an empty hall and its own folders.
struct Fixture {
    Fixture() { hall.state.extern_path_ch = sandbox.exchangeFolder() + "\\CH-TURNIER"; }

    QString file(const QString& name) const { return sandbox.exchangeFile("CH-TURNIER/" + name); }
    void putClasses(const QStringList& records) const
    {
        putTable(file("Ext_ch_Ak_Ausw.dbf"), makeTable(classListLayout, records));
    }

    /// Opened as the arranger opens it: numbered at once, and placed.
    Form_Bilanz* open(StandingsGrids grids, const QString& ageClass = "U18", int number = 0)
    {
        auto* window = hall.displays.open<Form_Bilanz>(hall, ageClass, grids);
        // A window that declines to open is reported as nullptr and not placed. Tests that
        // dereference the result at once rely on a class with participants.
        if (!window->open(number))
            return nullptr;
        window->place({0, 0});
        return window;
    }

    // Members are destroyed in reverse order, so the hall goes first, while the sandbox with its
    // folders still exists.
    Sandbox sandbox;
    exchange::PauseOverride noSleep;
    display::Hall hall;
};

// Nine fields joined by bars: an empty row reads as eight bars.
QString rowOf(const Form_Bilanz& window, const QString& grid, int row)
{
    QStringList names;
    for (const char* field : {"Platz", "Lfd_Nr", "Name", "Verein", "Bilanz", "BHZ", "fBHZ", "S_dif", "B_Dif"})
        names << QString("%1_%2_%3").arg(grid, field).arg(row);
    return textsOf(window.board(), names);
}

/// The standings of an age class of the CH program's share; they have no lamp.
class OnAShare : public ShareSubject {
public:
    QString share() const override { return f.sandbox.path("laptop"); }
    void put(int edition) override
    {
        f.putClasses({"U18|2|1"});
        // Number 1 has beaten number 2 and so stands in front in both editions; only his name
        // changes.
        dbase::Table table = participants(2);
        table.set(0, u"Name", nameIn(edition));
        putTable(f.file("Ext_CH_U18.dbf"), table);
    }
    void open() override { window = f.open(StandingsGrids::One); }
    void tick() override { fire(*window, "Timer1"); }
    QString lamp() const override { return {}; }
    QString picture() const override { return window->board().text("Grid1_Name_1"); }
    QString nameIn(int edition) const override { return edition == 1 ? "Ada" : "Bea"; }

    Fixture f;
    // A QPointer turns null when the window is deleted, so it never points to a window that has
    // gone.
    QPointer<Form_Bilanz> window;
};

} // namespace

class FormBilanzTest : public QObject {
    Q_OBJECT

private slots:
    void showsTheStandingsInOneOrTwoGrids_data()
    {
        QTest::addColumn<StandingsGrids>("grids");
        QTest::addColumn<int>("listed");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("lastOfFirstGrid");
        QTest::addColumn<QString>("firstOfSecondGrid");
        // The odd numbers won, 21 by a bye and so with nobody's Buchholz number; among equals the
        // table's order holds. The grids show as many as the list counts.
        const QString none = "||||||||";
        // A window is 23 high plus 17 a row: 20 rows make 363. The 11 odd numbers take places 1 to
        // 11, so place 20 falls to the ninth even number, 18.
        QTest::newRow("one grid") << StandingsGrids::One << 20 << QSize(447, 363)
                                  << "20|18|Name 18|Verein 18| 0:1|1|0|-2|-10" << none;
        // The rows are split over two grids, which doubles the width: 10 rows make 193. Number 21
        // has the same balance as 19, but an fBHZ of 0 against 1, and so comes last among the
        // winners.
        QTest::newRow("two grids") << StandingsGrids::Two << 20 << QSize(894, 193)
                                   << "10|19|Name 19|Verein 19| 1:0|0|1|2|10"
                                   << "11|21|Name 21|Verein 21| 1:0|0|0|2|10";
        // An odd count gives the first grid the extra row: 11 and 10, a height of 210.
        QTest::newRow("two grids, odd")
            << StandingsGrids::Two << 21 << QSize(894, 210) << "11|21|Name 21|Verein 21| 1:0|0|0|2|10"
            << "12|2|Name 2|Verein 2| 0:1|1|0|-2|-10";
        QTest::newRow("fewer in the list")
            << StandingsGrids::One << 3 << QSize(447, 74) << "3|5|Name 5|Verein 5| 1:0|0|1|2|10" << none;
    }

    void showsTheStandingsInOneOrTwoGrids()
    {
        QFETCH(StandingsGrids, grids);
        QFETCH(int, listed);
        QFETCH(QSize, size);
        Fixture f;
        f.putClasses({QString("U18|%1|1").arg(listed)});
        putTable(f.file("Ext_CH_U18.dbf"), participants(21));
        const Form_Bilanz& window = *f.open(grids);

        QCOMPARE(window.size(), size);
        // The maximum is the size itself, so the window cannot be drawn larger than its rows.
        QCOMPARE(window.maximumSize(), size);
        QCOMPARE(window.windowTitle(), "U18");
        QCOMPARE(rowOf(window, "Grid1", 1), "1|1|Name 1|Verein 1| 1:0|0|1|2|10");
        // The first grid's share is rounded up: 21 - 21 / 2 = 11.
        const int rows = grids == StandingsGrids::One ? listed : listed - listed / 2;
        QTEST(rowOf(window, "Grid1", rows), "lastOfFirstGrid");
        // The row after the last must be empty although 21 participants are in the table.
        QCOMPARE(rowOf(window, "Grid1", rows + 1), "||||||||");
        QTEST(rowOf(window, "Grid2", 1), "firstOfSecondGrid");
        QCOMPARE(blemishesOf(window.board()), QStringList());
        QCOMPARE(faintTextsOf(window.board()).join(", "), QString());
        QCOMPARE(shortenedTextsOf(window.board()), QStringList());
    }

    void followsItsTablesOnItsOwnTimer()
    {
        Fixture f;
        f.putClasses({"U18|4|1", "Sen|8|2"});
        putTable(f.file("Ext_CH_U18.dbf"), participants(4));
        Form_Bilanz& window = *f.open(StandingsGrids::One);
        // The window was opened with number 0, so its period is the plain 6 seconds, without a
        // stagger.
        QCOMPARE(period(window, "Timer1"), 6000);
        QCOMPARE(recordsOf(tableAt("__x0_U18.dbf"), {"Platz", "Lfd_Nr", "Bilanz", "BHZ"}),
                 QStringList({"1|1|1:0|0", "2|3|1:0|0", "3|2|0:1|1", "4|4|0:1|1"}));

        // The opener's name gives the number of the scratch table and the stagger.
        window.setObjectName("FORM__CH_TURNIER_12");
        // The new name takes effect on a tick: the period becomes 6000 + 140 ms. The tables have
        // not changed, so nothing is written under number 12 yet.
        fire(window, "Timer1");
        QCOMPARE(period(window, "Timer1"), 6140);
        QVERIFY(!QFile::exists("__x12_U18.dbf"));

        // A new count sizes the window at once; the round counts from the next change of the table.
        f.putClasses({"U18|2|0"});
        // Two rows make 23 + 2 * 17 = 57. The list now says round 0, but the board still shows the
        // standings of round 1.
        fire(window, "Timer1");
        QCOMPARE(window.size(), QSize(447, 57));
        QCOMPARE(rowOf(window, "Grid1", 2), "2|3|Name 3|Verein 3| 1:0|0|1|2|10");
        // The same records written again count as a change. Round 0 now applies, and the stored
        // totals of 9 appear.
        putTable(f.file("Ext_CH_U18.dbf"), participants(4));
        fire(window, "Timer1");
        QCOMPARE(rowOf(window, "Grid1", 1), "1|1|Name 1|Verein 1| 9:9|9|9|9|9");
        // The scratch table holds all four places, though the window shows only two.
        QCOMPARE(recordsOf(tableAt("__x12_U18.dbf"), {"Platz"}), QStringList({"1", "2", "3", "4"}));

        // A period set from outside lasts until the next tick, which brings back the window's own
        // with its stagger.
        f.hall.displays.all().first()->setRefreshPeriod(15s);
        QCOMPARE(period(window, "Timer1"), 15000);
        fire(window, "Timer1");
        QCOMPARE(period(window, "Timer1"), 6140);
    }

    void aFailedReadKeepsThePictureAndTheTimer()
    {
        Fixture f;
        f.putClasses({"U18|4|1"});
        putTable(f.file("Ext_CH_U18.dbf"), participants(4));
        Form_Bilanz& window = *f.open(StandingsGrids::One);
        const QString first = rowOf(window, "Grid1", 1);

        // A failed QCOMPARE returns from the lambda only: the test is marked as failed, but the
        // steps after it still run.
        const auto tickKeepsIt = [&] {
            fire(window, "Timer1");
            QCOMPARE(period(window, "Timer1"), 6000);
            QCOMPARE(rowOf(window, "Grid1", 1), first);
            QCOMPARE(window.size(), QSize(447, 91));
        };
        putFile(f.file("Ext_CH_U18.dbf"), "held by the CH program");
        tickKeepsIt();
        // This table can be read but lacks most of the fields that the standings need.
        putTable(f.file("Ext_CH_U18.dbf"), makeTable("Lfd_Nr N3, Name C20", {"1|Ada"}));
        tickKeepsIt();
        // A class listed twice counts as a failed read. Nine rows would make the window 176 high;
        // it stays at 91.
        f.putClasses({"U18|9|1", "U18|9|1"});
        tickKeepsIt();
        QFile::remove(f.file("Ext_ch_Ak_Ausw.dbf"));
        tickKeepsIt();

        // Back, and then the class's table is gone: the grids empty, the window waits for it.
        f.putClasses({"U18|4|1"});
        // A missing table is an answer, unlike an unreadable one: it empties the grids, while the
        // timer goes on and finds the table when it returns.
        QFile::remove(f.file("Ext_CH_U18.dbf"));
        fire(window, "Timer1");
        QCOMPARE(rowOf(window, "Grid1", 1), "||||||||");
        QCOMPARE(period(window, "Timer1"), 6000);
        putTable(f.file("Ext_CH_U18.dbf"), participants(4));
        fire(window, "Timer1");
        QCOMPARE(rowOf(window, "Grid1", 1), first);
    }

    // No participants in the list and no table: open() returns false, and after settle() the hall
    // no longer counts the window.
    void closesItselfWithoutTableAndParticipants()
    {
        Fixture f;
        f.putClasses({"U18|0|0"});
        QVERIFY(!f.open(StandingsGrids::One));
        settle();
        QCOMPARE(f.hall.displays.count(), 0);
    }

    // The list and the AK field keep the slash, while the file, the title and the scratch table
    // have an underscore. The 5 passed to open() goes into the name of the scratch table.
    void namesTheSeniorsClassAsTheFilesDo()
    {
        Fixture f;
        f.putClasses({"Se'in/Sen|2|1"});
        putTable(f.file("Ext_CH_Se'in_Sen.dbf"), participants(2, "Se'in/Sen"));
        const Form_Bilanz& window = *f.open(StandingsGrids::Two, "Se'in/Sen", 5);
        QCOMPARE(window.windowTitle(), "Se'in_Sen");
        QCOMPARE(rowOf(window, "Grid2", 1), "2|2|Name 2|Verein 2| 0:1|1|0|-2|-10");
        QVERIFY(QFile::exists("__x5_Se'in_Sen.dbf"));
    }

    void followsASlowShareAndWaitsOutAHang_data() { addShareRows(); }

    void followsASlowShareAndWaitsOutAHang()
    {
        QFETCH(ShareCase, share);
        OnAShare subject;
        // The window has no lamp, so the lamp expected during a hang is the empty text.
        followTheShare(subject, share, "");
    }
};

GUI_TEST_MAIN(FormBilanzTest)
#include "form_bilanz1_test.moc"

/*
 * Runs the window of a class's games, current round and previous round in two grids, against round
 * tables written into a sandbox folder. Each test puts the class list, which names the current
 * round, and the rounds' tables, opens the window through Fixture and reads its board, size,
 * period and scratch tables; some then change a file and fire Timer1 to see what the next poll
 * makes of it. games() numbers the players by their game, so a row's texts tell which game and
 * round it shows. OnAShare lends the same window to followTheShare().
 */
#include "support/boards.h"
#include "support/gui.h"
#include "support/sandbox.h"
#include "support/slow_share.h"
#include "support/tables.h"
#include "swiss/form_ch_spiele2.h"

using namespace swiss;
using namespace support;
using namespace std::chrono_literals;

namespace {

// Sätze holds both players' sets in one number, the first player's as tens: 31 is 3:1, 3 is 0:3,
// and 0 shows nothing.
const QString roundLayout = "Runde N2, Spiel N3, Nr_a N3, Name_a C20, Nr_b N3, Name_b C20, Sätze N2";

/// `count` games of a round, the last of them the bye when `withBye`; game k is won 3:1 by its
/// first player.
dbase::Table games(int round, int count, bool withBye = false)
{
    // Game k is played by 2k - 1 and 2k, so game 2 is 3 against 4 in each round and only Runde
    // tells the rounds apart. The bye has game number 0, opponent 0 named "Freilos" and no sets:
    // the last of four in round 1 is "1|0|7|Spieler 7|0|Freilos|0".
    QStringList records;
    for (int k = 1; k <= count; ++k) {
        const bool bye = withBye && k == count;
        records << QString("%1|%2|%3|Spieler %3|%4|%5|%6")
                       .arg(round)
                       .arg(bye ? 0 : k)
                       .arg(2 * k - 1)
                       .arg(bye ? 0 : 2 * k)
                       .arg(bye ? QString("Freilos") : QString("Spieler %1").arg(2 * k))
                       .arg(bye ? 0 : 31);
    }
    return makeTable(roundLayout, records);
}

struct Fixture {
    Fixture() { hall.state.extern_path_ch = sandbox.exchangeFolder() + "\\CH-TURNIER"; }

    QString file(const QString& name) const { return sandbox.exchangeFile("CH-TURNIER/" + name); }
    void putClass(const QString& record) const
    {
        putTable(file("Ext_ch_Ak_Ausw.dbf"), makeTable("Ak C9, Ak_Anz N3, akt_Runde N2", {record}));
    }
    void putRound(int round, const dbase::Table& table, const QString& ageClass = "U18") const
    {
        // The round is filled up to two digits: round 2 of U18 is Ext_U18_ru02.dbf.
        putTable(file(QString("Ext_%1_ru%2.dbf").arg(ageClass).arg(round, 2, 10, QChar('0'))), table);
    }

    // What the window's open() returns is not looked at, because this window also stays when the
    // list lacks its class. The 8 s are its period without a stagger.
    Form_Spiele& open(GamesLayout layout, Byes byes = Byes::Hidden, const QString& ageClass = "U18",
                      int number = 0)
    {
        auto* window = hall.displays.open<Form_Spiele>(hall, ageClass, layout, 8s, byes);
        window->open(number);
        window->place({0, 0});
        return *window;
    }

    // The hall is declared last and so destroyed first, before the sandbox that holds the files of
    // its windows.
    Sandbox sandbox;
    exchange::PauseOverride noSleep;
    display::Hall hall;
};

// Seven texts, of which Pfeil is the arrow between the players; it has no field in the round
// tables and is added by the window.
QString rowOf(const Form_Spiele& window, const QString& grid, int row)
{
    QStringList names;
    for (const char* field : {"Runde", "Nr_a", "Name_a", "Pfeil", "Nr_b", "Name_b", "Saetze"})
        names << QString("%1_%2_%3").arg(grid, field).arg(row);
    return textsOf(window.board(), names);
}

const QString noGame = "||||||";

/// The games of an age class of the CH program's share; they have no lamp.
class OnAShare : public ShareSubject {
public:
    QString share() const override { return f.sandbox.path("laptop"); }
    void put(int edition) override
    {
        f.putClass("U18|2|1");
        // One game is enough: the name of its first player tells the editions apart, and the
        // opponent stays the same.
        f.putRound(1, makeTable(roundLayout, {QString("1|1|1|%1|2|Cleo|31").arg(nameIn(edition))}));
    }
    void open() override { window = &f.open(GamesLayout::Stacked); }
    void tick() override { fire(*window, "Timer1"); }
    QString lamp() const override { return {}; }
    QString picture() const override { return window->board().text("Grid1_Name_a_1"); }
    QString nameIn(int edition) const override { return edition == 1 ? "Ada" : "Bea"; }

    Fixture f;
    // Set by open(), which must come before tick() and picture(); both dereference it without a
    // check.
    QPointer<Form_Spiele> window;
};

} // namespace

class FormChSpiele2Test : public QObject {
    Q_OBJECT

private slots:
    void showsTheCurrentAndThePreviousRound_data()
    {
        QTest::addColumn<GamesLayout>("layout");
        QTest::addColumn<int>("round");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("previous");
        const QString second = "3|3|Spieler 3|->|4|Spieler 4|3:1";
        const QString firstRound = "1|3|Spieler 3|->|4|Spieler 4|3:1";
        // 15 participants: half of them rounded down size the grids before round 1.
        QTest::newRow("round 0, stacked") << GamesLayout::Stacked << 0 << QSize(367, 282) << noGame << noGame;
        // A grid is 22 high plus 17 a row: 15 / 2 = 7 games make 141. Stacked grids add up to 282,
        // grids side by side share the 141.
        QTest::newRow("round 0, side by side")
            << GamesLayout::SideBySide << 0 << QSize(737, 141) << noGame << noGame;
        // From round 1 on the table's games count, again 7. The second grid keeps its place
        // although there is no round before the first.
        QTest::newRow("round 1, stacked")
            << GamesLayout::Stacked << 1 << QSize(367, 2 * 141) << firstRound << noGame;
        // Round 3 has 16 games, round 2 has 15.
        QTest::newRow("round 3") << GamesLayout::SideBySide << 3 << QSize(737, 294) << second
                                 << "2|3|Spieler 3|->|4|Spieler 4|3:1";
    }

    void showsTheCurrentAndThePreviousRound()
    {
        QFETCH(GamesLayout, layout);
        QFETCH(int, round);
        QFETCH(QSize, size);
        Fixture f;
        f.putClass(QString("U18|15|%1").arg(round));
        // All three tables are there in every row, so it is the round in the class list that
        // decides what is shown. In round 0 both grids stay empty in spite of them.
        f.putRound(1, games(1, 7));
        f.putRound(2, games(2, 15));
        f.putRound(3, games(3, 16));
        const Form_Spiele& window = f.open(layout);

        QCOMPARE(window.windowTitle(), "U18  Spiele-Liste");
        // In round 3 the longer of the two grids sets the height: 22 + 16 * 17 = 294.
        QCOMPARE(window.size(), size);
        QCOMPARE(window.maximumHeight(), size.height());
        QTEST(rowOf(window, "Grid1", 2), "current");
        QTEST(rowOf(window, "Grid2", 2), "previous");
        QCOMPARE(blemishesOf(window.board()), QStringList());
        QCOMPARE(faintTextsOf(window.board()).join(", "), QString());
        QCOMPARE(shortenedTextsOf(window.board()), QStringList());
    }

    void showsByesOnlyWhenAsked()
    {
        for (const Byes byes : {Byes::Hidden, Byes::Shown}) {
            Fixture f;
            f.putClass("U18|7|1");
            f.putRound(1, games(1, 4, true));
            const Form_Spiele& window = f.open(GamesLayout::SideBySide, byes);
            // The bye is the fourth record. Hidden, it leaves three rows and a height of 73;
            // shown, it makes four rows and 90, with an empty text for its sets.
            QCOMPARE(window.height(), byes == Byes::Shown ? 90 : 73);
            QCOMPARE(rowOf(window, "Grid1", 4), byes == Byes::Shown ? "1|7|Spieler 7|->|0|Freilos|" : noGame);
        }
    }

    void showsTheSetsAndEveryRecord()
    {
        Fixture f;
        f.putClass("U18|6|1");
        dbase::Table round = makeTable(roundLayout, {"1|1|1|A|2|B|31", "1|2|3|C|4|D|3", "1|3|5|E|6|F|0"});
        // Index 1 is the game of C and D. The mark of deletion must not hide it: it is expected on
        // the board and in the scratch table.
        round.markDeleted(1);
        f.putRound(1, round);
        const Form_Spiele& window = f.open(GamesLayout::Stacked);
        QCOMPARE(textsOf(window.board(), {"Grid1_Saetze_1", "Grid1_Saetze_2", "Grid1_Saetze_3"}), "3:1|0:3|");
        // In round 1 the games are written without their numbers.
        QCOMPARE(recordsOf(tableAt("__y0_U18.dbf")),
                 QStringList({"1|1|A|->|2|B|31", "1|3|C|->|4|D|3", "1|5|E|->|6|F|0"}));
    }

    // The taller grid here is the previous round's: its four games make 90, while the current
    // round has only three.
    void keepsAGridWhoseTableIsMissingOrUnreadable()
    {
        Fixture f;
        f.putClass("U18|8|2");
        f.putRound(1, games(1, 4));
        f.putRound(2, games(2, 3));
        Form_Spiele& window = f.open(GamesLayout::SideBySide);
        QCOMPARE(window.height(), 90);

        // The class moves on to round 3, whose table exists, while that of round 2 is taken away.
        // So Grid1 changes and Grid2 has nothing to replace its picture.
        f.putClass("U18|8|3");
        f.putRound(3, games(3, 2));
        QFile::remove(f.file("Ext_U18_ru02.dbf"));
        fire(window, "Timer1");
        // Round 2 is missing now: its grid keeps round 1 and its four games size the window.
        QCOMPARE(rowOf(window, "Grid1", 2), "3|3|Spieler 3|->|4|Spieler 4|3:1");
        QCOMPARE(rowOf(window, "Grid2", 4), "1|7|Spieler 7|->|8|Spieler 8|3:1");
        QCOMPARE(window.height(), 90);

        // The current round's table can no longer be read. Grid1 keeps its games, and the timer
        // goes on with its period.
        putFile(f.file("Ext_U18_ru03.dbf"), "held by the CH program");
        fire(window, "Timer1");
        QCOMPARE(rowOf(window, "Grid1", 2), "3|3|Spieler 3|->|4|Spieler 4|3:1");
        QCOMPARE(period(window, "Timer1"), 8000);
    }

    // The list names only U15, so the window has no round to look for, although a table of its
    // first round exists. It stays open and polls on, and the first tick after U18 is listed fills
    // it.
    void aClassThatTheListLacksLeavesTheGridsEmpty()
    {
        Fixture f;
        f.putClass("U15|8|1");
        f.putRound(1, games(1, 4));
        Form_Spiele& window = f.open(GamesLayout::Stacked);
        QCOMPARE(rowOf(window, "Grid1", 1), noGame);
        QCOMPARE(period(window, "Timer1"), 8000);

        f.putClass("U18|8|1");
        fire(window, "Timer1");
        QCOMPARE(rowOf(window, "Grid1", 1), "1|1|Spieler 1|->|2|Spieler 2|3:1");
    }

    void writesItsScratchTablesUnderItsNumber()
    {
        Fixture f;
        f.putClass("Mäd. U18|8|2");
        f.putRound(1, games(1, 4), "Mäd. U18");
        f.putRound(2, games(2, 4, true), "Mäd. U18");
        Form_Spiele& window = f.open(GamesLayout::Stacked, Byes::Hidden, "Mäd. U18", 3);
        // The 3 passed to open() goes into the names of the scratch tables but adds no stagger to
        // the period.
        QCOMPARE(period(window, "Timer1"), 8000);
        const dbase::Table current = tableAt("__y3_Mäd__U18.dbf");
        // Pfeil is put between the players and Spiel moves to the end. In round 1 Spiel is left
        // out altogether.
        QCOMPARE(layoutOf(current),
                 "RUNDE N2, NR_A N3, NAME_A C20, PFEIL C2, NR_B N3, NAME_B C20, SÄTZE N2, SPIEL N3");
        QCOMPARE(recordsOf(current).first(), "2|1|Spieler 1|->|2|Spieler 2|31|1");
        // Round 2 has four records, but the hidden bye is not written either, which leaves three.
        // Round 1 has no bye and keeps its four.
        QCOMPARE(current.size(), 3);
        QCOMPARE(tableAt("__z3_Mäd__U18.dbf").size(), 4);

        // The object's name now gives the number: the period becomes 8000 + 490 ms, and the tick
        // writes the games under 7 although no table has changed.
        window.setObjectName("FORM__CH_TURNIER_7");
        fire(window, "Timer1");
        QCOMPARE(period(window, "Timer1"), 8490);
        QVERIFY(QFile::exists("__y7_Mäd__U18.dbf"));

        // A period set from outside holds for one wait; the next tick restores 8490.
        window.setRefreshPeriod(15s);
        QCOMPARE(period(window, "Timer1"), 15000);
        fire(window, "Timer1");
        QCOMPARE(period(window, "Timer1"), 8490);
    }

    void followsASlowShareAndWaitsOutAHang_data() { addShareRows(); }

    // QTest pairs this test with the function of the same name ending in _data, so it runs once
    // for each share case, each time with a fresh subject.
    void followsASlowShareAndWaitsOutAHang()
    {
        QFETCH(ShareCase, share);
        OnAShare subject;
        // The empty text stands for the missing lamp: a window without lamps must show none during
        // a hang either.
        followTheShare(subject, share, "");
    }
};

GUI_TEST_MAIN(FormChSpiele2Test)
#include "form_ch_spiele2_test.moc"

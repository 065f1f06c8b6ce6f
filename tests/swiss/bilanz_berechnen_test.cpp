/*
 * Checks how standings are computed and ranked from participant tables written as text, and how
 * scratch tables, picker entries and window numbers get their names and values. Most ranking tests
 * go one way: makeTable() builds the participants, rank() parses and ranks them up to a given
 * round, and rowsOf() or namesOf() flattens the result for one comparison. Round 0 makes the
 * stored totals count, which lets a test set each ranking key directly; a later round has them
 * computed from the fields of the rounds. No window is opened here.
 */
#include "support/tables.h"
#include "swiss/bilanz_berechnen.h"
#include "swiss/scratch_tables.h"
#include "swiss/swiss_entry.h"
#include "swiss/window_number.h"

#include <QTest>

using namespace swiss;
using namespace support;

namespace {

/// Two rounds, and a third that the CH program has already begun to fill.
const QString layout = "Lfd_Nr N3, Name C20, Verein C10, AK C9, TTR N4, fehlt C1, Freilos C1, "
                       "P_plus N2, P_minus N2, S_dif N3, B_Dif N4, Bilanz C5, BHZ N3, fBHZ N4, "
                       "ru_01 N3, Pp01 N2, Pm01 N2, Sd01 N3, Bd01 N4, "
                       "ru_02 N3, Pp02 N2, Pm02 N2, Sd02 N3, Bd02 N4, "
                       "ru_03 N3, Pp03 N2, Pm03 N2, Sd03 N3, Bd03 N4";

/// Round 1: 1 beats 2 3:1, 3 beats 4 3:0, 5 has the bye. Round 2: 1 beats 3 3:2, 5 beats 2 3:0,
/// 4 has the bye. Round 3 is under way: 1 has lost to 5.
const QStringList fiveRecords = {
    "1|Ada|TTC A|Sen AK40|1800|||0|0|0|0||0|0|2|1|0|2|15|3|1|0|1|4|5|0|1|-3|-30",
    "2|Bea|TTC B|Sen AK40|1700|||0|0|0|0||0|0|1|0|1|-2|-15|5|0|1|-3|-20|0|0|0|0|0",
    "3|Cleo|TTC C|Sen AK40|1600|||0|0|0|0||0|0|4|1|0|3|25|1|0|1|-1|-4|0|0|0|0|0",
    "4|Dora|TTC D|Sen AK40|1500|||0|0|0|0||0|0|3|0|1|-3|-25|0|1|0|0|0|0|0|0|0|0",
    "5|Eva|TTC E|Sen AK40|1400||x|0|0|0|0||0|0|0|1|0|0|0|2|1|0|3|20|1|1|0|3|30",
};

// The figures after the balance are BHZ, fBHZ, sets and balls. A balance keeps its leading blank,
// so " 2:0" gives two blanks after the name in "1. Ada  2:0 1 7 3 19".
QStringList rowsOf(const Standings& standings)
{
    QStringList rows;
    for (const Standing& each : standings) {
        const exchange::SwissTotals& t = each.totals;
        rows << QString("%1. %2 %3 %4 %5 %6 %7")
                    .arg(each.place)
                    .arg(each.participant.name, t.balance)
                    .arg(t.buchholz)
                    .arg(t.fineBuchholz)
                    .arg(t.sets)
                    .arg(t.balls);
    }
    return rows;
}

QStringList namesOf(const Standings& standings)
{
    QStringList names;
    for (const Standing& each : standings)
        names << each.participant.name;
    return names;
}

Standings rank(const dbase::Table& table, int round)
{
    // The parsed participants are dereferenced at once, so the table must have the fields that the
    // parser needs.
    return bilanz_berechnen(*exchange::parseParticipants(table), round);
}

/// A participant as the CH program stored him, and who met nobody.
QString stored(const QString& name, const QString& balance, int buchholz = 0, int fine = 0, int sets = 0,
               int balls = 0, const QString& ageClass = "U18")
{
    // Fourteen values end at fBHZ, so the fields of the rounds get none. The layout has the
    // differences before the balance, the arguments have them last: stored("B", " 3:1", 5, 12, -9)
    // puts -9 into S_dif, " 3:1" into Bilanz, 5 into BHZ and 12 into fBHZ.
    return QString("0|%1||%2||||0|0|%3|%4|%5|%6|%7")
        .arg(name, ageClass)
        .arg(sets)
        .arg(balls)
        .arg(balance)
        .arg(buchholz)
        .arg(fine);
}

} // namespace

class BilanzBerechnenTest : public QObject {
    Q_OBJECT

private slots:
    // Round 3 stands in the records but must not count: Ada's sets are 2 + 1 = 3 and her balls 15
    // + 4 = 19, without the -3 and -30 of her defeat.
    void countsTheRoundsUpToTheCurrentOne()
    {
        // After two rounds: Ada met Bea (0 wins) and Cleo (1), so her BHZ is 1; her fBHZ is the BHZ
        // of Bea (Ada 2 + Eva 2) and of Cleo (Dora 1 + Ada 2). Eva and Dora each had a bye.
        QCOMPARE(rowsOf(rank(makeTable(layout, fiveRecords), 2)),
                 QStringList({"1. Ada  2:0 1 7 3 19", "2. Eva  2:0 0 4 3 20", "3. Cleo  1:1 3 2 2 21",
                              "4. Dora  1:1 1 3 -3 -25", "5. Bea  0:2 4 1 -5 -35"}));
    }

    // The fields end with ru_03, so round 5 ranks as round 3 would. Eva's BHZ is then Bea's 0 wins
    // plus Ada's 2, and her fBHZ is Bea's BHZ of 5 plus Ada's of 4, which makes 9.
    void aCurrentRoundBeyondTheFieldsUsesTheRoundsThatExist()
    {
        // Round 3 brings Eva's win over Ada.
        QCOMPARE(rowsOf(rank(makeTable(layout, fiveRecords), 5)),
                 QStringList({"1. Eva  3:0 2 9 6 50", "2. Ada  2:1 4 10 0 -11", "3. Cleo  1:1 3 5 2 21",
                              "4. Dora  1:1 1 3 -3 -25", "5. Bea  0:2 5 6 -5 -35"}));
    }

    void aDeletedParticipantIsGoneAlsoAsAnOpponent()
    {
        dbase::Table table = makeTable(layout, fiveRecords);
        // The index counts records from 0, unlike Lfd_Nr. Without Bea's BHZ of 4, Ada's fBHZ falls
        // from 7 to 3 and Eva's from 4 to 0.
        table.markDeleted(1); // Bea
        // Ada and Eva keep their wins over Bea, but her Buchholz number no longer counts for them.
        QCOMPARE(rowsOf(rank(table, 2)), QStringList({"1. Ada  2:0 1 3 3 19", "2. Eva  2:0 0 0 3 20",
                                                      "3. Cleo  1:1 3 2 2 21", "4. Dora  1:1 1 3 -3 -25"}));
    }

    void beforeTheFirstRoundTheStoredValuesRank()
    {
        // The two balances are equal, so the stored BHZ decides, 3 before 2, against the order of
        // the table.
        const dbase::Table table = makeTable(layout, {stored("Ada", " 1:0", 2), stored("Bea", " 1:0", 3)});
        QCOMPARE(rowsOf(rank(table, 0)), QStringList({"1. Bea  1:0 3 0 0 0", "2. Ada  1:0 2 0 0 0"}));
        // A table without records gives empty standings, not an error, even for a round that has
        // fields.
        QVERIFY(rank(makeTable(layout), 3).empty());
    }

    void ranksByTheKeysInTurn_data()
    {
        QTest::addColumn<QStringList>("records");
        QTest::addColumn<QStringList>("order");
        // The expected winner B is put second in the table. A ranking that ignored the key would
        // leave A in front and fail the row.
        const auto add = [](const char* name, const QString& second, const QString& first) {
            QTest::newRow(name) << QStringList{second, first} << QStringList{"B", "A"};
        };
        add("more wins", stored("A", " 9:3"), stored("B", "10:0"));
        add("fewer losses", stored("A", " 3:2"), stored("B", " 3:1"));
        add("two-digit losses", stored("A", " 2:10"), stored("B", " 2:1"));
        // From here on A is better in a later key, so a row also fails when the keys are taken in
        // the wrong order: A's fBHZ of 9 must not outweigh B's BHZ of 5 against 4.
        add("Buchholz", stored("A", " 3:1", 4, 9), stored("B", " 3:1", 5));
        add("fine Buchholz", stored("A", " 3:1", 5, 11, 9), stored("B", " 3:1", 5, 12));
        add("set difference", stored("A", " 3:1", 5, 12, -12, 99), stored("B", " 3:1", 5, 12, -9));
        add("ball difference", stored("A", " 3:1", 5, 12, 4, -40), stored("B", " 3:1", 5, 12, 4, 3));
        // U18 stands above Sen whatever the results: A's 10:0 with all differences better still
        // comes second.
        add("age class first", stored("A", "10:0", 9, 9, 9, 9, "Sen"),
            stored("B", " 0:9", 0, 0, 0, 0, "U18"));
        QTest::newRow("equals keep the table's order")
            << QStringList{stored("A", " 3:1", 5), stored("B", " 3:1", 5)} << QStringList{"A", "B"};
    }

    void ranksByTheKeysInTurn()
    {
        QFETCH(QStringList, records);
        // Round 0 keeps the stored totals, so each row ranks by just the values it names.
        QTEST(namesOf(rank(makeTable(layout, records), 0)), "order");
    }

    // The eleven bars lead from AK past ten empty fields to ru_01. Opponent 9 is not in the table,
    // so both have a BHZ of 0 and only the balance can put Bea, second in the table, before Ada.
    void aBalanceComparesAsFigures()
    {
        // Round 2 is under way: Bea has won her first game and not yet played her second.
        const dbase::Table table =
            makeTable(layout, {"1|Ada||U18" + QString("|").repeated(11) + "9|1|0|0|0|9|0|1|0|0",
                               "2|Bea||U18" + QString("|").repeated(11) + "9|1|0|0|0"});
        QCOMPARE(rowsOf(rank(table, 2)), QStringList({"1. Bea  1:0 0 0 0 0", "2. Ada  1:1 0 0 0 0"}));
    }

    // Platz goes in front of the participants' own fields, and the totals are the computed ones:
    // the records hold 0 in P_plus, Ada's row says 2. Fields of later rounds are carried along
    // uncounted, as Ada's Pm03 of 1 shows.
    void writesTheStandingsWithAllFieldsInPlaceOrder()
    {
        const dbase::Table participants = makeTable(layout, fiveRecords);
        const dbase::Table table = standingsScratchTable(participants, rank(participants, 2));
        QCOMPARE(layoutOf(table), "Platz N3, " + layoutOf(participants));
        QCOMPARE(recordsOf(table, {"Platz", "Name", "TTR", "Freilos", "P_plus", "S_dif", "Bilanz", "BHZ",
                                   "fBHZ", "Pm03"}),
                 QStringList({"1|Ada|1800||2|3|2:0|1|7|1", "2|Eva|1400|x|2|3|2:0|0|4|0",
                              "3|Cleo|1600||1|2|1:1|3|2|0", "4|Dora|1500||1|-3|1:1|1|3|0",
                              "5|Bea|1700||0|-5|0:2|4|1|0"}));
    }

    // The prefix tells the kind of table, x for standings, y for the current and z for the
    // previous round, and the window's number follows it. For games only the first point and the
    // first blank become underscores, so "Sen AK40 A" keeps its second blank.
    void namesItsScratchTables_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("standings keep point and blank")
            << standingsScratchFile(3, "Mäd. U18") << "__x3_Mäd. U18.dbf";
        QTest::newRow("games change the first of each")
            << gamesScratchFile(GamesGrid::Current, 3, "Mäd. U18") << "__y3_Mäd__U18.dbf";
        QTest::newRow("previous round")
            << gamesScratchFile(GamesGrid::Previous, 12, "Sen AK40 A") << "__z12_Sen_AK40 A.dbf";
        QTest::newRow("Se'in/Sen") << standingsScratchFile(0, "Se'in/Sen") << "__x0_Se'in_Sen.dbf";
        // A slash is replaced only in the name "Se'in/Sen"; another class with one gets an empty
        // file name.
        QTest::newRow("no other slash") << standingsScratchFile(0, "U/18") << "";
        QTest::newRow("participant table")
            << exchange::participantTablePath("F", "Se'in/Sen") << "F\\Ext_CH_Se'in_Sen.dbf";
        QTest::newRow("round table") << exchange::roundTablePath("F", "Mäd. U18", 3)
                                     << "F\\Ext_Mäd. U18_ru03.dbf";
    }

    void namesItsScratchTables()
    {
        QFETCH(QString, name);
        QTEST(name, "expected");
    }

    // The class is padded to ten characters before the view: "U18" is followed by seven blanks,
    // "Mäd. U18" by two. Parsing must keep the blank inside a class, and the separator line and an
    // empty text give no entry.
    void readsTheEntriesOfPickerAndRows()
    {
        QCOMPARE((SwissEntry{"U18", SwissView::Standings}.text()), "U18       Bilanz");
        const auto games = SwissEntry::parse("Mäd. U18  Spiele");
        QVERIFY(games && games->ageClass == "Mäd. U18" && games->view == SwissView::Games);
        QCOMPARE(SwissEntry::parse("Sen AK40  Bilanz")->view, SwissView::Standings);
        QVERIFY(!SwissEntry::parse(separatorLine));
        QVERIFY(!SwissEntry::parse(""));
    }

    // A name without digits at its end has number 0 and no stagger, also when it ends in the
    // underscore that a number would follow.
    void takesNumberAndStaggerFromTheName()
    {
        using std::chrono::milliseconds;
        QCOMPARE(windowNumberOf("FORM__CH_TURNIER_12"), 12);
        QCOMPARE(staggerOf("FORM__CH_TURNIER_12"), milliseconds(140));
        QCOMPARE(windowNumberOf("FORM_BILANZ"), 0);
        QCOMPARE(staggerOf("FORM_BILANZ"), milliseconds(0));
        QCOMPARE(windowNumberOf("FORM__CH_TURNIER_"), 0);
    }
};

// Tables and names need no application object, so none is created.
QTEST_APPLESS_MAIN(BilanzBerechnenTest)
#include "bilanz_berechnen_test.moc"

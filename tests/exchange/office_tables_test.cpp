/*
 * Checks how the office's tables are turned into matches, draws, table settings and final places.
 * Most tests build a small table in memory from a layout and records split by "|", parse it and
 * compare single values; fields left out at the end of a record stay blank. Only the test of the
 * offered field sizes goes through a file in the exchange folder. Missing columns or impossible
 * numbers must make a parser return nothing, while blank or absent records are often valid and
 * have a meaning of their own.
 */
#include "exchange/draw_table.h"
#include "exchange/group_table.h"
#include "exchange/slot_table.h"
#include "exchange/table_occupation.h"
#include "support/sandbox.h"
#include "support/tables.h"

#include <QTest>

using namespace exchange;
using namespace support;

namespace {

const QString drawLayout = "Disz C3, Lfd_Nr N3, Gew C9, G_Nr1 N3, Spi C9, Mal N1, Ergebnis C9";
const QString groupLayout =
    "Nr_a N2, Nr_b N2, Satz_1 C5, Satz_2 C7, Bezirk_a C5, Name_a C9, Name_b C9, Sperr L1, "
    "Sätze N2, Satz_a N1, Satz_b N1, Punkt_a N1, Punkt_b N1, Satz_Diff N2";

// Gives each derived place as "place. name number", so that one comparison covers the order, the
// name and the number that tells namesakes apart.
QStringList placesIn(const QStringList& records)
{
    const dbase::Table table =
        makeTable("D_1 C1, Spi C9, Lfd_Nr N3, Gew C9, G_Nr1 N3, P_Nr N3, Skp N3, FD1 C3, FD2 C3", records);
    QStringList places;
    for (const Placement& each : placementsOf(*parseSlotTable(table)))
        places << QString("%1. %2 %3").arg(each.place).arg(each.name).arg(each.number);
    return places;
}

} // namespace

class OfficeTablesTest : public QObject {
    Q_OBJECT

private slots:
    void readsBallsAndIgnoresDistrictsWithoutClubs()
    {
        const auto matches =
            parseGroupMatches(makeTable(groupLayout, {"1|16| 9:11|11:3|Nord", "2|3|14:12|11:13"}));
        // The difference is summed over the games from the first player's side: 9 - 11 + 11 - 3 =
        // 6. In the second match 14 - 12 + 11 - 13 = 0.
        QCOMPARE(matches->at(0).ballDifference, 6);
        QCOMPARE(matches->at(1).ballDifference, 0);
        // Nord stands in the district field, but the name field is blank, so the district is
        // dropped.
        QCOMPARE(matches->at(0).a.player.district, "");
    }

    void refusesAGroupThatItCannotPlace()
    {
        // Group numbers run from 1 to 16: the 16 was accepted above, while 17 and 0 make the whole
        // table fail.
        QVERIFY(!parseGroupMatches(makeTable(groupLayout, {"1|17"})));
        QVERIFY(!parseGroupMatches(makeTable(groupLayout, {"0|1"})));
        QVERIFY(!parseGroupMatches(makeTable("Nr_a N2, Nr_b N2", {"1|2"})));
    }

    void offersAFieldOfByesAsEight()
    {
        const Sandbox sandbox;
        const PauseOverride noSleep;
        const auto sizes = [&] {
            const std::vector<DisciplineEntry> listed = {{"BYE", "", 16, true},
                                                         {"ONE", "", 16, true},
                                                         {"OFF", "", 16, false},
                                                         {"NIL", "", 16, true},
                                                         {"BIG", "", 32, true}};
            QList<int> offered;
            for (const DisciplineEntry& entry : offeredDisciplines(listed, sandbox.exchangeFolder()))
                offered << entry.fieldSize;
            return offered;
        };
        // Records are taken in pairs. BYE has 0-1 and 2-0, a bye in each, so its 16 becomes 8; ONE
        // has the full pair 2-3 and stays at 16. NIL has no records and is offered as 8 too, while
        // BIG keeps its 32 without any. OFF is left out.
        putTable(
            sandbox.exchangeFile(drawTableFile),
            makeTable(drawLayout, {"BYE|0", "BYE|1", "BYE|2", "BYE|0", "ONE|1", "ONE|0", "ONE|2", "ONE|3"}));
        QCOMPARE(sizes(), QList({8, 16, 8, 32}));

        // Without a readable draw nothing is known about byes, so the listed sizes stand.
        putFile(sandbox.exchangeFile(drawTableFile), "");
        QCOMPARE(sizes(), QList({16, 16, 16, 32}));
    }

    void findsTheLoserWithinTheDisciplinesOwnRecords()
    {
        const DrawTable table =
            *parseDrawTable(makeTable(drawLayout, {"A|0|Ada|1", "A|0|Ada|1", "A|0|Bea|2", "A|0|Cleo|3",
                                                   "A|0|Dora|4", "A|0|Cleo|3", "B|0|Eva|5"}));
        const Draw& draw = table.discipline("A");
        // Record 2 is decided between the winners of records 1 and 3, Ada and Bea; Ada won, so Bea
        // with number 2 lost. Record 4 joins 2 and 6 in the same way. Record 6 joins 5 and 7, and
        // as A has no seventh record, Dora from record 5 is the loser.
        QCOMPARE(draw.loserOf(2).winner.number, 2);
        QCOMPARE(draw.loserOf(4).winner.number, 1);
        QCOMPARE(draw.loserOf(6).winner.number, 4);
        // The seventh record of the table is Eva's, but it belongs to B and must not show up in A.
        QVERIFY(!draw.record(7).winner.hasText());

        // Scattered records of a discipline are gathered, and no other one's are read.
        const Draw scattered = *parseDiscipline(makeTable(drawLayout, {"A|1", "B|2", "A |3", "C|4"}), "A");
        QCOMPARE(scattered.size(), 2);
        QCOMPARE(scattered.record(2).drawn.number, 3);
        QCOMPARE(scattered.record(3).drawn.number, 0);
        // The level is one more than the number of times that 2 divides the record number: 12 = 4
        // * 3 gives 3, and 64 gives 7.
        QCOMPARE(QList({recordLevel(1), recordLevel(8), recordLevel(12), recordLevel(64)}),
                 QList({1, 4, 3, 7}));
    }

    void readsTheTableOccupation()
    {
        const QString config = "Tisch_Anz N3, Mit_Schiri L1, Mit_Aufruf L1";
        // Only the first record counts; the second differs in every field to show that it is
        // ignored.
        const TableConfig twelve = *parseTableConfig(makeTable(config, {"12|T|F", "3|F|T"}));
        QCOMPARE(QList({twelve.tables, int(twelve.umpires), int(twelve.callUp)}), QList({12, 1, 0}));
        QCOMPARE(parseTableConfig(makeTable(config))->tables, 0);
        QVERIFY(!parseTableConfig(makeTable("Tisch_Anz N3, Mit_Schiri L1")));

        const auto rows = *parseTableOccupation(makeTable("Tisch N3, Na_1 C9, Na_2 C9", {"7|Ott|Uhl"}));
        // The name keeps its padding to nine characters. The umpire's column may be missing and
        // then reads as empty, whereas the second name's column is required.
        QCOMPARE(rows.at(0).table.trimmed() + rows.at(0).first + rows.at(0).umpire, "7Ott      ");
        QVERIFY(!parseTableOccupation(makeTable("Tisch N3, Na_1 C9")));
    }

    void derivesPlaces_data()
    {
        QTest::addColumn<QStringList>("records");
        QTest::addColumn<QStringList>("places");
        QTest::newRow("upper entry wins")
            << QStringList{"H|Ott|1|Ott|1|3|1", "H|Uhl|2"} << QStringList{"3. Ott 1", "4. Uhl 2"};
        QTest::newRow("namesakes") << QStringList{"H|Ott|1|Ott|2|3|1", "H|Ott|2"}
                                   << QStringList{"3. Ott 2", "4. Ott 1"};
        // The first-named players are blank here, so the opponents come from winners of other
        // records: Uhl won record 2, and Ott, known only from record 1, takes the place below.
        QTest::newRow("later round") << QStringList{"H||0|Ott|1", "H||0|Uhl|2|1|2", "H||0|Uhl|2"}
                                     << QStringList{"1. Uhl 2", "2. Ott 1"};
        // The winner's field holds a table number while the match is being played, so no place may
        // be given yet.
        QTest::newRow("running") << QStringList{"H|Ott|1|<Tisch: 4|0|3|1", "H|Uhl|2"} << QStringList();
        QTest::newRow("opponent in the next section")
            << QStringList{"H|Ott|1|Ott|1|3|1", "D|Uhl|2"} << QStringList();
        QTest::newRow("opponents outside the table") << QStringList{"H||0|Ott|1|1|8"} << QStringList();
    }

    void derivesPlaces()
    {
        QFETCH(QStringList, records);
        QTEST(placesIn(records), "places");
    }
};

QTEST_GUILESS_MAIN(OfficeTablesTest)
#include "office_tables_test.moc"

/*
 * Builds small tables from a column layout and rows split by bars, hands them to the Swiss-system
 * parsers and inspects what comes back. A result tests false when a needed column is missing.
 */
#include "exchange/swiss_tables.h"
#include "support/tables.h"

#include <QTest>

using namespace exchange;
using namespace support;

class SwissTablesTest : public QObject {
    Q_OBJECT

private slots:
    void readsParticipantsAndTheRoundsThatTheTableHas()
    {
        dbase::Table table =
            makeTable("Lfd_Nr N3, Name C9, Verein C9, AK C9, P_plus N2, P_minus N2, S_dif N3, "
                      "B_Dif N4, Bilanz C5, BHZ N3, fBHZ N4, ru_01 N3, Pp01 N2, Sd02 N3",
                      {"7|Ada |TTC|U18|1|0|2|9| 1:0|3|4|8|1|-2", "8|Bea|TTC|U18", "9|Cleo"});
        // Records count from 0, so this deletes Bea. Cleo then comes second in the result but
        // keeps record 2, the place in the table.
        table.markDeleted(1);
        const auto participants = parseParticipants(table);
        QCOMPARE(participants->size(), size_t(2));
        const SwissParticipant& ada = participants->front();
        QCOMPARE(ada.name, "Ada");
        // The name loses its trailing blank, but the age class keeps its column's nine characters:
        // three letters and six blanks.
        QCOMPARE(ada.ageClass, "U18      ");
        QCOMPARE(ada.stored, (SwissTotals{1, 0, 2, 9, " 1:0", 3, 4}));
        QCOMPARE(ada.rounds.size(), size_t(2));
        QCOMPARE(ada.rounds[0].opponent, 8);
        QCOMPARE(ada.rounds[1].sets, -2);
        QCOMPARE(participants->back().record, 2);

        const auto missing = parseParticipants(makeTable("Lfd_Nr N3, Name C9"));
        QVERIFY(!missing);
        QVERIFY(missing.failure().reason.contains("Verein"));
    }

    void readsEveryGameOfARound()
    {
        const QString layout = "Runde N2, Spiel N3, Nr_a N3, Name_a C9, Nr_b N3, Name_b C9, Sätze N2";
        dbase::Table table = makeTable(layout, {"2|1|1|Ada|2|Bea|31", "2|0|3|Cleo|0|Freilos|0"});
        // Unlike a deleted participant, a game marked deleted is still read, so both rows count.
        table.markDeleted(0);
        const auto games = parseRoundTable(table);
        QCOMPARE(games->size(), size_t(2));
        QCOMPARE(games->front().sets, 31);
        QVERIFY(games->back().isBye());
        QVERIFY(!parseRoundTable(makeTable("Runde N2, Nr_a N3, Name_a C9, Nr_b N3, Name_b C9, Sätze N2")));
    }

    void takesAClassOnlyWhenTheListNamesItOnce()
    {
        const std::vector<AgeClassEntry> list = {{"U18", 8, 2}, {"Sen", 4, 1}, {"Sen", 6, 1}};
        QCOMPARE(uniqueAgeClass(list, "U18")->participants, 8);
        // Sen is listed twice, so neither entry is taken.
        QVERIFY(!uniqueAgeClass(list, "Sen"));
        QVERIFY(!uniqueAgeClass(list, "U15"));
    }
};

QTEST_APPLESS_MAIN(SwissTablesTest)
#include "swiss_tables_test.moc"

#include "standings/auswertung.h"
#include "standings/sorted_table.h"
#include "support/groups.h"
#include "support/tables.h"

#include <QTest>

using namespace standings;
using namespace support;

namespace {

Standings evaluate(const QString& matches)
{
    return auswertung(*exchange::parseGroupMatches(groupTable(matches)));
}

// Everybody beats the next two in the ring 3:1.
const QString ringOfFive =
    "AB 3:1 +1, AC 3:1, BC 3:1, BD 3:1, CD 3:1, CE 3:1, DE 3:1 +9, DA 3:1, EA 3:1, EB 3:1 +4";

// A to D end on 3:2 matches and +3 sets. Among them C and D win twice, by +3 and +1 sets, and A and
// B once, by -1 and -3; the outsiders E and F make up the difference.
const QString fourLevel = "CA 3:1, CB 3:0, DC 3:1, DB 3:1, AD 3:0, BA 3:1, "
                          "CE 3:2, FC 3:2, DE 3:0, FD 3:2, AE 3:1, AF 3:1, BE 3:0, BF 3:0";

// A beat B 3:0, B beat C 3:1, C beat A 3:2: the mini set differences are 2, -1 and -1, and of the
// level pair B beat C. D and E level the three on the overall keys.
const QString circleWithALatePair = "AB 3:0, BC 3:1, CA 3:2, AD 3:2, EA 3:0, BD 3:1, EB 3:2, CD 3:1, EC 3:2";

// C beat A and B; A and B have not met, so both have no win among the three.
const QString levelPairOnWins =
    "CA 3:0, CB 3:2, DC 3:1, EC 3:1, AD 3:0, AE 3:2, FA 3:2, BD 3:2, BE 3:2, FB 3:2";

} // namespace

class AuswertungTest : public QObject {
    Q_OBJECT

private slots:
    void ranks_data()
    {
        QTest::addColumn<QString>("matches");
        QTest::addColumn<QString>("order"); // each player with his "d V" mark

        QTest::newRow("no matches") << ""
                                    << "";
        QTest::newRow("nothing played") << "CD, AB"
                                        << "A B C D";
        QTest::newRow("wins before sets") << "BC 3:2, BD 3:2, AC 3:0"
                                          << "B A D C";
        QTest::newRow("fewer defeats before sets") << "AC 3:0, DA 3:2, BC 3:2, DC 3:0"
                                                   << "D B A C";
        QTest::newRow("sets before the own match") << "AB 3:2, BC 3:0, CA 3:2"
                                                   << "B A C";
        QTest::newRow("withdrawn player") << "AB 3:0 locked, AC 3:0 locked, CB 3:1"
                                          << "C B";
        QTest::newRow("two") << "BA 3:1, AC 3:1, DB 3:1"
                             << "D B2 A-2 C";
        QTest::newRow("two who have not met") << "BC 3:1, AD 3:1, AB"
                                              << "A0 B0 C0 D0";
        QTest::newRow("level circle, running") << "AB 3:1 +2, BC 3:1 +9, CA 3:1 +3, AD"
                                               << "A0 B0 C0 D";
        QTest::newRow("level circle, complete") << "AB 3:1 +2, BC 3:1 +9, CA 3:1 +3, AD locked"
                                                << "BB AB CB";
        QTest::newRow("circle with a level pair")
            << "CB 3:0, BA 3:1, AC 3:2, DC 3:0, EC 3:1, DB 3:2, EB 3:2, DA 3:2, EA 3:2, CF 3:2, BF 3:2, AF 3:2"
            << "D E C2 B2 A-2 F";
        QTest::newRow("circle with a level pair after the first") << circleWithALatePair << "E A2 B2 C-2 D";
        QTest::newRow("circle of different sums")
            << "CB 3:0, BA 3:0, AC 3:2, CD 3:2, BD 3:1, AD 3:0, EC 3:1, EB 3:2, EA 3:2, CF 3:1, BF 3:1, AF 3:0"
            << "E C2 B0 A-2 D F";
        QTest::newRow("three, a level pair on wins") << levelPairOnWins << "F C2 B0 A0 E D";
        QTest::newRow("three, different wins")
            << "CB 3:2, CA 3:2, BA 3:2, DC 3:2, EC 3:2, BD 3:2, FB 3:2, AD 3:2, AE 3:2"
            << "C2 B1 A0 F E D";
        QTest::newRow("four, complete") << fourLevel << "C3 D1 A-1 B-3 F E";
        QTest::newRow("four, running") << fourLevel + ", EF"
                                       << "A B C D F E";
        QTest::newRow("five, complete") << ringOfFive << "DB AB CB BB EB";
        QTest::newRow("five, running") << ringOfFive + ", AF"
                                       << "A B C D E F";
        QTest::newRow("six") << "AB 3:0 +9, BC 3:0, CD 3:0, DE 3:0, EF 3:0, FA 3:0 +20"
                             << "A B C D E F";
    }

    void ranks()
    {
        QFETCH(QString, matches);
        QStringList order;
        for (const Standing& standing : evaluate(matches))
            order << standing.player.name.trimmed().right(1) + standing.direct.mark;
        QTEST(order.join(' '), "order");
    }

    void writesTheSortedTable()
    {
        const Standings standings = evaluate("AB 3:1 +2, BC 3:1 +9, CA 3:1 +3, ED 3:0, GF 3:0");
        const dbase::Table table = sortedTable(standings, PlayerDetail::District);
        QCOMPARE(layoutOf(table),
                 "LfdNr N2, Name0 C20, Punkte N3, Pkte_M N3, Saetze N3, Saetze_M N3, SDif N4, "
                 "dVergl C2, Platz C2, Verein C14, Bezirk C5, Pkte_Dif N3, dV_K N2, p_1 N3, s_1 N3, "
                 "s_2 N3, s_d N3, dV_zus N2, p_2 N2, p_d N2, ball N4");
        QCOMPARE(recordsOf(table)[2], "2|Name B|1|1|4|4|0|1|3|Verein B|Bez B|0|8|1|0|0|0|0|0|0|7");
        QCOMPARE(recordsOf(table, {"LfdNr", "dV_K"}).join(' '), "5|7 7|7 2|8 1|8 3|8 4|9 6|9");
        QCOMPARE(recordsOf(sortedTable(standings, PlayerDetail::InternalNumber), {"InterneNr"})[0], "Nr E");

        // The third of a circle, or of a run in which two are level on wins, has no deciding figure.
        const QStringList keys = {"LfdNr", "p_1", "s_d", "dVergl"};
        QCOMPARE(
            recordsOf(sortedTable(evaluate(circleWithALatePair), PlayerDetail::District), keys).join(' '),
            "5|0|0| 1|2|0| 2|-1|2|2 3|-1|-2|-2 4|0|0|");
        QCOMPARE(recordsOf(sortedTable(evaluate(levelPairOnWins), PlayerDetail::District), keys).join(' '),
                 "6|0|0| 3|2|0| 2|0|-1|0 1|0|-3|0 5|0|0| 4|0|0|");
    }
};

QTEST_GUILESS_MAIN(AuswertungTest)
#include "auswertung_test.moc"

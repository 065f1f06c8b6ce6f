/*
 * Plays simulated tournaments from a plan and a seed and checks that the tables they produce agree
 * with one another. Helpers read records by field name and work out from a record's position who
 * met in a match and who lost it, so the winners in the tables are checked against the tree
 * itself. Tests of the sample plan share one played tournament per stage, while the others build
 * their own from a small plan. playNext plays one result and names the files it changed; playTo
 * runs on to a stage, where 1 is the end.
 */
#include "dbase/format.h"
#include "office/tournament.h"
#include "support/sandbox.h"
#include "support/tables.h"

#include <QFileInfo>
#include <QTest>

#include <set>

using namespace office;
using dbase::Table;
using support::recordsOf;

namespace {

/// A record whose fields are read by name.
struct Row {
    // Not owned: the table has to outlive the row.
    const Table* table;
    int index;

    QString text(const QString& field) const { return (*table)[index].trimmed(table->column(field)); }
    int number(const QString& field) const { return (*table)[index].number(table->column(field)); }
};

// An empty filter matches every record, and an empty value in the filter selects records whose
// field is blank. The index in a row is the record's place in the table, also after filtering.
QList<Row> rowsOf(const Table& table, const QMap<QString, QString>& filter = {})
{
    QList<Row> rows;
    for (int index = 0; index < table.size(); ++index) {
        const Row row{&table, index};
        if (std::ranges::all_of(filter.keys(),
                                [&](const QString& key) { return row.text(key) == filter[key]; }))
            rows << row;
    }
    return rows;
}

const Table& sampleTable(const QString& file, double stage)
{
    // The tournament for a stage is played once and kept for the whole run. std::map does not move
    // its entries when others are added, so a reference handed out earlier stays valid.
    static std::map<double, Files> stages;
    if (!stages.contains(stage)) {
        Tournament tournament(samplePlan(), 1);
        tournament.playTo(stage);
        stages[stage] = tournament.files();
    }
    return stages[stage].at(file);
}

/// "R1-3 S2" stands for R1, R2, R3 and S2.
QStringList labelsIn(const QString& ranges)
{
    // R1-3 keeps its letter and counts from 1 to 3; S2 splits into one part, which is both first
    // and last. Exactly one space must part the ranges, since an empty part has no first letter.
    QStringList labels;
    for (const QString& range : ranges.split(' ')) {
        const QStringList ends = range.mid(1).split('-');
        for (int number = ends.first().toInt(); number <= ends.last().toInt(); ++number)
            labels << range.front() + QString::number(number);
    }
    // Text order, R10 before R2, as the keys of a QMap come.
    labels.sort();
    return labels;
}

/// The player's number on every slot that a section uses.
QMap<QString, int> slotsOf(const QList<Row>& section)
{
    // FD1 is the slot of the record's own player, FD2 the slot its winner moves on to. A label
    // that occurs twice keeps the later number.
    QMap<QString, int> numbers;
    for (const Row& row : section) {
        numbers[row.text("FD1")] = row.number("Lfd_Nr");
        numbers[row.text("FD2")] = row.number("G_Nr1");
    }
    // Records that name no slot have gathered under the empty key.
    numbers.removeIf([](auto slot) { return slot.key().isEmpty() || slot.value() == -99; });
    return numbers;
}

/// The numbers of the two who meet in the match of a record, in a slot table or in the draw table.
std::set<int> opponentsIn(const QList<Row>& rows, int index)
{
    // The records form a tree by position: level 1 stands at 0, 2, 4, level 2 at 1, 5, 9, level 3
    // at 3, 11. A level 1 match is between its own record and the next. The level must be at least
    // 1.
    const int level = rows[index].number("Mal");
    if (level == 1)
        return {rows[index].number("Lfd_Nr"), rows[index + 1].number("Lfd_Nr")};
    // The two feeding matches lie equally far on either side. At index 3 with level 3 the reach is
    // 2, so the winners of records 1 and 5 meet.
    const int reach = 1 << (level - 2);
    return {rows[index - reach].number("G_Nr1"), rows[index + reach].number("G_Nr1")};
}

int loserIn(const QList<Row>& rows, int index)
{
    // Striking out the winner leaves the loser: {0, 7} won by 7 gives 0, a bye. The answer is -1
    // if the winner is not one of the two, or if both numbers are equal and the set holds just
    // one.
    std::set<int> opponents = opponentsIn(rows, index);
    return opponents.erase(rows[index].number("G_Nr1")) == 1 && !opponents.empty() ? *opponents.begin() : -1;
}

} // namespace

class TournamentTest : public QObject {
    Q_OBJECT

private slots:
    void aSeedGivesTheSameTablesHoweverTheyAreReached()
    {
        const Plan plan{.groups = {{"01", 5}},
                        .roundsOf8 = {{"Herren", "Herren"}},
                        .disciplines = {{"E_A", "Einzel", 11}},
                        .swissClasses = {{"Hobby", 7, 3}}};
        Tournament stepwise(plan, 7);
        int results = 0;
        for (; !stepwise.isOver(); ++results)
            QVERIFY(!stepwise.playNext().isEmpty());
        // 10 matches among 5 in the group; 12 in each of two fields of 8, where three rounds of 4
        // settle all places; 10 in the knockout, as 11 entrants need 10 losers; 3 in each of 3
        // Swiss rounds, since one of 7 sits out. That makes 53.
        QCOMPARE(results, 10 + 2 * 12 + 10 + 3 * 3);

        Tournament atOnce(plan, 7);
        atOnce.playTo(1);
        QVERIFY(atOnce.playNext().isEmpty());
        for (const auto& [file, table] : stepwise.files())
            QCOMPARE(dbase::serialize(atOnce.table(file)), dbase::serialize(table));

        // A tournament that ignored its seed would pass the comparison above, but not this one.
        Tournament other(plan, 8);
        other.playTo(1);
        QVERIFY(recordsOf(other.table("Ext_01.dbf")) != recordsOf(atOnce.table("Ext_01.dbf")));
    }

    void aResultRewritesOnlyItsOwnFiles()
    {
        const support::Sandbox sandbox;
        // Group 01 has two players and so a single match, which leaves nothing for a second
        // playNext. In the file names of the class the slash becomes an underscore and the
        // apostrophe stays.
        Tournament tournament({.groups = {{"01", 2}, {"02", 4}}, .swissClasses = {{"Se'in/Sen", 4, 2}}}, 1);
        QVERIFY(tournament.write(sandbox.exchangeFolder()));
        const QString file = sandbox.exchangeFile("Ext_01.dbf");
        const QDateTime drawn = QFileInfo(file).lastModified();

        const QStringList changed = tournament.playNext("01");
        QCOMPARE(changed, QStringList{"Ext_01.dbf"});
        QVERIFY(tournament.write(sandbox.exchangeFolder(), changed));
        QVERIFY(recordsOf(support::tableAt(file), {"Sätze"}).value(0).toInt() > 0);
        QVERIFY(QFileInfo(file).lastModified() > drawn);
        QVERIFY(tournament.playNext("01").isEmpty());

        QCOMPARE(tournament.playNext("Se'in/Sen"),
                 QStringList({"CH-TURNIER/Ext_CH_Se'in_Sen.dbf", "CH-TURNIER/Ext_Se'in_Sen_ru01.dbf",
                              "CH-TURNIER/Ext_ch_Ak_Ausw.dbf"}));
        // The path leads below a regular file, where no folder can exist, so the write must report
        // failure.
        QVERIFY(!tournament.write(file + "/no folder"));
    }

    void inAGroupAllMeetOnceAndTheScoresAgree()
    {
        for (const Row& group : rowsOf(sampleTable("ext_tt_Ausw.dbf", 1))) {
            const QList<Row> matches = rowsOf(sampleTable("Ext_" + group.text("Gruppe") + ".dbf", 1));
            // A set of two ignores who is a and who is b. As many pairs as matches, and n(n-1)/2
            // matches for n players, 6 for 4, mean that all met exactly once.
            std::set<std::set<int>> pairs;
            for (const Row& match : matches) {
                const std::set<int> pair{match.number("Nr_a"), match.number("Nr_b")};
                pairs.insert(pair);
                // In the sample, player 3 of group 05 is locked: his matches carry T and have no
                // sets.
                const bool locked = group.text("Gruppe") == "05" && pair.contains(3);
                QCOMPARE(match.text("Sperr"), locked ? "T" : "F");
                int setsA = 0;
                int setsB = 0;
                for (int set = 1; !match.text(QString("Satz_%1").arg(set)).isEmpty(); ++set) {
                    // Reading the field trims it, so 9:11 has lost its leading blank. Padded to
                    // five characters it has two for each side again.
                    const QString balls = match.text(QString("Satz_%1").arg(set)).rightJustified(5);
                    const int a = balls.left(2).toInt();
                    const int b = balls.right(2).toInt();
                    // The winner has 11, or two more than the loser: 11:7 gives max(11, 9) = 11,
                    // and 13:11 gives max(11, 13) = 13.
                    QCOMPARE(std::max(a, b), std::max(11, std::min(a, b) + 2));
                    ++(a > b ? setsA : setsB);
                }
                QCOMPARE(std::max(setsA, setsB), locked ? 0 : 3);
                // Both counts share one number: 3:1 is 31 and 1:3 is 13.
                QCOMPARE(match.number("Sätze"), 10 * setsA + setsB);
                QCOMPARE(match.number("Satz_Diff"), match.number("Satz_a") - match.number("Satz_b"));
                QCOMPARE(match.number("Punkt_a"), int(setsA == 3));
                QCOMPARE(match.number("Punkt_b"), int(setsB == 3));
            }
            const int size = group.number("Gr_Sys");
            QCOMPARE(int(matches.size()), size * (size - 1) / 2);
            QCOMPARE(std::ssize(pairs), matches.size());
        }
    }

    void aDisciplineIsPlayedToItsEnd_data()
    {
        // field is the number of records, 16 even for 5 entrants. fullPairs counts the level 1
        // matches without a bye: 27 entrants in 32 leave 5 byes among 16 pairs, hence 11.
        QTest::addColumn<int>("entrants");
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("fullPairs");
        QTest::newRow("field of 8 with byes") << 5 << 16 << 0;
        QTest::newRow("field of 8") << 8 << 16 << 0;
        QTest::newRow("just a field of 16") << 9 << 16 << 1;
        QTest::newRow("32") << 27 << 32 << 11;
        QTest::newRow("64") << 64 << 64 << 32;
    }

    void aDisciplineIsPlayedToItsEnd()
    {
        QFETCH(int, entrants);
        QFETCH(int, field);
        QFETCH(int, fullPairs);
        const DisciplinePlan doubles{
            .code = "D_A", .entrants = entrants, .doubles = true, .thirdPlaceMatch = true};
        Tournament tournament({.disciplines = {doubles}}, 3);
        tournament.playTo(1);
        const QList<Row> draw = rowsOf(tournament.files().at("_Ext_Zeit.dbf"));
        QCOMPARE(draw.size(), field);

        int pairs = 0;
        // The last record is left out: it holds the match for third place and is no part of the
        // tree.
        for (int index = 0; index < field - 1; ++index) {
            const std::set<int> opponents = opponentsIn(draw, index);
            QVERIFY(opponents.contains(draw[index].number("G_Nr1")));
            // A match has no result exactly when one side is 0, a bye.
            QCOMPARE(draw[index].text("Ergebnis").isEmpty(), opponents.contains(0));
            pairs += index % 2 == 0 && !opponents.contains(0);
        }
        QCOMPARE(pairs, fullPairs);
        QVERIFY(draw[field / 2 - 1].number("G_Nr2") > 0);
        // The semifinals stand at 3 and 11 of 16, around the final at 7. The winner of the last
        // record must be one of their losers.
        const std::set<int> losers{loserIn(draw, field / 4 - 1), loserIn(draw, 3 * field / 4 - 1)};
        QVERIFY(losers.contains(draw.last().number("G_Nr1")));
        QCOMPARE(draw.last().text("r1"), "*");
        QCOMPARE(recordsOf(tournament.table("_Ext_ko_Tisch.dbf"), {"Na_1"}).join(""), "");
    }

    void theSampleHasEventsAtEveryStage()
    {
        const Table& draw = sampleTable("_Ext_Zeit.dbf", sampleStage);
        QCOMPARE(rowsOf(draw, {{"Disz", "E_A"}, {"Mal", "3"}, {"Gew", ""}}).size(), 8);
        QCOMPARE(rowsOf(draw, {{"Disz", "E_D"}, {"Gew", ""}}).size(), 0);
        QCOMPARE(rowsOf(draw, {{"Disz", "E_H"}, {"Gew", ""}}).size(), 16);

        const QList<Row> tables = rowsOf(sampleTable("_Ext_ko_Tisch.dbf", sampleStage));
        // Read without a filter, so that a row's index is also its place in this list, as the
        // lookup of the neighbour needs.
        const QList<Row> records = rowsOf(draw);
        std::set<int> taken;
        for (const Row& match : records) {
            if (match.text("T_1").isEmpty() || match.number("Mal") != 2)
                continue;
            // insert reports false for a number already there, so no table may be given to two of
            // these matches.
            QVERIFY(taken.insert(match.number("T_1")).second);
            // The record before a level 2 match is the level 1 match that supplies its first
            // opponent, whose name must stand on the table. Table numbers start at 1, records at
            // 0.
            const Row& first = records[match.index - 1];
            QCOMPARE(first.text("Farb2"), "r+");
            QCOMPARE(tables[match.number("T_1") - 1].text("Na_1"), first.text("Gew"));
        }
        // Without a single table in use the loop would have checked nothing.
        QVERIFY(!taken.empty());
        for (const char* file : {"Ext_Top48_KO.dbf", "Ext_Top24_KO.dbf", "Ext_Top24a_KO.dbf",
                                 "Ext_KO_Haupt_Trost.dbf", "Ext_KO_Hpt8_Tro8.dbf"})
            QVERIFY2(recordsOf(sampleTable(file, sampleStage), {"Gew"}).join("").contains("<Tisch:"), file);
    }

    void aFinalRoundGivesEveryPlayerOnePlace_data()
    {
        // records and players count for one section. labels lists the slots in use; drop names two
        // of them: the loser of the match whose winner goes to the first must stand on the second.
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("sections");
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("players");
        QTest::addColumn<QString>("labels");
        QTest::addColumn<QString>("drop");
        const QString places = " P1-3 P5-7 P9-11 P13-15 P25-31 P33-39";
        const QString morePlaces = places + " P17-19 P21-23 P41-47";
        const QString partB = "S1-4 S6 S8 S10 S12-20 S22 S24 S26 S28-31";
        const QString ofSixteen = "R1-31 S2 S4 S6 S8 S10 S12 S14 S16 S18 S20 S22 S24 S26 S28 S30" + places;
        QTest::newRow("Top 48")
            << "Ext_Top48_KO.dbf" << 4 << 80 << 24
            << "R1-15 F1-4 F6 F8 F12 F16 F20 F24 F26 F28-36 F38 F40 F44 F48 F52 F56 F58 F60-63 " + partB
                   + morePlaces
            << "S4 F52";
        QTest::newRow("Top 24 A") << "Ext_Top24a_KO.dbf" << 2 << 64 << 24
                                  << "R1-15 " + partB + ' ' + QString(partB).replace('S', 'F') + morePlaces
                                  << "S30 F6";
        QTest::newRow("Top 24 B") << "Ext_Top24_KO.dbf" << 2 << 48 << 16 << ofSixteen << "R10 S10";
        QTest::newRow("16 and 16") << "Ext_KO_Haupt_Trost.dbf" << 4 << 48 << 16 << ofSixteen << "P30 P11";
        QTest::newRow("8 and 8") << "Ext_KO_Hpt8_Tro8.dbf" << 4 << 16 << 8 << "R1-15 P1-3 P5-7 P9-15"
                                 << "P14 P7";
    }

    void aFinalRoundGivesEveryPlayerOnePlace()
    {
        QFETCH(QString, file);
        QFETCH(int, sections);
        QFETCH(int, records);
        QFETCH(int, players);
        QFETCH(QString, labels);
        QFETCH(QString, drop);
        const QList<Row> all = rowsOf(sampleTable(file, 1));
        QCOMPARE(all.size(), sections * records);

        for (int first = 0; first < all.size(); first += records) {
            const QList<Row> section = all.mid(first, records);
            const QMap<QString, int> numbers = slotsOf(section);
            // Both lists are sorted as text, so a missing slot fails as well as a surplus one.
            QCOMPARE(numbers.keys(), labelsIn(labels));
            std::set<int> places;
            std::set<int> placed;
            for (int index = 0; index < records; ++index) {
                const Row& row = section[index];
                if (row.text("FD2") == drop.section(' ', 0, 0))
                    QCOMPARE(numbers[drop.section(' ', 1)], loserIn(section, index));
                // A match with P_Nr 0 decides no place.
                if (row.number("P_Nr") == 0)
                    continue;
                QCOMPARE(row.number("Skp"), 1 << (row.number("Mal") - 1));
                // A match for place 5 gives 5 to its winner and 6 to its loser.
                places.insert({row.number("P_Nr"), row.number("P_Nr") + 1});
                placed.insert({row.number("G_Nr1"), loserIn(section, index)});
            }
            // 24 different places with 24 as the highest leave no gap, and as many different
            // players must hold them.
            QCOMPARE(std::ssize(places), players);
            QCOMPARE(*places.rbegin(), players);
            QCOMPARE(std::ssize(placed), players);
            // Rules out 0, a bye, as well as the -1 of loserIn.
            QVERIFY(*placed.begin() > 0);
        }
    }

    void swissPlayersMeetNobodyTwice_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("rounds");
        QTest::newRow("with byes") << 15 << 5;
        QTest::newRow("largest") << 256 << 12;
    }

    void swissPlayersMeetNobodyTwice()
    {
        QFETCH(int, players);
        QFETCH(int, rounds);
        Tournament tournament({.swissClasses = {{"Hobby", players, rounds}}}, 1);
        tournament.playTo(1);
        QCOMPARE(recordsOf(tournament.table("CH-TURNIER/Ext_ch_Ak_Ausw.dbf")),
                 QStringList{QString("Hobby|%1|%2").arg(players).arg(rounds)});

        const QList<Row> participants = rowsOf(tournament.files().at("CH-TURNIER/Ext_CH_Hobby.dbf"));
        std::set<std::set<int>> pairs;
        for (int round = 1; round <= rounds; ++round) {
            const QString digits = QString::number(round).rightJustified(2, '0');
            const QList<Row> games =
                rowsOf(tournament.files().at("CH-TURNIER/Ext_Hobby_ru" + digits + ".dbf"));
            // An odd number of players needs one more record for the one who sits out: 15 give 8.
            QCOMPARE(games.size(), (players + 1) / 2);
            for (const Row& game : games) {
                // insert fails on a pair from an earlier round, whichever side each of them was on
                // then.
                QVERIFY(pairs.insert({game.number("Nr_a"), game.number("Nr_b")}).second);
                const Row& a = participants[game.number("Nr_a") - 1];
                const int sets = game.number("Sätze");
                QCOMPARE(a.number("ru_" + digits), game.number("Nr_b"));
                // 31 splits into 3 and 1, a difference of 2; 13 gives -2.
                QCOMPARE(a.number("Sd" + digits), sets / 10 - sets % 10);
                // From 30 up, a has won three sets. A record whose Spiel is 0 gives him the point
                // too.
                QCOMPARE(a.number("Pp" + digits), int(sets >= 30 || game.number("Spiel") == 0));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TournamentTest)
#include "tournament_test.moc"

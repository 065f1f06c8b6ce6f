/*
 * Checks how knockoutPlaces works out the places of a draw, and how those places then take long
 * names and keep their ticks. Small in-memory tables go through parseParticipants and
 * parseDrawTable, and the results are handed to knockoutPlaces with a list of disciplines. The
 * resulting WinnersList is compared directly or passed to addLongNames or carryTicks, which change
 * it in place. Places are addressed by index: the winner, the finalist, then the two semi-final
 * losers.
 */
#include "support/tables.h"
#include "winners/knockout_places.h"

#include <QTest>

using namespace winners;
using support::makeTable;

using Winners = QMap<int, QString>;

namespace {

// Participant n is "Name n" with the first name "Vor n" of "Verein n".
Participants participants(int count, bool withClubs = true)
{
    dbase::Table table = withClubs ? makeTable("Lfd_Nr N3, Name C14, Vorname C10, Verein C20, InternalNr C13")
                                   : makeTable("Lfd_Nr N3, Name C14, Vorname C10");
    for (int number = 1; number <= count; ++number) {
        const int index =
            table.append({number, QString("Name %1").arg(number), QString("Vor %1").arg(number)});
        table.set(index, u"Verein", QString("Verein %1").arg(number));
        table.set(index, u"InternalNr", QString("I%1").arg(number));
    }
    // The parser's result is dereferenced at once, so the columns above have to remain a set that
    // parseParticipants accepts.
    return *parseParticipants(table);
}

/// A field of 16 of discipline "HE". `winners` gives, per record, its winner's number, "n/m" for a
/// pair; the winner's text is "W" and the number.
exchange::DrawTable draw(const QMap<int, QString>& winners, int size = 16)
{
    dbase::Table table = makeTable(
        "Disz C3, Setz_Nr N2, Spi C20, Lfd_Nr N3, Mal N1, Gew C20, G_Nr1 N3, G_Nr2 N3, Ergebnis C10");
    for (int k = 1; k <= size; ++k) {
        // An undecided record yields an empty text, whose sections toInt() turns into 0. "5/6"
        // becomes Gew "W5", G_Nr1 5 and G_Nr2 6, while a plain "5" leaves G_Nr2 at 0.
        const QString winner = winners.value(k);
        table.append({"HE", k, QString("S%1").arg(k), k, 1,
                      winner.isEmpty() ? "" : "W" + winner.section('/', 0, 0),
                      winner.section('/', 0, 0).toInt(), winner.section('/', 1, 1).toInt(), ""});
    }
    return *exchange::parseDrawTable(table);
}

std::vector<exchange::DisciplineEntry> heOnly(bool doubles = false)
{
    return {{"HE", "Herren Einzel    ", 16, true, doubles}};
}

// Open places take part in the join as empty texts, so the commas show who stands where: four open
// places give ", , , ".
QString shownNames(const DisciplinePlaces& discipline)
{
    QStringList names;
    for (const Place& place : discipline.places)
        names << place.player.shownName
                     + (place.partner.shownName.isEmpty() ? "" : " + " + place.partner.shownName);
    return names.join(", ");
}

} // namespace

class KnockoutPlacesTest : public QObject {
    Q_OBJECT

private slots:
    // A semi-final loser is the quarter-final winner who did not win the semi-final: with record 2
    // won by 1 and records 6 and 4 won by 5, it is 1. Record 16 decides third place; while it is
    // open, the upper half's loser stands first.
    void places_data()
    {
        QTest::addColumn<Winners>("winners");
        QTest::addColumn<QString>("places");

        // Semi-finals are records 4 and 12, quarter-finals 2, 6, 10 and 14, the final 8.
        const QMap<int, QString> semis{{2, "1"}, {6, "5"}, {4, "5"}, {10, "9"}, {14, "13"}, {12, "13"}};
        QTest::newRow("nothing decided") << QMap<int, QString>{} << ", , , ";
        QTest::newRow("semi-finals decided") << semis << ", , Name 1 Vor 1, Name 9 Vor 9";
        QTest::newRow("only the upper semi-final")
            << QMap<int, QString>{{2, "1"}, {6, "5"}, {4, "5"}} << ", , Name 1 Vor 1, ";
        QMap<int, QString> upperChampion = semis;
        // With record 8 won by 5, the finalist is 13, the winner of the other semi-final.
        upperChampion[8] = "5";
        QTest::newRow("upper half wins")
            << upperChampion << "Name 5 Vor 5, Name 13 Vor 13, Name 1 Vor 1, Name 9 Vor 9";
        QMap<int, QString> lowerChampion = semis;
        lowerChampion[8] = "13";
        QTest::newRow("lower half wins")
            << lowerChampion << "Name 13 Vor 13, Name 5 Vor 5, Name 1 Vor 1, Name 9 Vor 9";
        QMap<int, QString> lowerThird = upperChampion;
        // 9 wins the match for third place against 1, so the two semi-final losers change places.
        lowerThird[16] = "9";
        QTest::newRow("third place to the lower half")
            << lowerThird << "Name 5 Vor 5, Name 13 Vor 13, Name 9 Vor 9, Name 1 Vor 1";
        QMap<int, QString> upperThird = upperChampion;
        // Gives the same order as an open record 16, which shows that the losers are swapped only
        // when the lower half wins.
        upperThird[16] = "1";
        QTest::newRow("third place to the upper half")
            << upperThird << "Name 5 Vor 5, Name 13 Vor 13, Name 1 Vor 1, Name 9 Vor 9";
        QMap<int, QString> quarterOpen = semis;
        // Record 12 still names 13 as its winner, but without record 10 the opponent is unknown
        // and the fourth place stays empty.
        quarterOpen.remove(10);
        QTest::newRow("quarter-final winner unknown") << quarterOpen << ", , Name 1 Vor 1, ";
        // Number 77 is beyond the 16 participants, yet the loser of record 4 is still found to be
        // 1.
        QTest::newRow("winner not a participant")
            << QMap<int, QString>{{2, "1"}, {6, "77"}, {4, "77"}} << ", , Name 1 Vor 1, ";
        // Here the loser is the unknown number, so the text "W77" from record 2 takes the place of
        // the name.
        QTest::newRow("loser not a participant")
            << QMap<int, QString>{{2, "77"}, {6, "5"}, {4, "5"}} << ", , W77, ";
        // The entry from heOnly() is not marked as doubles, so the partner comes from the second
        // number of the draw record.
        QTest::newRow("pairs") << QMap<int, QString>{{2, "1/2"}, {6, "5/6"}, {4, "5/6"}}
                               << ", , Name 1 Vor 1 + Name 2 Vor 2, ";
    }

    void places()
    {
        // QFETCH is a macro, and the comma in QMap<int, QString> would split its argument; the
        // alias Winners avoids that.
        QFETCH(Winners, winners);
        QFETCH(QString, places);
        const WinnersList list = knockoutPlaces(heOnly(), draw(winners), participants(16));
        // A failing QCOMPARE leaves the slot, so list[0] below is reached only when the entry
        // exists.
        QCOMPARE(list.size(), size_t(1));
        QCOMPARE(shownNames(list[0]), places);
    }

    // The text from the draw fills the surname while the club stays empty, and such a place still
    // counts for hasPlaces().
    void knowsWhoIsMissingByTheBracketText()
    {
        const WinnersList list =
            knockoutPlaces(heOnly(), draw({{2, "77"}, {6, "5"}, {4, "5"}}), participants(16));
        const Person& missing = list[0].places[2].player;
        QCOMPARE(missing.surname, "W77");
        QCOMPARE(missing.club, "");
        QVERIFY(list[0].hasPlaces());
    }

    void listsEveryCaptionedDiscipline()
    {
        // Four entries give three disciplines: XX has a blank title and is dropped, so JE ends up
        // at index 2. HE gets places although its fourth field is false.
        const std::vector<exchange::DisciplineEntry> disciplines{
            {"HE", "Herren Einzel    ", 16, false, false},
            {"XX", "                 ", 16, true, false},
            {"DD", "Damen Doppel     ", 0, true, true},
            {"JE", "Jugend           ", 8, true, false}};
        const WinnersList list =
            knockoutPlaces(disciplines, draw({{8, "1"}, {4, "1"}, {12, "9"}}), participants(16));
        QCOMPARE(list.size(), size_t(3));
        QCOMPARE(list[0].places[0].player.shownName, "Name 1 Vor 1");
        QCOMPARE(list[1].code, "DD");
        QVERIFY(list[1].doubles);
        QVERIFY(!list[1].hasPlaces());
        QVERIFY(!list[2].hasPlaces()); // drawn, but not in the draw table
    }

    // Participants read without the Verein and InternalNr columns take no long names: the call
    // returns false and the shown name stays as it was.
    void withoutClubsThereAreNoLongNames()
    {
        const Participants old = participants(16, false);
        WinnersList list = knockoutPlaces(heOnly(), draw({{8, "1"}, {4, "1"}, {12, "9"}}), old);
        QCOMPARE(list[0].places[0].player.club, "");
        QVERIFY(!addLongNames(list, {{"", "Lang", "Vor", "Klub"}}));
        QCOMPARE(list[0].places[0].player.shownName, "Name 1 Vor 1");
    }

    void longNames()
    {
        WinnersList list =
            knockoutPlaces(heOnly(), draw({{2, "1/2"}, {6, "5/6"}, {4, "5/6"}}), participants(16));
        const QString veryLong(45, 'x');
        // The blanks after the number do not prevent the match. The result is false although the
        // partner's name changes, so it does not tell whether an entry was applied.
        QVERIFY(!addLongNames(list, {{"I2           ", "Partnerin", "Lea", "TSV"}}));
        QCOMPARE(list[0].places[2].partner.shownName, "Partnerin Lea");
        QVERIFY(addLongNames(list, {{"I1", veryLong, veryLong, veryLong}}));
        const Person& player = list[0].places[2].player;
        QCOMPARE(player.surname, veryLong.left(30));
        QCOMPARE(player.firstName, veryLong.left(25));
        QCOMPARE(player.club, veryLong.left(30));
        // The shown name is built from the uncut parts: 40 letters without a blank. From the cut
        // surname it would be 30 letters, a blank and 9 more.
        QCOMPARE(player.shownName, (veryLong + ' ' + veryLong).left(40));
        QCOMPARE(player.internalNumber, "I1");
        // I3 is a participant but holds no place in this list.
        QVERIFY(!addLongNames(list, {{"I3", "Niemand", "", ""}}));
    }

    void ticksFollowTheCode()
    {
        // Ticks belong to a place and not to its holder, so an undecided draw without participants
        // is enough here.
        WinnersList former = knockoutPlaces(
            {{"HE", "Herren", 16, true, false}, {"DE", "Damen", 16, true, false}}, draw({}), participants(0));
        former[0].places[1].done = true;
        former[1].places[3].done = true;
        WinnersList rebuilt = knockoutPlaces({{"DE", "Damen", 16, true, false},
                                              {"DE", "Damen 2", 16, true, false},
                                              {"NE", "Neu", 16, true, false}},
                                             draw({}), participants(0));
        // NE has no counterpart in the former list, so carryTicks has to clear this tick.
        rebuilt[2].places[0].done = true;
        // HE now stands in the former list twice but may come back only once.
        former.push_back(former[0]);
        former.push_back(knockoutPlaces({{"XE", "Ohne", 16, true, false}}, draw({}), participants(0))[0]);
        const WinnersList unplaced = carryTicks(rebuilt, former, draw({}));
        // Both disciplines with the code DE receive the tick, at the same index and despite their
        // different titles.
        QVERIFY(rebuilt[0].places[3].done && rebuilt[1].places[3].done);
        QVERIFY(!rebuilt[0].places[1].done);
        QVERIFY(!rebuilt[2].places[0].done);
        // The men's ticks wait for their discipline, whose draw still stands, once; a discipline
        // without ticks needs no place.
        QCOMPARE(unplaced.size(), size_t(1));
        QCOMPARE(unplaced[0].code, "HE");
        QVERIFY(unplaced[0].places[1].done);
        // Before any draw table was read nothing is known to have left; once the draw table lacks
        // the men's singles as well, the office has removed them, and their ticks go.
        QCOMPARE(carryTicks(rebuilt, former, std::nullopt).size(), size_t(1));
        QVERIFY(carryTicks(rebuilt, former, exchange::DrawTable()).empty());
    }
};

// Runs without a GUI application. The moc file has to be included below because the Q_OBJECT class
// is defined in this source file.
QTEST_GUILESS_MAIN(KnockoutPlacesTest)
#include "knockout_places_test.moc"

/*
 * Checks the rules of an Arrangement with no window involved. Offers are chosen by their index and
 * copied into the active row of a side, and every change is followed by a look at the markers,
 * which tell in which rows an offer stands. Each side has its own active row, so a test calls
 * activate() before it adds or removes, unless it means row 0. Further tests cover the table
 * occupation, the pass made at opening and the reordering of a row.
 */
#include "arranger/rows.h"

#include <QTest>

using namespace arranger;

namespace {

Offer offer(const QString& text, int code = 4, const QString& key = {})
{
    return {Item{text, code, key}};
}

/// The markers of a source list, one character per offer.
QString markers(const QList<Offer>& offers)
{
    // The position in the string is the index of the offer. A blank means no row, a digit the one
    // row counted from 1, and a star several rows.
    QString shown;
    for (const Offer& each : offers)
        shown += each.marker;
    return shown;
}

QStringList texts(const QList<Item>& items)
{
    QStringList shown;
    // The outer trim removes the blank left by an empty key, so a group reads "01 4" and a
    // discipline "Herren A Einzel 64 HA".
    for (const Item& item : items)
        shown << QString("%1 %2 %3").arg(item.text.trimmed()).arg(item.code).arg(item.key).trimmed();
    return shown;
}

// Three offers of each of the first two kinds and two final rounds. The bracket of 128 is there to
// be refused.
Arrangement knockout()
{
    Arrangement arrangement;
    arrangement.groupOffers = {offer("01"), offer("02", 6), offer("03", 8)};
    arrangement.entryOffers = {offer("Herren A Einzel  ", 64, "HA"), offer("Damen Einzel     ", 128, "DE"),
                               offer("Jungen U18 Einzel", 16, "J18")};
    arrangement.finalOffers = {offer("Top48_männl__1-24", kind::top48), offer("Haupt16_U15      ", 633, "2")};
    return arrangement;
}

/// Adds the offer to the row, as the operator does: first the row is made active.
void addGroupTo(Arrangement& arrangement, int row, int offer)
{
    arrangement.activate(Side::Groups, row);
    arrangement.addGroups({offer});
}

// Looks the group up by its text, because its position changes as others go. The text must be in
// the row; otherwise the position after the last group would be passed on.
void removeGroupFrom(Arrangement& arrangement, int row, const QString& text)
{
    arrangement.activate(Side::Groups, row);
    const QList<Item>& groups = arrangement.rows[row].groups;
    arrangement.removeGroups({int(std::ranges::find(groups, text, &Item::text) - groups.begin())});
}

} // namespace

class RowsTest : public QObject {
    Q_OBJECT

private slots:
    void aGroupsMarkerNamesItsRows()
    {
        Arrangement arrangement = knockout();
        addGroupTo(arrangement, 0, 0);
        QCOMPARE(markers(arrangement.groupOffers), "1  ");
        addGroupTo(arrangement, 1, 0);
        QCOMPARE(markers(arrangement.groupOffers), "*  ");
        // Group 01 stood in rows 1 and 2. Without row 1 the star has to turn into the number of
        // the row that is left.
        removeGroupFrom(arrangement, 0, "01");
        QCOMPARE(markers(arrangement.groupOffers), "2  ");
        removeGroupFrom(arrangement, 1, "01");
        QCOMPARE(markers(arrangement.groupOffers), "   ");

        // Four rows hold group 02. The star has to stay while two or more are left, and after rows
        // 1, 3 and 5 are emptied only row 7 remains.
        for (const int row : {0, 2, 4, 6})
            addGroupTo(arrangement, row, 1);
        removeGroupFrom(arrangement, 0, "02");
        QCOMPARE(markers(arrangement.groupOffers), " * ");
        removeGroupFrom(arrangement, 2, "02");
        removeGroupFrom(arrangement, 4, "02");
        QCOMPARE(markers(arrangement.groupOffers), " 7 ");
    }

    void groupMoversKeepEachGroupOncePerRowAndMarkTheOtherSide()
    {
        Arrangement arrangement = knockout();
        arrangement.activate(Side::Groups, 3);
        arrangement.addGroups({0});
        // Offer 0 is already in the row and is skipped, while offer 2 from the same call is still
        // added.
        arrangement.addGroups({0, 2});
        QCOMPARE(texts(arrangement.rows[3].groups), QStringList({"01 4", "03 8"}));
        QVERIFY(arrangement.groupsMarked[3]);

        // One group goes, one stays, yet the mark is cleared, as the operator knows it.
        arrangement.removeGroups({0});
        QCOMPARE(texts(arrangement.rows[3].groups), QStringList({"03 8"}));
        QVERIFY(!arrangement.groupsMarked[3]);

        // Adds only what is missing, so the row ends with three groups and no duplicate.
        arrangement.addAllGroups();
        QCOMPARE(arrangement.rows[3].groups.size(), 3);
        arrangement.activate(Side::Groups, 5);
        arrangement.addGroups({1});
        arrangement.activate(Side::Groups, 3);
        // Clears only the active row 3. Group 02 was also put into row 5, and so its marker
        // becomes 6.
        arrangement.removeAllGroups();
        QCOMPARE(markers(arrangement.groupOffers), " 6 ");

        arrangement.activate(Side::Entries, 5);
        arrangement.addEntries({0});
        // Unlike removeAllGroups(), this empties the groups of every row, not just the active one.
        // The knockout entries and their mark stay.
        arrangement.clearGroups();
        QCOMPARE(markers(arrangement.groupOffers), "   ");
        QVERIFY(arrangement.rows[5].groups.isEmpty());
        QCOMPARE(texts(arrangement.rows[5].entries), QStringList({"Herren A Einzel 64 HA"}));
        QVERIFY(arrangement.entriesMarked[5]);
    }

    void bracketsOfMoreThan64AreRefused()
    {
        Arrangement arrangement = knockout();
        // The refused items are returned to the caller, which can report them. The others from the
        // same call are added.
        const QList<Item> refused = arrangement.addEntries({0, 1, 2});
        QCOMPARE(texts(refused), QStringList({"Damen Einzel 128 DE"}));
        QCOMPARE(texts(arrangement.rows[0].entries),
                 QStringList({"Herren A Einzel 64 HA", "Jungen U18 Einzel 16 J18"}));
        // The same bracket is refused again, and the two entries already in the row are not added
        // twice.
        QCOMPARE(arrangement.addAllEntries().size(), 1);
        QCOMPARE(arrangement.rows[0].entries.size(), 2);
        QCOMPARE(markers(arrangement.entryOffers), "1 1");
    }

    // Final rounds share the row with disciplines, but their markers belong to a list of their own
    // and follow the same rules.
    void finalRoundMarkersCountAllRows()
    {
        Arrangement arrangement = knockout();
        for (const int row : {1, 4}) {
            arrangement.activate(Side::Entries, row);
            arrangement.addFinals({0, 1});
        }
        QCOMPARE(markers(arrangement.finalOffers), "**");
        QCOMPARE(texts(arrangement.rows[4].entries),
                 QStringList({"Top48_männl__1-24 970", "Haupt16_U15 633 2"}));

        arrangement.activate(Side::Entries, 1);
        // Index 0 in row 1 is the Top48 round. It is left in row 4 alone, so its marker names row
        // 5, while the other round is still in both.
        arrangement.removeEntry(0);
        QCOMPARE(markers(arrangement.finalOffers), "5*");
        arrangement.activate(Side::Entries, 4);
        // Row 4 loses both rounds. The Top48 round is now nowhere, and the other one is left in
        // row 1, shown as 2.
        arrangement.removeAllEntries();
        QCOMPARE(markers(arrangement.finalOffers), " 2");
        arrangement.clearEntries();
        QCOMPARE(markers(arrangement.finalOffers), "  ");
    }

    void theTableOccupationStandsInOneRowAtMost()
    {
        Arrangement arrangement = knockout();
        arrangement.activate(Side::Entries, 2);
        arrangement.addEntries({0});
        arrangement.addTableOccupation();
        QCOMPARE(arrangement.table.row, 2);
        arrangement.activate(Side::Entries, 6);
        // The occupation already stands in row 2, so this second request is ignored and row 6
        // stays empty.
        arrangement.addTableOccupation();
        QVERIFY(arrangement.rows[6].entries.isEmpty());

        // The entry carries the number of columns as its code, so the change has to reach the
        // entry already placed in row 2.
        arrangement.setTableColumns(3);
        QCOMPARE(texts(arrangement.rows[2].entries),
                 QStringList({"Herren A Einzel 64 HA", "___Tischbelegung_ 3"}));

        // Emptying another row leaves it where it is; taking it out frees it for any row.
        arrangement.addAllEntries();
        arrangement.removeAllEntries();
        QCOMPARE(arrangement.table.row, 2);
        arrangement.activate(Side::Entries, 2);
        // Index 1 is the table occupation, behind the discipline added first. Removing the entry
        // must also clear the remembered row, or it could not be placed again.
        arrangement.removeEntry(1);
        QVERIFY(!arrangement.table.row);
        arrangement.activate(Side::Entries, 6);
        arrangement.addTableOccupation();
        QCOMPARE(arrangement.table.row, 6);
        arrangement.clearEntries();
        QVERIFY(!arrangement.table.row);
    }

    // The offers hold 11 players and round 3. On being added these numbers are replaced by the
    // kind, 5 for standings and 4 for games.
    void swissEntriesCarryTheirKind()
    {
        Arrangement arrangement(display::TournamentMode::Swiss);
        arrangement.entryOffers = {offer("U15       Bilanz", 11)};
        arrangement.finalOffers = {offer("U15       Spiele", 3)};
        arrangement.addEntries({0});
        arrangement.addFinals({0});
        QCOMPARE(texts(arrangement.rows[0].entries),
                 QStringList({"U15       Bilanz 5", "U15       Spiele 4"}));
    }

    // Saved rows may be older than the lists. The pass takes the current size from the offer and
    // leaves entries it does not find there as they are.
    void theOpeningPassMarksAndTakesOverSizes()
    {
        Arrangement arrangement = knockout();
        // Group 02 was saved with 4 players and is now offered with 6, so it takes over the 6.
        // Group 99 is not offered and keeps its 5.
        arrangement.rows[0].groups = {Item{"02", 4}, Item{"99", 5}};
        arrangement.rows[3].groups = {Item{"02", 6}};
        // The discipline goes from 8 to 16. The table occupation is in no list, and its code 2
        // remains the number of columns.
        arrangement.rows[1].entries = {Item{"Jungen U18 Einzel", 8, "J18"}, Item{"___Tischbelegung_", 2}};
        arrangement.reihen_anzeigen();
        QCOMPARE(markers(arrangement.groupOffers), " * ");
        QCOMPARE(texts(arrangement.rows[0].groups), QStringList({"02 6", "99 5"}));
        QCOMPARE(markers(arrangement.entryOffers), "  2");
        QCOMPARE(texts(arrangement.rows[1].entries),
                 QStringList({"Jungen U18 Einzel 16 J18", "___Tischbelegung_ 2"}));

        Arrangement swiss(display::TournamentMode::Swiss);
        swiss.entryOffers = {offer("U15       Bilanz", 11)};
        swiss.rows[0].entries = {Item{"U15       Bilanz", 5}};
        swiss.reihen_anzeigen();
        QCOMPARE(markers(swiss.entryOffers), " ");
        // The code is the kind here, so it must not be overwritten with the 11 players of the
        // offer.
        QCOMPARE(swiss.rows[0].entries[0].code, 5);
    }

    void entriesCanBeDraggedWithinTheirRow()
    {
        Arrangement arrangement = knockout();
        arrangement.addAllGroups();
        arrangement.reorder(Side::Groups, 0, {"02", "03", "01"});
        QCOMPARE(texts(arrangement.rows[0].groups), QStringList({"02 6", "03 8", "01 4"}));
        // Group 03 is missing from this order. It is ignored as a whole, so that no group can be
        // lost through a drag.
        arrangement.reorder(Side::Groups, 0, {"02", "01"});
        QCOMPARE(texts(arrangement.rows[0].groups), QStringList({"02 6", "03 8", "01 4"}));
    }

    void tableHeight_data()
    {
        QTest::addColumn<int>("tables");
        QTest::addColumn<int>("columns");
        QTest::addColumn<bool>("umpire");
        QTest::addColumn<int>("height");
        // Two columns give 8 lines, each 52 pixels with an umpire. Without one a line takes 34: 16
        // tables in three columns need 6 lines, 6 * 34 = 204, and in one column 16 * 34 = 544.
        QTest::newRow("16 with umpire in two columns") << 16 << 2 << true << 416;
        QTest::newRow("16 without umpire in three") << 16 << 3 << false << 204;
        QTest::newRow("16 without umpire in one") << 16 << 1 << false << 544;
        QTest::newRow("no table settings") << 0 << 2 << false << 0;
    }

    void tableHeight()
    {
        QFETCH(int, tables);
        QFETCH(int, columns);
        QFETCH(bool, umpire);
        QFETCH(int, height);
        // The extra parentheses are needed because the commas between the braces would otherwise
        // split the macro's arguments.
        QCOMPARE((TableOccupation{.columns = columns, .tables = tables, .withUmpire = umpire}.height()),
                 height);
    }
};

QTEST_APPLESS_MAIN(RowsTest)
#include "rows_test.moc"

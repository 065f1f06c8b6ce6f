/*
 * Checks the predicted width and height of rows, and the warnings for what does not fit, without
 * opening a window. The helpers turn short strings of sizes and codes into a Row and place it in
 * an Arrangement, which predict() measures against a pair of monitors. Within a row the widest
 * item gives the width and the heights add up; across the rows of one monitor the widths add up.
 */
#include "arranger/prediction.h"

#include <QTest>

using namespace arranger;
using display::GroupSize;

namespace {

// Rows are counted from 0 here, so rows 0 to 3 belong to the laptop and rows from 4 on to the
// second monitor.
constexpr Monitors laptopAndTv{
    .width1 = 1600, .height1 = 915, .width2 = 1920, .height2 = 1080, .firstRow2 = 4};

/// "04 06" are groups of 4 and 6 players; " 64 633" kind codes of knockout entries.
Row rowOf(const QString& groups, const QString& entries, GroupSize big = GroupSize::Size0, bool kurz = false,
          bool ticked = true)
{
    Row row{.kurz = kurz, .big = big, .smallOrOneColumn = ticked};
    for (const QString& size : groups.split(' ', Qt::SkipEmptyParts))
        row.groups << Item{"G" + size, size.toInt()};
    // Codes 5 and 4 get the names of the age class offered in arrangementWith(), because the
    // number of players is looked up by that text. Other codes need only a distinct name.
    for (const QString& code : entries.split(' ', Qt::SkipEmptyParts))
        row.entries << Item{code == "5"   ? "U15       Bilanz"
                            : code == "4" ? "U15       Spiele"
                                          : "E" + code,
                            code.toInt()};
    return row;
}

// Supplies what the height of some kinds depends on: 11 players in U15 and 16 tables with umpire
// in two columns.
Arrangement arrangementWith(const Row& row, int atRow = 0)
{
    Arrangement arrangement;
    arrangement.rows[atRow] = row;
    arrangement.entryOffers = {{Item{"U15       Bilanz", 11}}};
    arrangement.finalOffers = {{Item{"U15       Spiele", 3}}};
    arrangement.table = {.columns = 2, .tables = 16, .withUmpire = true};
    return arrangement;
}

} // namespace

class PredictionTest : public QObject {
    Q_OBJECT

private slots:
    void aRowsSize_data()
    {
        QTest::addColumn<Row>("row");
        QTest::addColumn<int>("onRow");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");

        QTest::newRow("empty") << Row{} << 0 << 0 << 0;
        // The widest entry decides, not the highest code.
        QTest::newRow("bracket of 64 above a main and consolation round")
            << rowOf("", "64 633", GroupSize::Size0, false, false) << 0 << 910 << 693 + 850;
        QTest::newRow("a final of two keeps its size") << rowOf("02", "") << 0 << 362 << 62 + 2 * 21;
        // Only the width is rounded up to four players. The height still counts three lines: 62 +
        // 3 * 21 = 125.
        QTest::newRow("three players count as four")
            << rowOf("03", "") << 0 << 304 + 4 * 24 + 10 << 62 + 3 * 21;
        QTest::newRow("short tables") << rowOf("16", "", GroupSize::Size3, true) << 0 << 434 << 62 + 16 * 29;
        QTest::newRow("the widest group of the row")
            << rowOf("16 04", "", GroupSize::S) << 0 << 272 + 23 * 16 + 10 << 62 + 16 * 19 + 62 + 4 * 19;
        QTest::newRow("groups of 4 and 6 on monitor 1") << rowOf("04 06", "") << 0 << 458 << 334;
        // The extra distance applies once between the two groups, 334 + 15 = 349, and only on
        // monitor 2.
        QTest::newRow("the same on monitor 2, 15 apart") << rowOf("04 06", "") << 5 << 458 << 349;
        // The bracket sets the width, since a group of 8 needs only 304 + 8 * 24 + 10 = 506.
        QTest::newRow("groups below a bracket") << rowOf("08", "8") << 0 << 514 << 62 + 8 * 21 + 193;
        QTest::newRow("table occupation in two columns") << rowOf("", "2") << 0 << 400 << 416;
        QTest::newRow("standings in one column") << rowOf("", "5") << 0 << 447 << 209;
        // Two columns double the width to 2 * 447 and halve the lines. For 11 players the heights
        // fit 22 + 11 * 17 = 209 in one column and 22 + 6 * 17 = 124 in two.
        QTest::newRow("standings in two")
            << rowOf("", "5", GroupSize::Size0, false, false) << 0 << 894 << 124;
        QTest::newRow("games in one column") << rowOf("", "4") << 0 << 359 << 226;
        QTest::newRow("games in two") << rowOf("", "4", GroupSize::Size0, false, false) << 0 << 718 << 124;
        QTest::newRow("a kind no longer offered") << rowOf("", "515") << 0 << 0 << 0;
    }

    void aRowsSize()
    {
        QFETCH(Row, row);
        QFETCH(int, onRow);
        Monitors monitors = laptopAndTv;
        // Set for every data row, so the cases on monitor 1 also show that the distance is not
        // applied there.
        monitors.vertical_15plus = 15;
        const Prediction prediction = predict(arrangementWith(row, onRow), monitors);
        QTEST(prediction.rows[onRow].width, "width");
        QTEST(prediction.rows[onRow].height, "height");
    }

    void anAgeClassNoLongerListedCountsNoPlayers()
    {
        Arrangement arrangement = arrangementWith(rowOf("", "5"));
        arrangement.rows[0].entries[0].text = "U18       Bilanz";
        QCOMPARE(ch_zusatz_ber(arrangement, "U18       Bilanz"), 0);
        // The games, too, are counted by the 11 players of the standings offer, not by the 3 in
        // their own offer, which is the round.
        QCOMPARE(ch_zusatz_ber(arrangement, "U15       Spiele"), 11);
        // With no players only the fixed 22 pixels remain.
        QCOMPARE(predict(arrangement, laptopAndTv).rows[0].height, 22);
    }

    void whatDoesNotFitIsMarked()
    {
        Arrangement arrangement;
        // 915 tall exactly, then one more.
        arrangement.rows[0] = rowOf("", "64 8");
        arrangement.rows[0].entries << Item{"E", 16};
        arrangement.rows[1] = rowOf("", "64 8 16", GroupSize::Size0, false, true);
        arrangement.rows[1].groups << Item{"G", 0};
        arrangement.rows[4] = rowOf("", "970");
        arrangement.rows[5] = rowOf("", "962");
        Monitors monitors = laptopAndTv;
        // Exactly the width of two brackets of 64 in small letters. A sum equal to the monitor
        // still fits, and one pixel less below makes it too wide.
        monitors.width1 = 822 + 822;
        Prediction prediction = predict(arrangement, monitors);
        QCOMPARE(prediction.rows[0].height, 567 + 193 + 302);
        QVERIFY(prediction.rows[0].tooTall);
        QCOMPARE(prediction.sum1, 822 + 822);
        QVERIFY(!prediction.tooWide1);
        QCOMPARE(prediction.sum2, 970 + 962);
        QVERIFY(prediction.tooWide2);

        monitors.width1 -= 1;
        // The height of row 0 is 567 + 193 + 302 = 1062, so here too a row that fills the monitor
        // exactly is not marked.
        monitors.height1 = 1062;
        prediction = predict(arrangement, monitors);
        QVERIFY(prediction.tooWide1);
        QVERIFY(!prediction.rows[0].tooTall);

        // Without a second monitor everything is counted for the first; unknown, it never scrolls.
        monitors.firstRow2.reset();
        QCOMPARE(predict(arrangement, monitors).sum2, 0);
        // All rows now belong to monitor 2, and its height decides instead of the laptop's.
        monitors.firstRow2 = 0;
        monitors.height2 = 10000;
        QVERIFY(!predict(arrangement, monitors).rows[0].tooTall);
    }
};

// Runs without an application object, so nothing tested here may need widgets or an event loop.
QTEST_APPLESS_MAIN(PredictionTest)
#include "prediction_test.moc"

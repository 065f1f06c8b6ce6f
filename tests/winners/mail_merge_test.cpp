/*
 * Pins down the exact bytes of the mail merge files and the wording inside them. Disciplines and
 * place lists are filled by hand, turned into rows by knockoutMergeRows or placesMergeRows, and
 * then into bytes by knockoutMergeBytes or placesMergeBytes. The spelling of doubles titles and
 * the joining of two clubs are also tested on their own, with tables of cases.
 */
#include "winners/mail_merge.h"

#include <QTest>

using namespace winners;

namespace {

// The shown name stays empty, so the names in the expected rows have to come from the surname and
// first name.
Person person(const QString& surname, const QString& firstName, const QString& club = {})
{
    return {.surname = surname, .firstName = firstName, .club = club, .internalNumber = {}, .shownName = {}};
}

} // namespace

class MailMergeTest : public QObject {
    Q_OBJECT

private slots:
    void knockoutFileBytes()
    {
        DisciplinePlaces singles{.title = "Herren A         ", .code = "HA", .doubles = false, .places = {}};
        singles.places[0].player = person("Müller", "Jörg", "TTC Süd");
        singles.places[1].player = person("Kern", "", "SV; Nord");
        singles.places[1].done = false;
        singles.places[2].done = true;
        DisciplinePlaces doubles{.title = "Dopp. Mäd.U18    ", .code = "DM", .doubles = true, .places = {}};
        doubles.places[0].player = person("Alt", "Anna", "TTC A");
        doubles.places[0].partner = person("Bach", "Bea", "TTC A");
        // A player without a partner gives no row in a doubles discipline, whereas a full pair
        // gives two, one for each order of the names.
        doubles.places[1].player = person("Ohne", "Partnerin", "X");

        // Umlauts take one byte each, and a field with a semicolon is quoted. The literals are
        // split after \xfc and \xe4 because a following "d" would be read as part of the hex
        // escape.
        const QByteArray expected = QByteArray("Disziplin;Platz;Name;Verein\r")
                                    + "\r\nHerren A;1.;J\xf6rg M\xfcller;TTC S\xfc"
                                      "d"
                                    + "\r\nHerren A;2.;Kern;\"SV; Nord\"" + "\r\nHerren A;3.;;"
                                    + "\r\nDoppel M\xe4"
                                      "dchen U18;1.;A. Alt / B. Bach;TTC A"
                                    + "\r\nDoppel M\xe4"
                                      "dchen U18;1.;B. Bach / A. Alt;TTC A";
        QCOMPARE(knockoutMergeBytes(knockoutMergeRows({singles, doubles})), expected);
        // Each row brings its line break in front, so without rows the file ends with the header's
        // own carriage return.
        QCOMPARE(knockoutMergeBytes({}), QByteArray("Disziplin;Platz;Name;Verein\r"));
    }

    void placesFileBytes()
    {
        PlaceList list = PlaceList::empty(12, true);
        // Given surname and first name, the row reads "Anna Lang"; the next holder has only a
        // shown name, which is written unchanged.
        setHolder(*list.row(1), "Lang Anna", "TSV", "Lang", "Anna");
        setHolder(*list.row(2), "Kurz B.", "SV");
        setHolder(*list.row(3), "Fertig", "SV");
        // A ticked row is left out even though it has a holder, as are the rows without one.
        list.row(3)->done = true;
        setHolder(*list.row(10), "\"Zehn\"", "TTC\nNeu");
        const QByteArray expected = QByteArray("Platz;Name;Verein\r") + "\r\n 1.;Anna Lang;TSV"
                                    + "\r\n 2.;Kurz B.;SV" + "\r\n10.;\"\"\"Zehn\"\"\";\"TTC\nNeu\"";
        QCOMPARE(placesMergeBytes(placesMergeRows(list)), expected);
        // The header fills bytes 0 to 17 and the row's carriage return is byte 18, so byte 19 is
        // the line feed. The test rows write "1." without the leading blank used above.
        QCOMPARE(placesMergeBytes(placesTestRows()).mid(19, 4), QByteArray("\n1.;"));
    }

    void doublesTitles_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("spelled");
        QTest::newRow("Dopp. and a blank") << "Dopp. Herren"
                                           << "Doppel Herren";
        QTest::newRow("Dop. and a letter") << "Dop.Herren"
                                           << "Doppel Herren";
        QTest::newRow("Mäd. and a blank") << "Mäd. U18"
                                          << "Mädchen U18";
        // The blank after the period is kept in addition to the one that follows "Mädchen", so two
        // are expected.
        QTest::newRow("Mädch. and a blank") << "Mädch. U18"
                                            << "Mädchen  U18";
        QTest::newRow("Mädche") << "Mädche U15"
                                << "Mädchen U15";
    }

    void doublesTitles()
    {
        QFETCH(QString, title);
        QFETCH(QString, spelled);
        QCOMPARE(doublesTitle(title), spelled);
    }

    // Two clubs are joined by " / ", and up to 48 characters the text stays whole: 22 + 3 + 23 is
    // exactly 48.
    void clubPairs_data()
    {
        QTest::addColumn<QString>("player");
        QTest::addColumn<QString>("partner");
        QTest::addColumn<QString>("playerFirst");
        QTest::addColumn<QString>("partnerFirst");

        const QString a22(22, 'a'), b23(23, 'b'), b24(24, 'b');
        // Equal clubs are written once instead of as a pair.
        QTest::newRow("equal") << "TTC A"
                               << "TTC A"
                               << "TTC A"
                               << "TTC A";
        QTest::newRow("48 stay whole") << a22 << b23 << a22 + " / " + b23 << b23 + " / " + a22;
        const QString c15(15, 'c');
        const QString p32 = QString(19, 'p') + "-" + QString(12, 'q');
        // 15 + 3 + 32 makes 50, so the partner's club is cut one letter after its hyphen and gets
        // a period: 19 + 1 + 1 characters remain.
        QTest::newRow("partner cut at hyphen")
            << c15 << p32 << c15 + " / " + p32.left(21) + "." << p32.left(21) + "." + " / " + c15;
        const QString s30 = QString(20, 's') + "-" + QString(9, 't');
        const QString p30 = QString(25, 'u') + "-" + QString(4, 'v');
        QTest::newRow("both cut at hyphens") << s30 << p30 << s30.left(22) + ". / " + p30.left(27) + "."
                                             << p30.left(27) + ". / " + s30.left(22) + ".";
        const QString long1(40, 'x'), long2(40, 'y');
        // Without a hyphen or slash there is nowhere to cut, so even 83 characters stay whole.
        QTest::newRow("no separators") << long1 << long2 << long1 + " / " + long2 << long2 + " / " + long1;
        const QString slash = QString(10, 'g') + "/" + QString(30, 'h');
        QTest::newRow("slashes") << QString(10, 'k') << slash
                                 << QString(10, 'k') + " / " + slash.left(12) + "."
                                 << slash.left(12) + ". / " + QString(10, 'k');
        // The total is 49, but left(42) keeps all 22 letters and neither club has a separator, so
        // both appear in full.
        QTest::newRow("49 are shortened") << a22 << b24 << a22.left(42) + " / " + b24 << b24 + " / " + a22;
    }

    void clubPairs()
    {
        QFETCH(QString, player);
        QFETCH(QString, partner);
        QFETCH(QString, playerFirst);
        QFETCH(QString, partnerFirst);
        const ClubPair pair = clubPair(player, partner);
        QCOMPARE(pair.playerFirst, playerFirst);
        QCOMPARE(pair.partnerFirst, partnerFirst);
    }
};

QTEST_GUILESS_MAIN(MailMergeTest)
#include "mail_merge_test.moc"

/*
 * Checks the program's own tables in the working folder: creating or replacing them, saving a
 * setting, and saving several together. Each test brings about a failure, by damaged content, an
 * unfit value or a directory under a table's name, and then reads the files back to see that
 * nothing was lost or half saved.
 */
#include "exchange/local_table.h"
#include "support/sandbox.h"
#include "support/tables.h"

#include <QDir>
#include <QTest>

using namespace exchange;
using namespace support;

namespace {

dbase::Table tableWith(const QString& text)
{
    return makeTable("Text C8", {text});
}

} // namespace

class LocalTableTest : public QObject {
    Q_OBJECT

private slots:
    void setsADamagedTableAsideAndNamesWhatItCannotCreate()
    {
        const Sandbox sandbox;
        putTable("good.dbf", tableWith("mine"));
        putFile("bad.dbf", "scrambled");
        // The first name for a damaged table is already taken, so bad.dbf has to move to .defekt2
        // and the earlier file keeps its content.
        putFile("bad.dbf.defekt", "earlier");
        QDir().mkdir("taken.dbf");

        LocalTableSetup setup;
        QCOMPARE(recordsOf(*setup.ensure("good.dbf", tableWith("fresh"))), QStringList{"mine"});
        QVERIFY(setup.ensure("bad.dbf", tableWith("fresh")));
        QVERIFY(!setup.ensure("taken.dbf", tableWith("fresh")));

        QCOMPARE(recordsOf(tableAt("bad.dbf")), QStringList{"fresh"});
        QCOMPARE(fileBytes("bad.dbf.defekt"), "earlier");
        QCOMPARE(fileBytes("bad.dbf.defekt2"), "scrambled");
        // The notes follow the order of the calls; the intact good.dbf adds none.
        QCOMPARE(setup.notes().size(), 2);
        QVERIFY(setup.notes()[0].contains("bad.dbf.defekt2"));
        QVERIFY(setup.notes()[1].startsWith("taken.dbf"));
    }

    void refusesASettingThatItsFieldWouldChange()
    {
        const Sandbox sandbox;
        putTable("cfg.dbf", makeTable("Pfad C5, Modus N1"));
        // The table has no record yet, so this save has to create the first one. "Größe" just fits
        // into C5, one byte to a letter.
        QVERIFY(saveInFirstRecord("cfg.dbf", {}, {{"Pfad", "Größe"}, {"Modus", 1}}));
        // One text is too long for C5; the other is short enough but has letters that the field
        // cannot keep. Modus 0 comes along to show that a refused save changes no other field
        // either.
        for (const QString text : {"123456", "Łódź"})
            QVERIFY(!saveInFirstRecord("cfg.dbf", {}, {{"Modus", 0}, {"Pfad", text}}));
        QCOMPARE(recordsOf(tableAt("cfg.dbf")), QStringList{"Größe|1"});
    }

    void savesAllTablesOrNone()
    {
        const Sandbox sandbox;
        putTable("a.dbf", tableWith("old"));
        QDir().mkdir("c.dbf");
        const std::map<QString, dbase::Table> tables = {
            {"a.dbf", tableWith("new")}, {"b.dbf", tableWith("new")}, {"c.dbf", tableWith("new")}};

        QCOMPARE(saveTogether("journal", tables).failure().file, "c.dbf");
        QCOMPARE(recordsOf(tableAt("a.dbf")), QStringList{"old"});
        // Neither the new b.dbf nor the journal may remain after the failure. The directory c.dbf
        // does not appear, as only files are listed.
        QCOMPARE(filesIn(".", "*"), QStringList{"a.dbf"});

        QDir().rmdir("c.dbf");
        QVERIFY(saveTogether("journal", tables));
        QCOMPARE(recordsOf(tableAt("a.dbf")), QStringList{"new"});
        QCOMPARE(filesIn(".", "*"), QStringList({"a.dbf", "b.dbf", "c.dbf"}));
    }
};

QTEST_GUILESS_MAIN(LocalTableTest)
#include "local_table_test.moc"

/*
 * Checks what start-up leaves in the local folder, once from an empty sandbox and once over tables
 * that are older, foreign or unreadable. Both cases put their files in place first, call
 * start::prepareLocalFiles and then read layouts and records back. The list it returns holds the
 * complaints, so an empty one means success.
 */
#include "exchange/files.h"
#include "start/create_tables.h"
#include "support/sandbox.h"
#include "support/tables.h"

#include <QTest>

using namespace support;

class CreateTablesTest : public QObject {
    Q_OBJECT

private slots:
    void aFirstStartCreatesEverything()
    {
        const Sandbox sandbox;
        // Both names fit the "__*" listed below, but only the first may go; clearing by that
        // pattern alone would take the foreign file too.
        putFile("__X12.DBF", "scratch");
        putFile("__a12.dbf", "not ours");
        QCOMPARE(start::prepareLocalFiles(), QStringList());

        QCOMPARE(exchange::filesIn(".", "__*"), QStringList{"__a12.dbf"});
        // 24 fits eight rows for each of the prefixes Tab, KO and CH. The exchange folders are
        // left to the separate call below.
        QCOMPARE(exchange::filesIn(".", "*_Reihe?.dbf").size(), 24);
        QVERIFY(!exchange::folderExists("C:\\Quendrix"));
        QCOMPARE(start::createExchangeFolders(), QStringList());
        QVERIFY(exchange::folderExists("C:\\Quendrix\\CH-TURNIER"));
        QCOMPARE(layoutOf(tableAt("Tab_Ext_Cfg.dbf")),
                 "EXT_PFAD C200, MONITOR2 C9, M2_REIHE C7, EXT_PFAD_2 C200, EXT_PFAD_3 C200, CH_TURNIER N1");
        QCOMPARE(recordsOf(tableAt("Tab_Ext_Cfg.dbf")), QStringList{"C:\\Quendrix|||||0"});
        QCOMPARE(layoutOf(tableAt("Tab_Reihe8.dbf")), "FGRUPPE C8, GRSYS N2, KURZ N1, BIG N1");
        QCOMPARE(layoutOf(tableAt("KO_Reihe1.dbf")),
                 "FBEMERKUNG C17, FDISZ C3, FFELD N3, F2FELD N3, KURZ N1");
        const QString swiss = "FAK C16, FAK_ANZ C3, FAKT_RUNDE C2, F2FELD C1, KURZ N1";
        QCOMPARE(layoutOf(tableAt("CH_Reihe1.dbf")), swiss + ", FREILOS_JA N1");
        QCOMPARE(layoutOf(tableAt("CH_Reihe2.dbf")), swiss);
    }

    void upgradesOlderTablesAndReportsWhatGoesWrong()
    {
        const Sandbox sandbox;
        putTable("Tab_Ext_Cfg.dbf", makeTable("ext_pfad C200, monitor2 C9, m2_reihe C7, ext_pfad_2 C200",
                                              {"rlt|800x600|Reihe_2|ko"}));
        // Lacks the last column, BIG, which has to be added with the rows kept: "Ext_01|4|1"
        // becomes "Ext_01|4|1|0".
        putTable("Tab_Reihe3.dbf", makeTable("fgruppe C8, grsys N2, kurz N1", {"Ext_01|4|1", "Ext_02|6|1"}));
        // A readable table with none of the expected fields stays as it is and earns no note; the
        // single note is for the scrambled file.
        putTable("KO_Reihe1.dbf", makeTable("other C1"));
        putFile("CH_Reihe5.dbf", "scrambled");

        const QStringList notes = start::prepareLocalFiles();
        QCOMPARE(notes.size(), 1);
        QVERIFY(notes[0].startsWith("CH_Reihe5.dbf"));
        QVERIFY(
            layoutOf(tableAt("Tab_Ext_Cfg.dbf")).endsWith("EXT_PFAD_2 C200, EXT_PFAD_3 C200, CH_TURNIER N1"));
        // An added number starts as 0, not blank, which a strict reader takes for no value.
        QCOMPARE(recordsOf(tableAt("Tab_Ext_Cfg.dbf")), QStringList{"rlt|800x600|Reihe_2|ko||0"});
        QCOMPARE(recordsOf(tableAt("Tab_Reihe3.dbf")), QStringList({"Ext_01|4|1|0", "Ext_02|6|1|0"}));
        QCOMPARE(layoutOf(tableAt("KO_Reihe1.dbf")), "OTHER C1");
    }
};

QTEST_GUILESS_MAIN(CreateTablesTest)
#include "create_tables_test.moc"

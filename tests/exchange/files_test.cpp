#include "exchange/answering.h"
#include "exchange/change_watch.h"
#include "exchange/files.h"
#include "exchange/folders.h"
#include "exchange/group_table.h"
#include "exchange/paths.h"
#include "exchange/retry.h"
#include "support/sandbox.h"

#include <QSemaphore>
#include <QTest>

#include <atomic>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

using namespace exchange;
using namespace support;
using namespace std::chrono_literals;

class FilesTest : public QObject {
    Q_OBJECT

private slots:
    void findsWindowsPathsOnThisMachine()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows has its own drive C:.");
#endif
        const Sandbox sandbox;
        putFile(sandbox.path("home/quendrix/CH-Turnier/EXT_Mäd.DBF"), "upper");
        QCOMPARE(*readFile("C:\\Quendrix\\CH-TURNIER\\Ext_MÄD.dbf"), "upper");

        putFile(sandbox.path("home/quendrix/CH-Turnier/Ext_Mäd.dbf"), "exact");
        QCOMPARE(*readFile("c:\\quendrix\\CH-Turnier\\Ext_Mäd.dbf"), "exact");
    }

    void aNameFromATableCannotLeaveItsFolder()
    {
        const Sandbox sandbox;
        putFile(sandbox.exchangeFile("Ext_/x.dbf"), "below");
        putFile("Ext_01.dbf", "local");
        for (const QString group : {"/x", "\\x", "a:b", "a\tb"})
            QCOMPARE(groupTablePath(sandbox.exchangeFolder(), group), "");
        QCOMPARE(readFile(groupTablePath("", "01")).failure().kind, Failure::Kind::Missing);
        QVERIFY(!folderExists(""));
    }

    void takesAPipeInPlaceOfATableAsMissing()
    {
#ifdef Q_OS_WIN
        QSKIP("Pipes do not live among the files of a folder on Windows.");
#else
        const Sandbox sandbox;
        putFile("Ext_01.dbf", "table");
        // Between the look at the name and the open, the table gives way to a pipe without a writer.
        const DiskOverride swap([](DiskStep step, const QString& path) -> std::optional<Failure> {
            if (step == DiskStep::Read && QFile::remove(path) && mkfifo(qPrintable(path), 0644) != 0)
                qFatal("cannot make a pipe");
            return std::nullopt;
        });
        QCOMPARE(readFile("Ext_01.dbf").failure().kind, Failure::Kind::Missing);
#endif
    }

    void aReadThatRunsPastTheBoundSilencesItsFolderUntilItComesBack()
    {
        const Sandbox sandbox;
        const QString table = sandbox.exchangeFile("Ext_01.dbf");
        putFile(table, "first");
        putFile("local.dbf", "here");
        const AnswerBound bound(1s);
        // The network delivers the bytes of the first read of the table only when the test says so.
        QSemaphore delivered;
        std::atomic<int> tableReads = 0;
        const DiskOverride slowNetwork([&](DiskStep step, const QString& path) -> std::optional<Failure> {
            if (step == DiskStep::Read && path == table && ++tableReads == 1)
                delivered.acquire();
            return std::nullopt;
        });

        // A table that is merely missing leaves its folder answering.
        QCOMPARE(readFile(sandbox.exchangeFile("Ext_09.dbf")).failure().kind, Failure::Kind::Missing);
        QVERIFY(isAnswering(table));

        QCOMPARE(readFile(table).failure().kind, Failure::Kind::Missing);
        QVERIFY(!isAnswering(table));
        // Nothing touches the folder meanwhile, nor waits to try again; the working folder is this
        // computer's own.
        int pauses = 0;
        const PauseOverride counted([&pauses](std::chrono::milliseconds) { ++pauses; });
        QVERIFY(!fileExists(table));
        QCOMPARE(readTableWithRetry(sandbox.exchangeFile("Ext_02.dbf")).failure().kind,
                 Failure::Kind::Missing);
        QCOMPARE(pauses, 0);
        QCOMPARE(*readFile("local.dbf"), "here");

        // The read comes back; its bytes serve every read while the table is unchanged.
        delivered.release();
        QTRY_VERIFY(isAnswering(table));
        QCOMPARE(*readFile(table), "first");
        QCOMPARE(*readFile(table), "first");
        QCOMPARE(tableReads, 1);

        // Once the table has changed, it is read again.
        putFile(table, "second");
        QCOMPARE(*readFile(table), "second");
        QCOMPARE(tableReads, 2);
    }

    void judgesFolderNames_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("swiss");
        QTest::newRow("share") << R"(\\PC\quendrix2)" << true << R"(\\PC\quendrix2\CH-TURNIER)";
        QTest::newRow("subfolder") << "/mnt/QUENDRIX/ch-turnier1" << false << "/mnt/QUENDRIX/ch-turnier1";
        QTest::newRow("subfolder of a numbered one") << R"(C:\Quendrix2\CH-TURNIER)" << false << "";
        QTest::newRow("other subfolder") << R"(C:\Quendrix\Alt)" << false << "";
    }

    void judgesFolderNames()
    {
        QFETCH(QString, folder);
        QTEST(isExchangeFolder(folder), "accepted");
        QTEST(swissFolderOf(folder).value_or(""), "swiss");
    }

    void replacesAFileWholeOrNotAtAll()
    {
        const Sandbox sandbox;
        for (const Durability durability : {Durability::Scratch, Durability::Flushed}) {
            putFile("A.DBF", "the old, longer content");
            QVERIFY(replaceFile("a.dbf", "new", durability));
            QCOMPARE(*readFile("A.DBF"), "new");

            QVERIFY(createFolder("taken"));
            QCOMPARE(replaceFile("taken", "new", durability).failure().file, "taken");
            QCOMPARE(filesIn(".", "*").size(), 1);
        }
    }

    void theWatchSeesEveryChangeAndRepeatsAFailedRead()
    {
        const Sandbox sandbox;
        const auto good = [] { return true; };
        ChangeWatch watch;
        QCOMPARE(watch.poll("a", good), Poll::Missing);

        putFile("a", "1");
        QCOMPARE(watch.poll("a", [] { return false; }), Poll::Failed);
        QCOMPARE(watch.poll("a", good), Poll::Updated);
        QCOMPARE(watch.poll("a", good), Poll::Unchanged);

        putFile("a", "2"); // within the same second
        const auto rewrittenMeanwhile = [] {
            putFile("a", "3");
            return true;
        };
        QCOMPARE(watch.poll("a", rewrittenMeanwhile), Poll::Updated);
        QCOMPARE(watch.poll("a", good), Poll::Updated);

        putFile("b", "3");
        backdate("a", 1);
        backdate("b", 1);
        QCOMPARE(watch.poll("a", good), Poll::Updated);
        QCOMPARE(watch.poll("b", good), Poll::Updated);
    }
};

QTEST_GUILESS_MAIN(FilesTest)
#include "files_test.moc"

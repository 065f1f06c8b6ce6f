/*
 * Checks reading and replacing files while another process has them open, under the sharing rules
 * of Windows. Office starts that process and talks to it by lines: its answers tell the test when
 * a file is really held or free, so no step relies on timing. One test has a read refused and then
 * repeated, one a replacement refused, and the last reads a table while it is being rewritten.
 */
#include "exchange/files.h"
#include "exchange/retry.h"
#include "support/sandbox.h"
#include "support/tables.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTest>

using namespace exchange;
using namespace support;

namespace {

/// Another program, the office or a word processor, in a process of its own: exchange_holder.exe
/// beside this test.
class Office {
public:
    // A started process does not yet hold the file. The caller has to wait for its first line
    // through says() before relying on that.
    explicit Office(const QStringList& arguments)
    {
        m_process.start(QCoreApplication::applicationDirPath() + "/exchange_holder.exe", arguments);
        if (!m_process.waitForStarted())
            qFatal("exchange_holder.exe did not start");
    }
    ~Office()
    {
        m_process.closeWriteChannel(); // lets go of a file that a failed test left held
        m_process.waitForFinished();
    }
    Q_DISABLE_COPY_MOVE(Office)

    /// The next line that the office says.
    QByteArray says()
    {
        // A line may already be buffered, so that is asked first. The wait fails when the process
        // ends or stays silent too long, and the result is then empty, which fails the comparison
        // in the test.
        while (!m_process.canReadLine() && m_process.waitForReadyRead()) {
        }
        return m_process.readLine().trimmed();
    }
    // The line is only queued here; it goes out during the next wait, in says() or in the
    // destructor.
    void tell() { m_process.write("\n"); }
    // Asks without waiting. Once it has given false it must not be asked again, because
    // waitForFinished also returns false for a process already known to have ended.
    bool isAtWork() { return !m_process.waitForFinished(0); }

private:
    QProcess m_process;
};

} // namespace

class SharingTest : public QObject {
    Q_OBJECT

private slots:
    void aTableHeldWithoutSharingIsRetriedAndReadOnceItIsFree()
    {
        const Sandbox sandbox;
        const QString file = QDir::currentPath() + "/Ext_Prüfung.dbf";
        putTable(file, makeTable("Name C8", {"Jörg"}));
        QList<qint64> pauses;
        std::function<void()> duringPause = [] {};
        const PauseOverride noSleep([&](std::chrono::milliseconds duration) {
            pauses << duration.count();
            duringPause();
        });

        Office office({"hold", QDir::toNativeSeparators(file)});
        QCOMPARE(office.says(), "held");
        const Result<dbase::Table> refused = readTableWithRetry(file);
        QVERIFY(!refused);
        QCOMPARE(refused.failure().kind, Failure::Kind::Denied);
        QCOMPARE(refused.failure().file, file);
        // A single pause means two attempts, both refused.
        QCOMPARE(pauses, QList<qint64>{100});

        // The file is freed between the two attempts. Waiting for "released" matters, since the
        // holder says it only after closing its handle; the second attempt could otherwise still
        // be refused.
        duringPause = [&] {
            office.tell();
            QCOMPARE(office.says(), "released");
        };
        const Result<dbase::Table> read = readTableWithRetry(file);
        QVERIFY(read);
        QCOMPARE(recordsOf(*read), QStringList{"Jörg"});
        QCOMPARE(pauses, QList<qint64>({100, 100}));
    }

    void aFileThatAnotherProgramHoldsKeepsItsContent()
    {
        const Sandbox sandbox;
        const QString file = QDir::currentPath() + "/Urkunden Daten.csv";
        for (const Durability durability : {Durability::Scratch, Durability::Flushed}) {
            putFile(file, "old");
            Office wordProcessor({"hold", QDir::toNativeSeparators(file)});
            QCOMPARE(wordProcessor.says(), "held");
            const Status refused = replaceFile(file, "new", durability);
            QVERIFY(!refused);
            QCOMPARE(refused.failure().kind, Failure::Kind::Denied);
            QCOMPARE(refused.failure().file, file);
            wordProcessor.tell();
            // The file must be free before its content is checked, as the holder shares it with
            // nobody, not even for reading.
            QCOMPARE(wordProcessor.says(), "released");

            QCOMPARE(fileBytes(file), "old");
            // A refused replacement must leave no temporary file beside the original.
            QCOMPARE(filesIn(".", "*"), QStringList{"Urkunden Daten.csv"});
            QVERIFY(replaceFile(file, "new", durability));
            QCOMPARE(fileBytes(file), "new");
        }
    }

    void ourReadingNeverKeepsTheOfficeFromRewriting()
    {
        const Sandbox sandbox;
        const QString file = QDir::currentPath() + "/Ext_01.dbf";
        QStringList records;
        for (int row = 1; row <= 200; ++row)
            records << QString("Spieler %1|%1").arg(row);
        putTable(file, makeTable("Name C20, Platz N3", records));

        // Each of our reads gives the whole table or fails; none keeps the office out.
        Office office({"rewrite", QDir::toNativeSeparators(file), "500"});
        // By now the process has read the content that it will write again and again, so the reads
        // below run alongside the rewriting.
        QCOMPARE(office.says(), "rewriting");
        int reads = 0;
        for (; office.isAtWork(); ++reads) {
            // A failed read is accepted, because the table is cut to nothing and written in two
            // halves each time. A read that succeeds must give all 200 records.
            if (const Result<dbase::Table> read = readTable(file))
                QCOMPARE(recordsOf(*read), records);
        }
        // This is the number of openings that failed. The process asks for write access, so a
        // reader that did not share writing would make it more than 0.
        QCOMPARE(office.says(), "0");
        QVERIFY(reads > 0);

        // When we are done, the office may even shut everyone out.
        QVERIFY(readTable(file));
        // Opening without sharing fails while any other handle is open, so a handle left over from
        // our reading would keep "held" from being said.
        Office strict({"hold", QDir::toNativeSeparators(file)});
        QCOMPARE(strict.says(), "held");
        strict.tell();
    }
};

QTEST_GUILESS_MAIN(SharingTest)
#include "sharing_test.moc"

#include "exchange/awaited.h"
#include "exchange/change_watch.h"
#include "exchange/files.h"
#include "exchange/folders.h"
#include "exchange/group_table.h"
#include "exchange/held_listings.h"
#include "exchange/paths.h"
#include "exchange/retry.h"
#include "exchange/share_reading.h"
#include "support/sandbox.h"
#include "support/slow_folder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QSemaphore>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <atomic>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

using namespace exchange;
using namespace support;
using namespace std::chrono_literals;

namespace {

/// Counts the events that the one thread delivers while it lives.
class EventCount : public QObject {
public:
    EventCount() { QCoreApplication::instance()->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent*) override
    {
        ++count;
        return false;
    }
};

/// The network delivers the bytes of the first read of `table` only once the test releases them.
class HeldFirstRead {
public:
    explicit HeldFirstRead(QString table) : m_table(std::move(table)) {}

    void release() { m_delivered.release(); }
    int reads() const { return m_reads.load(); }

private:
    const QString m_table;
    QSemaphore m_delivered;
    std::atomic<int> m_reads = 0;
    const DiskOverride m_slowNetwork{[this](DiskStep step, const QString& path) -> std::optional<Failure> {
        if (step == DiskStep::Read && path == m_table && ++m_reads == 1)
            m_delivered.acquire();
        return std::nullopt;
    }};
};

} // namespace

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

    /// A piece of work that holds its listings finds what a search without them would find, also when
    /// the office has changed the folder since it was listed, and what it wrote itself.
    void aHeldListingFindsWhatASearchWouldFind_data()
    {
        QTest::addColumn<QString>("removed");
        QTest::addColumn<QString>("added");
        QTest::addColumn<QByteArray>("found");

        QTest::newRow("unchanged") << ""
                                   << "" << QByteArray("first");
        QTest::newRow("removed by the office") << "Ext_05.dbf"
                                               << "" << QByteArray();
        QTest::newRow("written anew in another case") << "Ext_05.dbf"
                                                      << "EXT_05.dbf" << QByteArray("second");
        QTest::newRow("another case beside it") << ""
                                                << "EXT_05.DBF" << QByteArray("first");
        QTest::newRow("written as asked for") << "Ext_05.dbf"
                                              << "Ext_05.DBF" << QByteArray("second");
    }

    void aHeldListingFindsWhatASearchWouldFind()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows matches names without regard to case itself.");
#endif
        QFETCH(QString, removed);
        QFETCH(QString, added);
        QFETCH(QByteArray, found);

        const Sandbox sandbox;
        putFile(sandbox.exchangeFile("Ext_05.dbf"), "first");
        putFile(sandbox.exchangeFile("Ext_06.dbf"), "beside");
        const QString asked = sandbox.exchangeFile("Ext_05.DBF");
        const HeldListings oneListingEach;
        QCOMPARE(*readFile(asked), "first");
        if (!removed.isEmpty())
            QVERIFY(QFile::remove(sandbox.exchangeFile(removed)));
        if (!added.isEmpty())
            putFile(sandbox.exchangeFile(added), "second");

        QCOMPARE(readFile(asked).valueOr({}), found);
        QCOMPARE(fileExists(asked), !found.isEmpty());
        QCOMPARE(*readFile(sandbox.exchangeFile("EXT_06.DBF")), "beside");

        // What the work writes and removes itself is known to it at once.
        QVERIFY(replaceFile(sandbox.exchangeFile("Neu.DBF"), "written", Durability::Flushed));
        QCOMPARE(*readFile(sandbox.exchangeFile("neu.dbf")), "written");
        QVERIFY(removeFile(sandbox.exchangeFile("Neu.DBF")));
        QVERIFY(replaceFile(sandbox.exchangeFile("neu.dbf"), "again", Durability::Scratch));
        QCOMPARE(QDir(sandbox.exchangeFolder()).entryList({"neu.dbf"}, QDir::Files, QDir::IgnoreCase),
                 QStringList({"neu.dbf"}));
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

    void aSlowReadIsNotYetKnownUntilItHasCome()
    {
        const Sandbox sandbox;
        const QString table = sandbox.exchangeFile("Ext_01.dbf");
        putFile(table, "first");
        putFile(sandbox.exchangeFile("Ext_05.dbf"), "there");
        putFile("local.dbf", "here");
        const ShareReading reading({.lookPeriod = 50ms, .silence = 10s});
        HeldFirstRead network(table);

        // The first look of a file is on its way, and a file that is there but not yet known counts
        // as absent; each is the first question of its file, since a poller may answer the next one
        // at once. The working folder is this computer's own.
        QCOMPARE(lookAt(table), Known::Pending);
        QVERIFY(!fileExists(sandbox.exchangeFile("Ext_05.dbf")));
        QCOMPARE(*readFile("local.dbf"), "here");
        QTRY_COMPARE(lookAt(table), Known::Present);
        QCOMPARE(stampOf(table)->size, 5);

        // Its read hangs in the network: not yet known, never missing, and no wait to try again.
        int pauses = 0;
        const PauseOverride counted([&pauses](std::chrono::milliseconds) { ++pauses; });
        QCOMPARE(readTableWithRetry(table).failure().kind, Failure::Kind::Pending);
        QVERIFY(!hasArrived(table));
        QCOMPARE(pauses, 0);
        QObject window;
        int called = 0;
        whenKnown(&window, {table}, [&called] { ++called; });
        whenKnown(&window, {table}, [&called] { ++called; }); // replaces the first
        QTRY_COMPARE(network.reads(), 1);
        QTest::qWait(200); // several looks of the folder meanwhile
        QCOMPARE(called, 0);
        QCOMPARE(lookAt(table), Known::Present);

        // A table that is not there is missing: the share said so.
        const QString absent = sandbox.exchangeFile("Ext_09.dbf");
        QCOMPARE(lookAt(absent), Known::Pending);
        QTRY_COMPARE(lookAt(absent), Known::Missing);
        QCOMPARE(readFile(absent).failure().kind, Failure::Kind::Missing);

        network.release();
        QTRY_COMPARE(called, 1);
        QVERIFY(hasArrived(table));
        QCOMPARE(*readFile(table), "first");
        QCOMPARE(*readFile(table), "first");

        // A rewrite is seen at a later look and read again; a wait for it ends once it has come.
        putFile(table, "second");
        QTRY_VERIFY(stampOf(table)->size == 6);
        whenKnown(&window, {table}, [&called] { ++called; });
        QTRY_COMPARE(called, 2);
        QCOMPARE(*readFile(table), "second");
        QVERIFY(network.reads() >= 2);
    }

    /// A reader that wants a table's bytes waits once for its first read: the read comes with the
    /// look, not one wait after it. A table that is there and held is known as present and held.
    void aFirstReadComesWithItsLook_data()
    {
        QTest::addColumn<QString>("reader");
        QTest::newRow("a window's change test") << "watch";
        QTest::newRow("an operator's click") << "awaited";
    }
    void aFirstReadComesWithItsLook()
    {
        QFETCH(QString, reader);
        const Sandbox sandbox;
        const QString table = sandbox.exchangeFile("Ext_01.dbf");
        const QString held = sandbox.exchangeFile("Ext_02.dbf");
        putFile(table, "first");
        putFile(held, "held");
        SlowFolder slow(sandbox.exchangeFolder());
        VERIFY_SLOW_FOLDER(slow);
        slow.answerAfter(50ms);
        const DiskOverride office([&held](DiskStep step, const QString& path) -> std::optional<Failure> {
            if (step == DiskStep::Read && path == held)
                return Failure{Failure::Kind::Denied, path, "held"};
            return std::nullopt;
        });
        const ShareReading reading({.lookPeriod = 50ms, .silence = 10s});

        ChangeWatch watch;
        QByteArray bytes;
        // Whether the reader has its bytes, and the paths that it waits for when not.
        const auto tryToRead = [&]() -> QStringList {
            if (reader == "watch") {
                const Poll poll = watch.poll(table, [&] {
                    bytes = readFile(table).valueOr({});
                    return true;
                });
                return poll == Poll::Pending ? QStringList{table} : QStringList{};
            }
            Awaited waits;
            if (waits.read(table))
                bytes = *readFile(table);
            return waits.paths();
        };
        QObject window;
        int waited = 0;
        std::function<void()> attempt = [&] {
            if (const QStringList paths = tryToRead(); !paths.isEmpty()) {
                ++waited;
                whenKnown(&window, paths, attempt);
            }
        };
        attempt();
        QTRY_COMPARE(bytes, QByteArray("first"));
        QCOMPARE(waited, 1);

        Awaited waits;
        QVERIFY(!waits.read(held));
        QCOMPARE(waits.paths(), QStringList{held});
        QTRY_COMPARE(lookAt(held), Known::Present);
        QCOMPARE(readFile(held).failure().kind, Failure::Kind::Denied);
    }

    void aFolderThatAnswersNothingFallsSilentUntilItAnswers()
    {
        const Sandbox sandbox;
        const QString table = sandbox.exchangeFile("Ext_01.dbf");
        putFile(table, "first");
        SlowFolder slow(sandbox.exchangeFolder());
        VERIFY_SLOW_FOLDER(slow);
        const ShareReading reading({.lookPeriod = 50ms, .silence = 1s});
        QTRY_VERIFY(readFile(table));

        // Every access now hangs. For the silence, what was read stays at hand.
        slow.hang();
        QCOMPARE(*readFile(table), "first");
        QCOMPARE(lookAt(sandbox.exchangeFile("Ext_02.dbf")), Known::Pending);
        QObject window;
        bool told = false;
        whenKnown(&window, {sandbox.exchangeFile("Ext_02.dbf")}, [&told] { told = true; });
        // Then the folder is gone: its files are missing, and a wait for one of them ends.
        QTRY_COMPARE(lookAt(table), Known::Missing);
        QCOMPARE(readFile(table).failure().kind, Failure::Kind::Missing);
        QTRY_VERIFY(told);

        slow.answerAtOnce();
        QTRY_COMPARE(lookAt(table), Known::Present);
        QCOMPARE(*readFile(table), "first");
    }

    /// A read is several accesses, each of which the share answers: one that takes longer than the
    /// silence is no silence, and the folder stays there all the while.
    void aSlowReadIsNoSilence()
    {
        const Sandbox sandbox;
        const QString table = sandbox.exchangeFile("Ext_01.dbf");
        putFile(table, "first");
        SlowFolder slow(sandbox.exchangeFolder());
        VERIFY_SLOW_FOLDER(slow);
        slow.answerAfter(300ms);
        const ShareReading reading({.lookPeriod = 50ms, .silence = 1500ms});
        QTRY_COMPARE_WITH_TIMEOUT(lookAtFolder(sandbox.exchangeFolder()), Known::Present, 10000);

        // The table's first question asks for its bytes: one read, and the only access on its way.
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!hasArrived(table));
        bool missing = false;
        QTimer watch;
        connect(&watch, &QTimer::timeout, this,
                [&] { missing = missing || lookAt(table) == Known::Missing; });
        watch.start(50ms);
        QTRY_VERIFY_WITH_TIMEOUT(hasArrived(table), 20000);
        QVERIFY(!missing);
        QVERIFY2(clock.elapsed() > 1500, qPrintable(QString::number(clock.elapsed())));
        const Result<QByteArray> read = readFile(table);
        QVERIFY2(read, qPrintable(read ? QString() : read.failure().reason));
        QCOMPARE(*read, "first");
    }

    void aSteadilySlowFolderStaysCurrent()
    {
        const Sandbox sandbox;
        const QStringList tables = {sandbox.exchangeFile("Ext_01.dbf"), sandbox.exchangeFile("Ext_02.dbf"),
                                    sandbox.exchangeFile("Ext_03.dbf")};
        for (const QString& table : tables)
            putFile(table, "first");
        SlowFolder slow(sandbox.exchangeFolder());
        VERIFY_SLOW_FOLDER(slow);
        slow.answerAfter(40ms);
        const ShareReading reading({.lookPeriod = 200ms, .silence = 10s});
        // Not a single answer is missing, however often the folder is asked.
        const auto noneMissing = [&] {
            return std::ranges::none_of(tables,
                                        [](const QString& table) { return lookAt(table) == Known::Missing; });
        };
        const auto allRead = [&](const QByteArray& content) {
            return std::ranges::all_of(tables, [&](const QString& table) {
                const Result<QByteArray> bytes = readFile(table);
                return bytes && *bytes == content;
            });
        };
        QTRY_VERIFY(noneMissing() && allRead("first"));
        for (const QString& table : tables)
            putFile(table, "second");
        QTRY_VERIFY(noneMissing() && allRead("second"));
    }

    void waitsThatEndTogetherAreCalledOneEventEach()
    {
        const Sandbox sandbox;
        const QString table = sandbox.exchangeFile("Ext_01.dbf");
        putFile(table, "first");
        const ShareReading reading({.lookPeriod = 50ms, .silence = 10s});
        HeldFirstRead network(table);
        QTRY_COMPARE(lookAt(table), Known::Present);
        QVERIFY(!hasArrived(table));

        // Two windows wait for the same read; each paints in an event of its own, in turn.
        EventCount events;
        QObject first;
        QObject second;
        auto* gone = new QObject;
        std::vector<std::pair<QString, int>> called;
        whenKnown(&first, {table}, [&] { called.emplace_back("first", events.count); });
        whenKnown(&second, {table}, [&] { called.emplace_back("second", events.count); });
        whenKnown(gone, {table}, [&] { called.emplace_back("gone", events.count); });
        QTRY_COMPARE(network.reads(), 1);
        delete gone; // a window closed meanwhile is not called
        network.release();
        QTRY_COMPARE(called.size(), 2u);
        QTest::qWait(100);
        QCOMPARE(called.size(), 2u);
        QCOMPARE(called[0].first, "first");
        QCOMPARE(called[1].first, "second");
        QVERIFY2(called[1].second > called[0].second, "both were called in one event");
    }

    void aNewQuestionIsAnsweredOnAShareThatServesOneAccessAtATime()
    {
        const Sandbox sandbox;
        QStringList tables;
        for (int group = 1; group <= 10; ++group) {
            tables << sandbox.exchangeFile(QString("Ext_%1.dbf").arg(group, 2, 10, QChar('0')));
            putFile(tables.back(), "first");
        }
        putFile(sandbox.exchangeFile("Ext_20.dbf"), "opened");
        putFile(sandbox.exchangeFile("Ext_21.dbf"), "opened");
        SlowFolder slow(sandbox.exchangeFolder());
        VERIFY_SLOW_FOLDER(slow);
        slow.answerOneAtATime();
        slow.answerAfter(30ms);
        const ShareReading reading({.lookPeriod = 200ms, .silence = 3s});

        // Ten windows poll their tables every second, as group windows do at their period.
        std::vector<ChangeWatch> watches(tables.size());
        int missing = 0;
        const auto poll = [&] {
            for (qsizetype at = 0; at < tables.size(); ++at) {
                if (watches[size_t(at)].poll(tables[at], [&] { return bool(readFile(tables[at])); })
                    == Poll::Missing)
                    ++missing;
            }
        };
        QTimer period;
        period.setInterval(1s);
        QObject::connect(&period, &QTimer::timeout, poll);
        poll();
        period.start();
        QTRY_VERIFY_WITH_TIMEOUT(
            std::ranges::all_of(tables, [](const QString& table) { return hasArrived(table); }), 20000);
        QTest::qWait(5000);

        // A window opens: its table is answered, and nothing of the ten went missing meanwhile. How
        // many accesses go before it is counted in whatSomeoneWaitsForGoesBeforeTheRoutineLooks().
        const QString opened = sandbox.exchangeFile("Ext_20.dbf");
        QCOMPARE(lookAt(opened), Known::Pending);
        QTRY_VERIFY(lookAt(opened) != Known::Pending);
        QCOMPARE(lookAt(opened), Known::Present);
        QCOMPARE(missing, 0);

        // At once again: as before.
        slow.answerAtOnce();
        QTRY_VERIFY(readFile(sandbox.exchangeFile("Ext_21.dbf")));
        QCOMPARE(*readFile(sandbox.exchangeFile("Ext_21.dbf")), "opened");
        putFile(tables[3], "second");
        // One read for each try: a second one may already meet the rewrite on its way.
        const auto bytesNow = [](const QString& table) {
            const Result<QByteArray> read = readFile(table);
            return read ? *read : QByteArray();
        };
        QTRY_COMPARE(bytesNow(tables[3]), QByteArray("second"));
        QCOMPARE(missing, 0);
    }

    /// A window asks for its tables at every tick, and each is looked at about once a tick, timed so
    /// that the answer is fresh at the next one: not once a second whatever the ticks.
    void aFileIsLookedAtAsOftenAsItIsAsked()
    {
        const Sandbox sandbox;
        const QStringList tables = {sandbox.exchangeFile("Ext_01.dbf"), sandbox.exchangeFile("Ext_02.dbf"),
                                    sandbox.exchangeFile("Ext_03.dbf")};
        for (const QString& table : tables)
            putFile(table, "1");
        SlowFolder slow(sandbox.exchangeFolder());
        VERIFY_SLOW_FOLDER(slow);
        // The kernel keeps nothing of the folder, so each stat of a table reaches it, with the accesses
        // that a stat takes there (a lookup of the name, and perhaps a look at what it found).
        slow.noteAccesses();
        QVERIFY(waiting::stampOf(tables[0]));
        const int perLook = slow.accessesTo("Ext_01.dbf");
        QVERIFY(perLook >= 1);

        const ShareReading reading; // at most one look a second at each file
        // The sizes that a tick finds: 0 for a table not yet known, -1 for one missing.
        const auto sizes = [&] {
            QList<qint64> found;
            for (const QString& table : tables) {
                const Known known = lookAt(table);
                const std::optional<Stamp> stamp = stampOf(table);
                found << (known == Known::Missing ? -1 : stamp ? stamp->size : 0);
            }
            return found;
        };
        // A rewrite by the office is an access of its own, not a look of ours.
        std::map<QString, int> rewrites;
        const auto rewrite = [&](int table, const QByteArray& bytes) {
            const QString name = tables[table].section('/', -1);
            const int before = slow.accessesTo(name);
            putFile(tables[table], bytes);
            rewrites[name] += slow.accessesTo(name) - before;
        };

        // Every 3 s a tick; two of them show the pollers the readers' beat.
        sizes();
        QTest::qWait(3000);
        QCOMPARE(sizes(), QList<qint64>({1, 1, 1}));
        QTest::qWait(1500);
        slow.noteAccesses();
        QTest::qWait(1500);
        QCOMPARE(sizes(), QList<qint64>({1, 1, 1}));
        // Halfway to the next tick, the office rewrites the second table, and just before it the third.
        QTest::qWait(1500);
        rewrite(1, "22");
        QTest::qWait(1400);
        rewrite(2, "22");
        QTest::qWait(100);
        const QList<qint64> atTheTick = sizes();
        QCOMPARE(atTheTick[0], 1);
        QCOMPARE(atTheTick[1], 2);
        QVERIFY(atTheTick[2] == 1 || atTheTick[2] == 2);
        QTest::qWait(3000);
        QCOMPARE(sizes(), QList<qint64>({1, 2, 2}));
        QTest::qWait(500);

        // Three ticks came in the 8 s counted from 4.5 s on, at 6, 9 and 12 s, and each found the look
        // made for it an eighth of the period before, at 5.6, 8.6 and 11.6 s, a second from either end
        // of the count. Looked at once a second, each table would have had seven or eight.
        for (const QString& table : tables) {
            const QString name = table.section('/', -1);
            const int looks = (slow.accessesTo(name) - rewrites[name]) / perLook;
            qInfo("%s: %d looks in 8 s at three ticks", qPrintable(name), looks);
            QVERIFY2(looks <= 3, qPrintable(QString("%1 looked at %2 times").arg(name).arg(looks)));
        }
    }

    /// Forty tables are asked for every second of a share that serves one access after the other
    /// and cannot keep up with all of them. A window that opens is answered before the routine looks.
    void whatSomeoneWaitsForGoesBeforeTheRoutineLooks()
    {
        const Sandbox sandbox;
        QStringList tables;
        for (int group = 1; group <= 40; ++group) {
            tables << sandbox.exchangeFile(QString("Ext_%1.dbf").arg(group, 2, 10, QChar('0')));
            putFile(tables.back(), "first");
        }
        const QString opened = sandbox.exchangeFile("Ext_50.dbf");
        putFile(opened, "opened");
        SlowFolder slow(sandbox.exchangeFolder());
        VERIFY_SLOW_FOLDER(slow);
        slow.noteAccesses();
        QVERIFY(waiting::stampOf(tables[0]));
        const int perLook = slow.accessesTo("Ext_01.dbf");
        // 30 ms an access: the share makes some 33 a second, fewer than forty tables looked at every
        // second take, so that work always waits, and a queue of routine looks is always there.
        slow.answerOneAtATime();
        slow.answerAfter(30ms);
        const ShareReading reading;

        int missing = 0;
        const auto tick = [&] {
            for (const QString& table : tables) {
                missing += lookAt(table) == Known::Missing;
                stampOf(table);
            }
        };
        QTimer period;
        period.setInterval(1s);
        QObject::connect(&period, &QTimer::timeout, tick);
        tick();
        period.start();
        QTRY_VERIFY_WITH_TIMEOUT(
            std::ranges::all_of(tables, [](const QString& table) { return lookAt(table) == Known::Present; }),
            20000);
        // A few dozen looks show the pollers that the share serves one access after the other.
        QTest::qWait(6000);

        slow.noteAccesses();
        QCOMPARE(lookAt(opened), Known::Pending);
        QTRY_VERIFY_WITH_TIMEOUT(lookAt(opened) != Known::Pending, 20000);
        QCOMPARE(lookAt(opened), Known::Present);
        // The accesses made before the last one of the opened table's look, and not of it.
        qsizetype ahead = 0;
        int ofTheLook = 0;
        for (const QString& path : slow.accesses()) {
            if (path != "/Ext_50.dbf")
                ++ahead;
            else if (++ofTheLook == perLook)
                break;
        }
        QCOMPARE(ofTheLook, perLook);
        qInfo("%lld accesses before the opened table's look, %d to a look", qlonglong(ahead), perLook);
        // Ahead of it is the one routine look on its way, and now and then a second one while one more
        // on the way is tried. Eight looks, 16 accesses, are what the pollers before made it wait
        // behind: all that a folder could have on its way.
        QVERIFY2(ahead <= 3 * perLook, qPrintable(QString("%1 accesses first").arg(ahead)));
        QCOMPARE(missing, 0);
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

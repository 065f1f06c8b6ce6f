/*
 * Checks how tables from the exchange folder reach a local copy.dbf: when a failed attempt is
 * repeated, when the old copy stays, and what is recounted or refused on the way. Apart from the
 * test of the bare retry loop, the tests write source tables into a Sandbox, update a LocalCopy
 * from them and read the copy back, so that its content counts as well as the returned result. The
 * order of the updates matters, since Unchanged and a kept copy both depend on the update before.
 */
#include "exchange/base_places.h"
#include "exchange/copy_err_t16.h"
#include "exchange/local_copy.h"
#include "exchange/selection_lists.h"
#include "support/sandbox.h"
#include "support/tables.h"

#include <QDir>
#include <QTest>

using namespace exchange;
using namespace support;

class LocalCopyTest : public QObject {
    Q_OBJECT

private slots:
    void aRefusedCopyIsRetriedAtOnceAndThenCountsAsFailed_data()
    {
        QTest::addColumn<QList<Failure::Kind>>("failures");
        QTest::addColumn<int>("attempts");
        QTest::addColumn<int>("kurzvari");

        using enum Failure::Kind;
        QTest::newRow("first attempt") << QList<Failure::Kind>{} << 1 << 0;
        // The result counts the failures, not the attempts: two refusals and a success make 3
        // attempts and 2.
        QTest::newRow("refused twice") << QList<Failure::Kind>{Denied, Denied} << 3 << 2;
        // The 150 refusals outnumber the 100 attempts allowed, so it is the limit that ends the
        // loop and not the end of the list.
        QTest::newRow("refused for ever") << QList<Failure::Kind>(150, Denied) << 100 << 100;
        // Only Denied is worth another attempt. Other ends the loop at once, and the Denied behind
        // it is never reached.
        QTest::newRow("other failure") << QList<Failure::Kind>{Other, Denied} << 1 << 1;
        QTest::newRow("refused, then other") << QList<Failure::Kind>{Denied, Damaged} << 2 << 2;
    }

    void aRefusedCopyIsRetriedAtOnceAndThenCountsAsFailed()
    {
        QFETCH(QList<Failure::Kind>, failures);
        int attempts = 0;
        const int kurzvari = copy_err_t16([&]() -> Status {
            // The count goes up before the index is used, so attempts - 1 belongs to the current
            // call. Once the list is used up, the call succeeds.
            if (attempts++ < failures.size())
                return Failure{failures[attempts - 1], "copy.dbf", ""};
            return Success();
        });
        QTEST(attempts, "attempts");
        QTEST(kurzvari, "kurzvari");
    }

    void webranaCopiesAListOnlyWhenTheFirstAttemptSucceeds()
    {
        const Sandbox sandbox;
        const QString source = sandbox.exchangeFile("list.dbf");
        LocalCopy copy("copy.dbf", firstAttemptCopy);
        putTable(source, makeTable("Name C4", {"one"}));

        // A directory under the copy's name keeps the file from being created, although the source
        // is readable.
        QDir().mkdir("copy.dbf");
        QCOMPARE(copy.update(source), Poll::Failed);
        QDir().rmdir("copy.dbf");
        QCOMPARE(copy.update(source), Poll::Updated);
        QCOMPARE(copy.update(source), Poll::Unchanged);
        putFile(source, "");
        QCOMPARE(copy.update(source), Poll::Failed);
        QCOMPARE(recordsOf(tableAt("copy.dbf")), QStringList{"one"});
    }

    void retriesEachStepOnceAndKeepsTheOldCopy()
    {
        const Sandbox sandbox;
        const QString source = sandbox.exchangeFile("list.dbf");
        QList<qint64> pauses;
        // It starts as a function that does nothing, because calling an empty std::function
        // throws. The override refers to this variable, so a later assignment changes what the
        // next pause does.
        std::function<void()> duringPause = [] {};
        const PauseOverride noSleep([&](std::chrono::milliseconds duration) {
            pauses << duration.count();
            duringPause();
        });
        LocalCopy copy("copy.dbf");

        putTable(source, makeTable("Name C4, Memo M4", {"old|1234"}));
        QDir().mkdir("copy.dbf");
        QCOMPARE(copy.update(source), Poll::Failed);
        QDir().rmdir("copy.dbf");
        QCOMPARE(copy.update(source), Poll::Updated);
        QCOMPARE(copy.update(source), Poll::Unchanged);

        putFile(source, "");
        QCOMPARE(copy.update(source), Poll::Failed);
        QCOMPARE(recordsOf(tableAt("copy.dbf")), QStringList{"old|1234"});

        // The source becomes readable only during the pause, so this update can succeed only by
        // its second attempt.
        duringPause = [&] { putTable(source, makeTable("Name C4", {"new"})); };
        QCOMPARE(copy.update(source), Poll::Updated);
        QCOMPARE(recordsOf(tableAt("copy.dbf")), QStringList{"new"});
        // The blocked copy costs one pause of 300 ms, and the empty source one of 100 ms in each
        // of the last two updates. The updates that succeed at once add none.
        QCOMPARE(pauses, QList<qint64>({300, 100, 100}));
    }

    void recountsTheGroupsInTheCopy()
    {
        const Sandbox sandbox;
        const auto putGroup = [&](const QString& name, const QStringList& matches) {
            putTable(sandbox.exchangeFile("Ext_" + name + ".dbf"),
                     makeTable("Nr_a N2, Nr_b N2, Sperr L1", matches));
        };
        putGroup("pair", {"1|2|F"});
        putGroup("trio", {"1|2|F", "2|3|F", "4|5|T", "6|7|T"});
        putGroup("five", {"1|2|F", "3|4|F", "20|1|F"});
        putGroup("gone", {"1|2|T"});
        putFile(sandbox.exchangeFile("Ext_bad.dbf"), "");
        // Every group is listed with 9, so a 9 in the result means that the entry was left alone.
        // That happens to gone, whose only match has Sperr set, to bad, whose file is empty, and
        // to none, which has no file. The open matches of five name 1, 2, 3, 4 and 20, which gives
        // 5 and not 20.
        putTable(
            sandbox.exchangeFile(groupListFile),
            makeTable("Gruppe C4, Gr_Sys N2", {"pair|9", "trio|9", "five|9", "gone|9", "bad|9", "none|9"}));

        const QString folder = sandbox.exchangeFolder();
        LocalCopy copy("copy.dbf");
        updateListCopy(copy, folder, groupListFile, withRecountedSizes(folder, PairSize::Two));
        QCOMPARE(recordsOf(tableAt("copy.dbf"), {"Gr_Sys"}).join(' '), "2 4 5 9 9 9");
    }

    void usesBasePlacesOfTodayAndYesterday()
    {
        const Sandbox sandbox;
        const PauseOverride noSleep;
        const QString source = sandbox.exchangeFile("Platz_Top16_24.dbf");
        LocalCopy copy("copy.dbf");
        // H17 stands first to show that H1 is matched as a whole name. Of the two H1 records the 8
        // counts, and the negative place of D1 reads as 0.
        putTable(source, makeTable("Gruppe C4, Platz N2", {"H17|16", "H1|8", "H1|4", "D1|-3"}));
        backdate(source, 2);
        QVERIFY(!updateBasePlaces(copy, sandbox.exchangeFolder()));
        backdate(source, 1);
        QVERIFY(updateBasePlaces(copy, sandbox.exchangeFolder()));

        const std::vector<BasePlace> places = *parseBasePlaces(tableAt("copy.dbf"));
        QCOMPARE(basePlaceOf(places, "H1"), 8);
        QCOMPARE(basePlaceOf(places, "h1"), 0);
        QCOMPARE(basePlaceOf(places, "D1"), 0);

        // Unlike the lists above, base places are not kept when the source is unreadable: the old
        // copy must be gone.
        putFile(source, "");
        QVERIFY(!updateBasePlaces(copy, sandbox.exchangeFolder()));
        QVERIFY(!fileExists("copy.dbf"));
    }
};

QTEST_GUILESS_MAIN(LocalCopyTest)
#include "local_copy_test.moc"

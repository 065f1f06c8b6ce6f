#include "exchange/work_order.h"

#include <QTest>

#include <functional>
#include <map>
#include <random>
#include <vector>

using namespace exchange;
using namespace std::chrono_literals;

using Time = WorkOrder::Time;
using Duration = WorkOrder::Duration;
using Job = WorkOrder::Job;

Q_DECLARE_METATYPE(Duration)

namespace {

/// A share as the pollers meet it, on a clock of the test's own: readers ask at their periods, and
/// each access the order hands out ends when the share has served it.
struct SimulatedShare {
    struct Reader {
        QString file;
        Duration period;
        Time next;
        /// Every second question comes this much after its beat, as a timer's tick does now and then.
        Duration late{};
        /// After each question the reader asks again this long after it, as a window whose wait has
        /// ended tries once more.
        std::vector<Duration> tries;
        int asked = 0;
    };

    explicit SimulatedShare(WorkOrder::Settings settings = {}) : order(settings) {}

    WorkOrder order;
    Time now = Time{} + 24h;
    /// How long one access takes when the share serves it alone.
    Duration access = 50ms;
    /// The share makes one access after the other, as an SMB client does.
    bool oneAtATime = false;
    /// Each access takes up to this share of `access` longer or shorter, as a network's do.
    double jitter = 0;
    std::minstd_rand random{7};
    /// Whether the share answers an access that began at `began`, and after how long when it does not.
    std::function<std::optional<Duration>(Time began)> unanswered = [](Time) { return std::nullopt; };
    /// Files whose looks take this long: a look at a file that is not there searches its folder for
    /// the name in another case, an access for every name.
    std::map<QString, Duration> slowLooks;
    std::vector<Reader> readers;
    std::vector<std::pair<Time, QString>> triesDue;

    struct Access {
        Job job;
        Time began;
        Time ends;
        bool answered;
    };
    std::vector<Access> onTheirWay;
    std::vector<Access> done;
    Time shareFree = now;
    /// The answer to each question, by file: how long before the question its last look ended.
    std::map<QString, std::vector<Duration>> ageAtQuestion;

    void readEvery(const QString& file, Duration period, Duration phase = {})
    {
        readers.push_back({file, period, now + phase});
    }

    /// Group tables ext_1.dbf … ext_N.dbf, each read at the period, the n-th `stagger` × n after the first.
    void readGroupsEvery(int groups, Duration period, Duration stagger = {})
    {
        for (int group = 1; group <= groups; ++group)
            readEvery(QString("ext_%1.dbf").arg(group), period, group * stagger);
    }

    void ask(const QString& file) { order.ask(file, now); }

    /// Hands out all the work that may start now.
    void start()
    {
        while (const std::optional<Job> job = order.take(now).job) {
            Access access{*job, now, {}, true};
            if (const std::optional<Duration> after = unanswered(now)) {
                access.ends = now + *after;
                access.answered = false;
            } else {
                if (const auto slow = slowLooks.find(job->key); slow != slowLooks.end()) {
                    access.ends = now + slow->second; // its accesses take their turns among the others'
                } else {
                    const double spread = std::uniform_real_distribution(1 - jitter, 1 + jitter)(random);
                    access.ends = (oneAtATime ? std::max(now, shareFree) : now)
                                  + std::chrono::duration_cast<Duration>(this->access * spread);
                    shareFree = access.ends;
                }
            }
            onTheirWay.push_back(access);
        }
    }

    Time lastLookEnded(const QString& file) const
    {
        Time last{};
        for (const Access& access : done) {
            if (access.job.key == file && access.answered)
                last = std::max(last, access.ends);
        }
        return last;
    }

    void runFor(Duration duration)
    {
        const Time until = now + duration;
        while (now < until) {
            for (Reader& reader : readers) {
                if (reader.next + (reader.asked % 2 == 1 ? reader.late : Duration{}) <= now) {
                    if (order.knows(reader.file) && lastLookEnded(reader.file) != Time{})
                        ageAtQuestion[reader.file].push_back(now - lastLookEnded(reader.file));
                    order.ask(reader.file, now);
                    for (const Duration after : reader.tries)
                        triesDue.emplace_back(now + after, reader.file);
                    reader.next += reader.period;
                    ++reader.asked;
                }
            }
            std::erase_if(triesDue, [this](const auto& due) {
                if (due.first > now)
                    return false;
                order.ask(due.second, now, true);
                return true;
            });
            std::erase_if(onTheirWay, [this](const Access& access) {
                if (access.ends > now)
                    return false;
                order.finished(access.job, access.answered, now);
                done.push_back(access);
                return true;
            });
            order.forget(now);
            start();
            now += 10ms;
        }
    }

    /// The longest that the file went without an access begun, from `since` until now.
    Duration longestUnlooked(const QString& file, Time since) const
    {
        Time last = since;
        Duration longest{};
        for (const Access& access : done) {
            if (access.job.key == file && access.began >= since) {
                longest = std::max(longest, access.began - last);
                last = access.began;
            }
        }
        return std::max(longest, now - last);
    }

    qsizetype looksOf(const QString& file, Time since) const
    {
        return std::ranges::count_if(
            done, [&](const Access& access) { return access.job.key == file && access.began >= since; });
    }
};

} // namespace

class WorkOrderTest : public QObject {
    Q_OBJECT

private slots:
    void looksAsOftenAsTheReadersAsk_data()
    {
        QTest::addColumn<Duration>("period");
        QTest::newRow("group window") << Duration(8s);
        QTest::newRow("winners") << Duration(10s);
        QTest::newRow("pages every minute") << Duration(1min);
        QTest::newRow("twice a second, as the hall's benchmark ticks") << Duration(500ms);
    }

    void looksAsOftenAsTheReadersAsk()
    {
        QFETCH(Duration, period);
        SimulatedShare share;
        share.readEvery("ext_01.dbf", period);
        share.readEvery("ext_02.dbf", period, period / 3);
        share.runFor(3 * period);
        const Time since = share.now;
        share.runFor(10 * period);

        for (const QString file : {"ext_01.dbf", "ext_02.dbf"}) {
            // About one look per question, or two on a share that is otherwise idle (it hears from
            // us every few seconds), and never more than one a second.
            const qsizetype looks = share.looksOf(file, since);
            const qsizetype expected = 10 * period / std::max<Duration>(period, 1s);
            QVERIFY2(looks >= expected - 1 && looks <= 2 * expected + 1, qPrintable(QString::number(looks)));
            // Each question finds a look made shortly before it: within an eighth of the period and
            // a look's time, or one second where the period is shorter than that.
            const std::vector<Duration>& ages = share.ageAtQuestion[file];
            const Duration fresh = period < 1s ? 1s + 100ms : period / 8 + 300ms;
            for (auto age = ages.end() - 10; age != ages.end(); ++age)
                QVERIFY2(*age <= fresh,
                         qPrintable(QString::number(std::chrono::milliseconds(*age / 1ms).count())));
        }
    }

    /// A page run's tables, asked for once a minute, are looked at a few times before the second
    /// run tells their period; a window that tries again after each of its waits is still looked at
    /// once for each of its ticks.
    void triesAndASingleQuestionSayLittleOfThePeriod()
    {
        SimulatedShare share;
        share.ask("ext_01.dbf");
        share.runFor(59s);
        // With the question, and after 5, 10, 20 and 40 s.
        QCOMPARE(share.looksOf("ext_01.dbf", {}), 5);

        share.readEvery("ext_02.dbf", 8s);
        share.readers.back().tries = {1s, 2500ms};
        share.runFor(40s);
        const Time since = share.now;
        share.runFor(80s);
        // Ten ticks, a look each, and one more where the counting begins.
        const qsizetype looks = share.looksOf("ext_02.dbf", since);
        QVERIFY2(looks <= 11, qPrintable(QString::number(looks)));
    }

    /// A page run asks for its thirty tables at once every minute, over a share that answers one
    /// access after the other and slowly: the round of their looks begins early enough that each has
    /// been looked at since the run before.
    void aRoundOfLooksEndsBeforeTheQuestionsItAnswers()
    {
        SimulatedShare share;
        share.oneAtATime = true;
        share.access = 500ms;
        share.readGroupsEvery(30, 1min);
        share.runFor(4min);
        for (int group = 1; group <= 30; ++group) {
            const std::vector<Duration>& ages = share.ageAtQuestion[QString("ext_%1.dbf").arg(group)];
            // The round of thirty looks takes 15 s; the last look answers the run, the first one no
            // earlier than half a period before it.
            QVERIFY2(ages.back() > 0s && ages.back() <= 31s,
                     qPrintable(QString("ext_%1: %2 ms").arg(group).arg(ages.back() / 1ms)));
        }
    }

    /// The look made ahead of a question that came a little late answered it: the file is not looked
    /// at again at once.
    void aQuestionALittleLateFindsTheLookMadeForIt()
    {
        SimulatedShare share;
        share.readEvery("ext_01.dbf", 3s);
        share.readers.back().late = 30ms;
        share.runFor(9s);
        const Time since = share.now;
        share.runFor(30s);
        // Ten questions, a look each, and one more where the counting begins.
        const qsizetype looks = share.looksOf("ext_01.dbf", since);
        QVERIFY2(looks <= 11, qPrintable(QString::number(looks)));
    }

    void dropsWhatNobodyAsksForAnyMore()
    {
        SimulatedShare share;
        share.readEvery("ext_01.dbf", 8s);
        share.runFor(30s);
        share.ask("liste.dbf"); // the arranger's list, read once
        share.readers.clear();
        const Time lastQuestion = share.now - 6s;

        // Four periods of the group window, but a minute at least: then it is looked at no more.
        share.runFor(50s);
        QVERIFY(share.order.knows("ext_01.dbf"));
        share.runFor(20s);
        QVERIFY(!share.order.knows("ext_01.dbf"));
        const Time dropped = share.now;
        share.runFor(60s);
        QCOMPARE(share.looksOf("ext_01.dbf", dropped), 0);
        QVERIFY(dropped - lastQuestion < 80s);

        // What was asked once is looked at ever less often, and dropped after twenty minutes.
        const Time since = share.now;
        share.runFor(17min);
        QVERIFY(share.order.knows("liste.dbf"));
        QVERIFY2(share.looksOf("liste.dbf", since) <= 4,
                 qPrintable(QString::number(share.looksOf("liste.dbf", since))));
        share.runFor(2min);
        QVERIFY(share.order.isEmpty());

        // A page run, started twice a few seconds apart, and again a minute after its end: its
        // tables are kept for it, as two questions do not yet tell how often its reader asks.
        share.ask("ext_07.dbf");
        share.runFor(3s);
        share.ask("ext_07.dbf");
        share.runFor(2s);
        share.order.ask("ext_07.dbf", share.now, true); // the run's last try, after its wait
        share.runFor(61s);
        QVERIFY(share.order.knows("ext_07.dbf"));
    }

    void whatAReaderWaitsForGoesFirst()
    {
        SimulatedShare share;
        share.oneAtATime = true;
        share.access = 100ms;
        share.readGroupsEvery(40, 1s, 10ms);
        share.runFor(30s); // all forty are due every second: more than the share serves

        // A window opens, and a changed table is to be read: each is served next, before the forty.
        share.ask("new.dbf");
        share.order.needRead("ext_7.dbf", WorkOrder::ReadNeed{share.now, true}, share.now);
        const Time asked = share.now;
        share.runFor(1s);
        const auto began = [&](const QString& file, WorkOrder::Work work) {
            const auto found = std::ranges::find_if(share.done, [&](const SimulatedShare::Access& access) {
                return access.job.key == file && access.job.work == work && access.began >= asked;
            });
            return found == share.done.end() ? Time::max() : found->began;
        };
        // The read was asked for after the forty's last questions but before the new window's.
        const Time read = began("ext_7.dbf", WorkOrder::Work::Read);
        const Time look = began("new.dbf", WorkOrder::Work::Look);
        QVERIFY(read < Time::max() && look < Time::max());
        const auto startedBetween = [&](Time from, Time to) {
            return std::ranges::count_if(share.done, [&](const SimulatedShare::Access& access) {
                return access.began >= from && access.began < to;
            });
        };
        // One of the two, or both at once, and nothing else.
        QVERIFY(startedBetween(asked, std::max(read, look)) <= 1);
        QVERIFY(std::max(read, look) - asked < 500ms);
    }

    void aShareThatCannotKeepUpLooksAtEveryFileInTurn()
    {
        // Sixty tables asked for twice a second, on a share that serves eight looks of 300 ms at a
        // time: a round of all of them takes over two seconds. No file may wait for many rounds while
        // others are looked at in each.
        SimulatedShare share;
        share.access = 300ms;
        share.readGroupsEvery(60, 500ms);
        share.runFor(60s);
        const Time since = share.now;
        share.runFor(30s);

        const Duration round = 60 * share.access / share.order.mostOnTheirWayNow();
        for (int group = 1; group <= 60; ++group) {
            const QString file = QString("ext_%1.dbf").arg(group);
            const Duration longest = share.longestUnlooked(file, since);
            QVERIFY2(
                longest <= 2 * round,
                qPrintable(
                    QString("%1: %2 ms").arg(file).arg(std::chrono::milliseconds(longest / 1ms).count())));
        }
    }

    void takesAsManyOnTheirWayAsMakeTheShareFaster_data()
    {
        QTest::addColumn<bool>("oneAtATime");
        QTest::addColumn<Duration>("access");
        QTest::addColumn<double>("jitter");
        QTest::addColumn<int>("settles");
        QTest::newRow("SMB client, 150 ms") << true << Duration(150ms) << 0.0 << 1;
        QTest::newRow("SMB client, 30 ms") << true << Duration(30ms) << 0.0 << 1;
        // A probe now and then meets an access that is nearly done, and looks as if it paid.
        QTest::newRow("SMB client, 150 ms ± 50 %") << true << Duration(150ms) << 0.5 << 1;
        QTest::newRow("parallel, 100 ms") << false << Duration(100ms) << 0.0 << 8;
        QTest::newRow("parallel, 100 ms ± 50 %") << false << Duration(100ms) << 0.5 << 8;
        QTest::newRow("local disk") << false << Duration(0ms) << 0.0 << 8;
    }

    void takesAsManyOnTheirWayAsMakeTheShareFaster()
    {
        QFETCH(bool, oneAtATime);
        QFETCH(Duration, access);
        QFETCH(double, jitter);
        QFETCH(int, settles);
        SimulatedShare share;
        share.oneAtATime = oneAtATime;
        share.access = access;
        share.jitter = jitter;
        share.readGroupsEvery(60, 1s);
        share.runFor(30s);
        if (oneAtATime)
            QCOMPARE(share.order.mostOnTheirWayNow(), 1);
        // Windows open and ask for a hundred tables at once: work waits, and the number on their way
        // is probed.
        for (int table = 1; table <= 100; ++table)
            share.ask(QString("new_%1.dbf").arg(table));
        share.runFor(30s);
        // And it stays there: a step that did not pay is taken back within a few looks.
        int away = 0;
        for (int tenth = 0; tenth < 300; ++tenth) {
            share.runFor(100ms);
            away += share.order.mostOnTheirWayNow() != settles;
        }
        QVERIFY2(away <= 15, qPrintable(QString("%1 of 300 tenths at another number").arg(away)));
        QCOMPARE(share.order.mostOnTheirWayNow(), settles);
    }

    void followsAChangeOfTheSharesSpeed_data()
    {
        QTest::addColumn<bool>("oneAtATimeBefore");
        QTest::addColumn<Duration>("accessBefore");
        QTest::addColumn<bool>("oneAtATimeAfter");
        QTest::addColumn<Duration>("accessAfter");
        QTest::addColumn<int>("settles");
        // A share that answered at once gets slow, as a FUSE folder told to wait: it still serves in
        // parallel, and durations of microseconds from before must not make one more look useless.
        QTest::newRow("parallel, at once, then 300 ms")
            << false << Duration(0ms) << false << Duration(300ms) << 8;
        QTest::newRow("parallel, 20 ms, then 750 ms")
            << false << Duration(20ms) << false << Duration(750ms) << 8;
        // And back: a slow share that gets fast again.
        QTest::newRow("parallel, 300 ms, then at once")
            << false << Duration(300ms) << false << Duration(0ms) << 8;
        // The client changes its way: from one after the other to parallel, and back.
        QTest::newRow("one at a time, then parallel")
            << true << Duration(300ms) << false << Duration(300ms) << 8;
        QTest::newRow("parallel, then one at a time")
            << false << Duration(100ms) << true << Duration(100ms) << 1;
    }

    void followsAChangeOfTheSharesSpeed()
    {
        QFETCH(bool, oneAtATimeBefore);
        QFETCH(Duration, accessBefore);
        QFETCH(bool, oneAtATimeAfter);
        QFETCH(Duration, accessAfter);
        SimulatedShare share;
        share.oneAtATime = oneAtATimeBefore;
        share.access = accessBefore;
        share.readGroupsEvery(60, 1s);
        share.runFor(30s);

        share.oneAtATime = oneAtATimeAfter;
        share.access = accessAfter;
        // Within a few seconds, and for good.
        share.runFor(10s);
        for (int second = 0; second < 30; ++second) {
            share.runFor(1s);
            QTEST(share.order.mostOnTheirWayNow(), "settles");
        }
    }

    void aLongLookKeepsNoOtherWaiting()
    {
        // Four names that are not there, each look a search of the folder that takes most of a minute,
        // beside twenty tables asked for every second, on a share that serves in parallel.
        SimulatedShare share;
        share.access = 100ms;
        share.jitter = 0.5;
        share.readGroupsEvery(20, 1s);
        for (int list = 1; list <= 4; ++list) {
            const QString file = QString("top16_%1.dbf").arg(list);
            share.readEvery(file, 10s);
            share.slowLooks[file] = 50s;
        }
        // Half as many on their way are tried now and then, also while the four take their places: the
        // others are held back for five seconds at most, and the share, which answers them, is never
        // taken as silent. Each is looked at every second otherwise.
        const Time since = share.now;
        for (int second = 0; second < 120; ++second) {
            share.runFor(1s);
            QVERIFY(!share.order.isSilent(share.now));
        }
        for (int group = 1; group <= 20; ++group) {
            const Duration longest = share.longestUnlooked(QString("ext_%1.dbf").arg(group), since);
            QVERIFY2(longest <= 5s + 1s + 500ms,
                     qPrintable(QString("ext_%1.dbf: %2 ms").arg(group).arg(longest / 1ms)));
        }
    }

    void countsSilenceOnlyForAccessesThatGoUnanswered()
    {
        // Work that waits its turn on our side is no silence, however long the queue.
        {
            SimulatedShare share;
            share.oneAtATime = true;
            share.access = 3s;
            share.readGroupsEvery(20, 1s);
            for (int second = 0; second < 60; ++second) {
                share.runFor(1s);
                QVERIFY(!share.order.isSilent(share.now));
            }
        }
        // An access that hangs: silent after the silence, not before.
        {
            SimulatedShare share;
            share.unanswered = [](Time) { return std::optional<Duration>(1h); };
            share.ask("ext_01.dbf");
            share.runFor(19900ms);
            QVERIFY(!share.order.isSilent(share.now));
            share.runFor(200ms);
            QVERIFY(share.order.isSilent(share.now));
        }
    }

    void aCutFallsSilentAtTheSilenceAndAnAnswerEndsIt()
    {
        SimulatedShare share;
        share.readEvery("ext_01.dbf", 8s);
        share.readEvery("ext_02.dbf", 8s, 3s);
        share.runFor(20s);
        QVERIFY(!share.order.isSilent(share.now));

        // The server goes: the first access hangs 20 s and fails, each later one 5 s.
        const Time cut = share.now;
        Time firstFailure = Time::max();
        share.unanswered = [&](Time began) -> std::optional<Duration> {
            if (firstFailure == Time::max()) {
                firstFailure = began + 20s;
                return 20s;
            }
            return 5s;
        };
        Time silent = Time::max();
        while (share.now - cut < 60s && silent == Time::max()) {
            share.runFor(100ms);
            if (share.order.isSilent(share.now))
                silent = share.now;
        }
        QVERIFY(silent - cut >= 20s);
        QVERIFY(silent - cut <= 25500ms);
        share.runFor(30s);
        QVERIFY(share.order.isSilent(share.now));

        // It comes back: the first answer ends the silence.
        share.unanswered = [](Time) { return std::nullopt; };
        share.runFor(10s);
        QVERIFY(!share.order.isSilent(share.now));
    }
};

QTEST_GUILESS_MAIN(WorkOrderTest)
#include "work_order_test.moc"

#include "support/slow_share.h"

#include "exchange/share_reading.h"
#include "support/slow_folder.h"

#include <QDeadlineTimer>
#include <QSet>
#include <QTest>

namespace support {
namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds tickSpacing = 1000ms;
/// What a steady share may take to show a change. At 250 ms an access a look costs a second (each
/// step of the path is an access of its own) and a read four: a Swiss window, which reads its
/// class's round from one table before it reads another, takes a dozen seconds.
constexpr int ticksToShowAChange = 30;

/// The pollers look often. A folder counts as gone after six ticks without an answer: at 250 ms an
/// access, a read of a table on its way behind the looks may take a few seconds.
constexpr int silentTicks = 6;
exchange::ShareReading::Settings testReading()
{
    return {.lookPeriod = 100ms, .silence = silentTicks * tickSpacing, .inFlight = 4};
}

/// Watches the window for `spans` spans of a tick's spacing, or until it shows `wanted`, and
/// answers the lamps that came on meanwhile, whoever lit them: a tick, or an answer of the share.
/// With `ticking`, each span begins with a tick.
QSet<QString> watch(ShareSubject& subject, int spans, bool ticking, const QString& wanted = {})
{
    QSet<QString> lamps;
    for (int span = 0; span < spans; ++span) {
        if (ticking)
            subject.tick();
        for (const QDeadlineTimer next(tickSpacing); !next.hasExpired();) {
            if (const QString lit = subject.lamp(); !lit.isEmpty())
                lamps << lit;
            if (!wanted.isEmpty() && subject.picture() == wanted)
                return lamps;
            QTest::qWait(10);
        }
    }
    return lamps;
}

QSet<QString> tick(ShareSubject& subject, int ticks, const QString& wanted = {})
{
    return watch(subject, ticks, true, wanted);
}

} // namespace

void addShareRows()
{
    QTest::addColumn<ShareCase>("share");
    QTest::newRow("40 ms an access") << ShareCase{.wait = 40ms};
    QTest::newRow("250 ms an access") << ShareCase{.wait = 250ms};
    QTest::newRow("hanging") << ShareCase{.hangs = true};
}

void followTheShare(ShareSubject& subject, ShareCase share, const QString& missingLamp)
{
    SlowFolder slow(subject.share());
    VERIFY_SLOW_FOLDER(slow);
    const exchange::ShareReading reading(testReading());
    subject.put(1);
    slow.answerAfter(share.wait);
    subject.open();
    // A share that answers within a few hundred milliseconds fills the window before its first
    // tick, which comes only after seconds in the hall; a slower one may take a few ticks.
    const bool beforeTheFirstTick = share.wait <= 40ms;
    const QSet<QString> opening = beforeTheFirstTick ? watch(subject, 3, false, subject.nameIn(1))
                                                     : tick(subject, ticksToShowAChange, subject.nameIn(1));
    QCOMPARE(subject.picture(), subject.nameIn(1));
    QVERIFY2((opening - QSet<QString>{"green"}).isEmpty(), qPrintable(opening.values().join(' ')));

    if (share.hangs) {
        // The lamp of the opening's drawing goes out first.
        QTRY_VERIFY(subject.lamp().isEmpty());
        slow.hang();
        // A first tick may still draw what came before the hang.
        const QSet<QString> meanwhile = tick(subject, silentTicks - 2);
        QVERIFY2((meanwhile - QSet<QString>{"green"}).isEmpty(), qPrintable(meanwhile.values().join(' ')));
        // The folder falls silent meanwhile.
        const QSet<QString> silent = tick(subject, 4);
        QCOMPARE(silent, missingLamp.isEmpty() ? QSet<QString>() : QSet<QString>{missingLamp});
        QCOMPARE(subject.picture(), subject.nameIn(1));
        slow.answerAtOnce();
    }
    // The office writes on its own laptop, at its own speed: only the hall's reads are slow.
    slow.answerAtOnce();
    subject.put(2);
    slow.answerAfter(share.wait);
    const QSet<QString> change = tick(subject, ticksToShowAChange, subject.nameIn(2));
    QCOMPARE(subject.picture(), subject.nameIn(2));
    if (!share.hangs)
        QVERIFY2((change - QSet<QString>{"green"}).isEmpty(), qPrintable(change.values().join(' ')));
}

} // namespace support

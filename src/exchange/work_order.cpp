#include "exchange/work_order.h"

#include <algorithm>

namespace exchange {
namespace {

using namespace std::chrono_literals;

/// Questions closer together than this are one: a tick's windows ask within it.
constexpr auto oneQuestion = 100ms;
/// A file asked for once is looked at again no sooner than this after the question: the readers that
/// ask at a period of their own, the quickest every four seconds, ask again by then.
constexpr auto askedOnceLookedAgain = 5s;
constexpr auto keptAtLeast = 1min;
constexpr auto keptAtMost = 20min;
constexpr int keptPeriods = 4;
constexpr int fewestOnTheirWay = 1;
/// Looks at a new number on the way that show whether it paid, and at half the number during a hold.
constexpr int judgedAfterAStep = 4;
constexpr int judgedAtAHold = 8;
/// While readers ask, the share hears from us at least this often, so that a cut is found within the
/// silence and this.
constexpr auto heartbeat = 5s;
/// The looks whose durations are compared: a few rounds of the most on their way, so that what the
/// share did before it slowed down counts no more.
constexpr size_t comparedLooks = 32;
/// What a look and the read after it cost, in accesses.
constexpr int accessesOfALookAndARead = 4;
/// Durations this close count as equal: a local disk answers in microseconds, and its noise says
/// nothing about the number on their way.
constexpr double sameDuration = 0.002;
/// A look that takes this many times as long as the looks before, or as short, shows that the share
/// has changed its speed: a slow share with one more on the way takes half as long again at most.
constexpr double speedChange = 3;
/// A probe's look meets the accesses of the looks before it partly served, so that on a share that
/// serves one access after the other it takes only part of what one more on the way costs each look
/// from then on: half of it when a look is two accesses, as a lookup of the name and a look at what it
/// found are through a mounted client. So one more pays only when the probe took little longer.
constexpr double probeSlower = 0.25;
/// How much of a newer duration goes into the smoothed one.
constexpr double newWeight = 0.25;

double seconds(WorkOrder::Duration duration)
{
    return std::chrono::duration<double>(duration).count();
}

WorkOrder::Duration ofSeconds(double count)
{
    return std::chrono::duration_cast<WorkOrder::Duration>(std::chrono::duration<double>(count));
}

} // namespace

WorkOrder::WorkOrder(Settings settings)
    : m_settings(settings),
      m_limit(std::clamp(settings.mostOnTheirWay, 1, 16))
{
    m_settings.mostOnTheirWay = std::clamp(m_settings.mostOnTheirWay, 1, 16);
}

void WorkOrder::ask(const QString& key, Time now, bool again)
{
    auto [found, added] = m_items.try_emplace(key);
    Item& item = found->second;
    item.lastAsked = now;
    m_lastQuestion = now;
    if (added) {
        item.firstAsked = now;
        item.questionStart = now;
        item.notBefore = now;
        return;
    }
    const bool answerOnItsWay = !item.looked || (item.read && item.read->waitedFor);
    if (again || answerOnItsWay || now - item.questionStart < oneQuestion)
        return;
    std::shift_right(item.gaps.begin(), item.gaps.end(), 1);
    item.gaps[0] = now - item.questionStart;
    item.gapCount = std::min(item.gapCount + 1, int(item.gaps.size()));
    item.questionStart = now;
}

void WorkOrder::needRead(const QString& key, std::optional<ReadNeed> need, Time now)
{
    const auto found = m_items.find(key);
    if (found == m_items.end())
        return;
    Item& item = found->second;
    const bool waitedBefore = item.read && item.read->waitedFor;
    if (need && need->waitedFor && !waitedBefore)
        item.waitedSince = std::min(item.questionStart, now); // the question that the read answers
    item.read = need;
}

std::optional<WorkOrder::Due> WorkOrder::dueOf(const Item& item) const
{
    if (item.busy)
        return std::nullopt;
    // A read that a reader waits for answers the first look as well.
    if (item.read && (item.looked || item.read->waitedFor)) {
        const Time at = std::max(item.read->due, item.notBefore);
        if (item.read->waitedFor)
            return Due{at, item.waitedSince, Work::Read};
        return Due{at, std::nullopt, Work::Read};
    }
    if (!item.looked)
        return Due{std::max(item.firstAsked, item.notBefore), item.firstAsked, Work::Look};

    const Time soonest = std::max(item.lastLook + m_settings.shortestGap, item.notBefore);
    if (item.gapCount == 0) {
        // Asked once: as long again as it has gone unasked.
        const Time again = std::max(item.lastLook + (item.lastLook - item.questionStart),
                                    item.questionStart + askedOnceLookedAgain);
        return Due{std::max(soonest, again), std::nullopt, Work::Look};
    }
    const Duration period = *std::min_element(item.gaps.begin(), item.gaps.begin() + item.gapCount);
    const Duration lookAndRead = m_typical ? ofSeconds(accessesOfALookAndARead * *m_typical) : Duration{};
    // Files whose readers ask at one moment, as a page run's, are looked at one after the other: the
    // last of them must be done by the question too.
    const Duration round =
        m_typical ? ofSeconds(*m_typical * double(m_items.size()) / (m_heldTo ? *m_heldTo : m_limit))
                  : Duration{};
    const Duration ahead = std::min(period / 2, period / 8 + std::max(lookAndRead, round));
    // The first question after the last look, counted on the readers' beat: for a file that waited
    // its turn it lies in the past, so that it stays as overdue as it is and does not move back
    // behind the files looked at since with each question that its readers ask meanwhile.
    Duration sinceBeat = item.lastLook + ahead - item.questionStart;
    // The look made ahead of the last question answered it, also when the question came somewhat
    // later than its beat, as a timer's tick does now and then; else it would be looked at again at
    // once, for a question that has its answer.
    if (sinceBeat < Duration{} && sinceBeat >= -ahead)
        sinceBeat = Duration{};
    auto beats = sinceBeat / period;
    if (sinceBeat >= Duration{} || sinceBeat % period == Duration{})
        ++beats;
    const Time question = item.questionStart + period * beats;
    return Due{std::max(soonest, question - ahead), std::nullopt, Work::Look};
}

WorkOrder::Next WorkOrder::take(Time now)
{
    Next next;
    Item* best = nullptr;
    std::optional<Due> bestDue;
    // Waited for before routine, the oldest wait first; routine by how overdue.
    const auto before = [](const Due& a, const Due& b) {
        if (a.waitedSince.has_value() != b.waitedSince.has_value())
            return a.waitedSince.has_value();
        if (a.waitedSince)
            return *a.waitedSince < *b.waitedSince;
        return a.at < b.at;
    };
    Item* soonest = nullptr;
    std::optional<Due> soonestDue;
    for (auto& [key, item] : m_items) {
        const std::optional<Due> due = dueOf(item);
        if (!due)
            continue;
        if (!soonestDue || due->at < soonestDue->at) {
            soonest = &item;
            soonestDue = due;
        }
        if (due->at > now) {
            next.wakeAt = std::min(next.wakeAt, due->at);
            continue;
        }
        if (!bestDue || before(*due, *bestDue)) {
            best = &item;
            bestDue = due;
        }
    }
    if (!best && soonest && m_onTheirWay == 0 && m_lastQuestion > m_lastStart) {
        // Readers ask of a share that has heard nothing from us for a while: the next look is made now.
        const Time beat = std::max(m_lastStart, m_lastQuestion) + heartbeat;
        if (beat <= now) {
            best = soonest;
            bestDue = soonestDue;
        } else {
            next.wakeAt = std::min(next.wakeAt, beat);
        }
    }
    for (const auto& [key, item] : m_items) {
        if (!item.busy)
            next.wakeAt = std::min(next.wakeAt, item.lastAsked + keepFor(item));
    }
    if (!best)
        return next;

    // A place beyond the number is kept for work that someone waits for.
    const auto places = [&](int number) {
        return bestDue->waitedSince ? std::min(number + 1, m_settings.mostOnTheirWay) : number;
    };
    bool room = m_onTheirWay < places(m_limit);
    if (m_heldTo) {
        // An access that has been on its way for the heartbeat and three times as long as a look
        // takes, such as the search for a name that is not there, keeps none of the hold's places:
        // else it would keep every other access back until it ends, and the share, which hears nothing
        // from us meanwhile, would seem silent. On a share whose every access takes that long, the
        // hold still holds.
        const Duration longest =
            std::max<Duration>(heartbeat, m_typical ? ofSeconds(speedChange * *m_typical) : Duration{});
        const auto held = std::ranges::count_if(m_items, [&](const auto& entry) {
            return entry.second.busy && now - entry.second.started <= longest;
        });
        room = room && held < places(*m_heldTo);
    }
    const bool probe = !room && m_probeUp && m_onTheirWay == m_limit;
    if (!room && !probe) {
        next.wakeAt = Time::max(); // an access that ends makes room
        return next;
    }
    best->busy = true;
    best->started = now;
    m_lastStart = now;
    if (m_heldTo && --m_holdBack <= 0)
        m_heldTo.reset(); // the hold brought too few looks to judge by
    if (probe)
        m_probeUp = false;
    best->startedWith = ++m_onTheirWay;
    best->probe = probe;
    const auto key =
        std::ranges::find_if(m_items, [best](const auto& entry) { return &entry.second == best; });
    next.job = Job{key->first, bestDue->work};
    return next;
}

void WorkOrder::finished(const Job& job, bool answered, Time now)
{
    const auto found = m_items.find(job.key);
    if (found == m_items.end() || !found->second.busy)
        return;
    Item& item = found->second;
    item.busy = false;
    --m_onTheirWay;

    if (!answered) {
        item.notBefore = now + m_settings.shortestGap;
        m_unansweredFrom =
            std::min(m_unansweredFrom.value_or(Time::max()), std::max(item.started, m_lastAnswer));
    } else {
        m_lastAnswer = now;
        m_unansweredFrom.reset();
        if (job.work == Work::Look || !item.looked) {
            item.looked = true;
            item.lastLook = now;
        }
        if (job.work == Work::Read)
            item.lastLook = now; // a read takes the file's stamp as well

        if (job.work == Work::Look)
            measure(item, seconds(now - item.started));
    }
    item.probe = false;
}

void WorkOrder::measure(const Item& item, double took)
{
    // A read is several accesses, a look one: only looks are compared.
    if (m_typical && (took > speedChange * *m_typical + sameDuration || took < *m_typical / speedChange)) {
        // The share changed its speed: what its looks took before says nothing of the number now.
        m_took.clear();
        m_typical.reset();
        m_lookedSinceProbe = 0;
    }
    m_took.emplace_back(item.startedWith, took);
    if (m_took.size() > comparedLooks)
        m_took.pop_front();
    m_typical = m_typical ? (1 - newWeight) * *m_typical + newWeight * took : took;

    const auto changeLimit = [this](int to) {
        const int before = std::exchange(m_limit, to);
        m_lookedSinceProbe = 0;
        m_lastStep = to > before ? 1 : -1;
        m_quietAt.reset();
        m_probeUp = false; // a probe of the number before
        m_heldTo.reset();
        // Only looks made since are compared from now on, so that one step is never taken on
        // durations from before a change of the share's speed, and steps do not run on by themselves;
        // but a step up is judged by the looks at the new number against those at the number before.
        if (to > before) {
            std::erase_if(m_took, [before](const auto& look) { return look.first != before; });
            m_stepUpFrom = before;
        } else {
            m_took.clear();
            m_stepUpFrom.reset();
        }
    };
    const auto judged = [this](int number, int looks) {
        return std::ranges::count(m_took, number, &std::pair<int, double>::first) >= looks;
    };
    if (m_stepUpFrom && judged(m_limit, judgedAfterAStep)) {
        // A probe's look may have met an access that was nearly done: the step stays only when the
        // looks at the new number are as quick as a share that serves in parallel makes them.
        if (const int before = *std::exchange(m_stepUpFrom, std::nullopt); !pays(before, m_limit)) {
            changeLimit(before);
            return;
        }
        // It paid: one more is tried at once, so that the number climbs quickly to what the share
        // serves in parallel.
        m_probeUp = m_limit < m_settings.mostOnTheirWay;
        m_lookedSinceProbe = 0;
    }
    if (m_heldTo && judged(*m_heldTo, judgedAtAHold)) {
        const int held = *std::exchange(m_heldTo, std::nullopt);
        if (!pays(held, m_limit)) {
            changeLimit(held);
            return;
        }
        m_quietAt = m_typical;
    }
    // Looks that take twice as long or half as long as at the last hold that changed nothing may be
    // of a share that changed its way.
    if (m_quietAt && (*m_typical > 2 * *m_quietAt + sameDuration || *m_typical < *m_quietAt / 2))
        m_quietAt.reset();
    if (item.probe && m_limit < m_settings.mostOnTheirWay && meanTook(m_limit)
        && pays(m_limit, m_limit + 1, probeSlower)) {
        changeLimit(m_limit + 1);
    } else if (!m_probeUp && !m_heldTo && ++m_lookedSinceProbe >= (m_limit + 2) * (m_quietAt ? 4 : 1)) {
        // Now and then one more on the way, or half as many for a few looks, to see what they take:
        // the way of the last step again, as a change of the share's speed takes several steps, else by
        // turns. One more waits for work that waits, and nothing else is probed meanwhile. Half as many
        // each take half as long on a share that serves one after the other, which no noise of the
        // network hides; on one that serves in parallel they take as long, and a hold that showed so is
        // made less often.
        m_lookedSinceProbe = 0;
        bool up = m_lastStep != 0 ? m_lastStep > 0 : !m_probedUp;
        if (m_limit == m_settings.mostOnTheirWay || m_limit == fewestOnTheirWay)
            up = m_limit < m_settings.mostOnTheirWay;
        m_lastStep = 0;
        m_probedUp = up;
        if (up && m_limit < m_settings.mostOnTheirWay) {
            m_probeUp = true;
        } else if (!up && m_limit > fewestOnTheirWay) {
            m_heldTo = (m_limit + 1) / 2;
            m_holdBack = 4 * judgedAtAHold; // accesses, of which enough are looks
        }
    }
}

std::optional<double> WorkOrder::meanTook(int onTheirWay) const
{
    double sum = 0;
    int count = 0;
    for (const auto& [with, took] : m_took) {
        if (with == onTheirWay) {
            sum += took;
            ++count;
        }
    }
    return count > 0 ? std::optional(sum / count) : std::nullopt;
}

bool WorkOrder::pays(int fewer, int more, double slower) const
{
    const std::optional<double> few = meanTook(fewer);
    const std::optional<double> many = meanTook(more);
    if (!few || !many)
        return true;
    // Between a share that serves in parallel (as long as before) and one that serves one after the
    // other (proportionally longer).
    return *many <= *few * (1 + slower * (more - fewer) / fewer) + sameDuration;
}

WorkOrder::Duration WorkOrder::keepFor(const Item& item) const
{
    // One gap does not yet tell how often its readers ask: a page run started twice in a few seconds
    // comes again a minute, or fifteen, after its end.
    if (item.gapCount < 2)
        return keptAtMost;
    const Duration longest = *std::max_element(item.gaps.begin(), item.gaps.begin() + item.gapCount);
    return std::clamp<Duration>(keptPeriods * longest, keptAtLeast, keptAtMost);
}

void WorkOrder::heard(Time now)
{
    m_lastAnswer = std::max(m_lastAnswer, now);
    m_unansweredFrom.reset();
}

QStringList WorkOrder::forget(Time now)
{
    QStringList dropped;
    std::erase_if(m_items, [&](const auto& entry) {
        const auto& [key, item] = entry;
        if (item.busy || now - item.lastAsked <= keepFor(item))
            return false;
        dropped << key;
        return true;
    });
    return dropped;
}

bool WorkOrder::isSilent(Time now) const
{
    Time since = m_unansweredFrom.value_or(Time::max());
    for (const auto& [key, item] : m_items) {
        if (item.busy)
            since = std::min(since, std::max(item.started, m_lastAnswer));
    }
    return since != Time::max() && now - since > m_settings.silence;
}

} // namespace exchange

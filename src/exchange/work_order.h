#pragma once

// The order in which the pollers of one share (share_reading.h) do their work: which file is looked
// at or read next, when, and how many accesses may be on their way at once. It holds no threads and
// touches no file: the pollers tell it the questions, the time and what each access met, and ask it
// for the next piece of work.
//
// What is due:
// - A file is looked at about as often as its readers ask for it, timed so that the answer is fresh
//   when the next question comes: the asking period is the shortest of the last three gaps between
//   its questions, so that of several readers the most frequent one finds fresh answers, and the
//   look is made a little ahead of the next question (an eighth of the period, and the time that
//   a look and a read take on this share, or that a round of looks at all its files takes where
//   that is longer, but half the period at most). That look answers the question also when it comes
//   somewhat later than foretold. Never more often than once per shortest gap.
// - Questions a moment apart (one tick's lookAt, stampOf and hasArrived, or several windows of one
//   tick) are one question; so is a question asked again while its answer is still on its way.
// - A file asked for once only is looked at again after as long as it has gone unasked, and not
//   before five seconds, by when a reader that asks at a period of its own has asked again and so
//   told it: seldom, and ever less often. A page run every minute or the arranger's lists, asked
//   once, would otherwise be looked at six times in their first minute.
// - A reader that asks again because its wait has ended, as a click or a window tried once more,
//   keeps the file asked for but says nothing of how often it asks: over a share that answers one
//   access after the other such tries come a second or two apart, and the file would be looked at
//   that often long after.
// - A file that nobody asks for any more is dropped: after four of its longest gaps, but no sooner
//   than a minute and no later than twenty minutes after its last question; after twenty minutes
//   while it has been asked for no more than twice, as one gap does not tell its readers' period.
//
// What goes first:
// - A question whose answer is not known yet, a first look or a read that a reader waits for, goes
//   before every routine look of a file already known; among them, the oldest question first. A
//   file whose reader wants its bytes from the first question on is read at once, without a look
//   first: the read brings its stamp too.
// - Then routine looks and reads, the most overdue first. A look is due from the first question
//   after the last look, so that a file that waits its turn on a share that cannot keep up keeps
//   its place, and the files go round in turn.
// - An access that the share did not answer is not made again before the shortest gap.
// - While readers ask, the share hears from us at least every five seconds: when it has heard
//   nothing since a question, the look that is due next is made early, so that a cut shows soon.
//
// How many on their way:
// - The durations of the last few dozen looks that the share answered are kept (a read is several
//   accesses), with the number of accesses that were on their way when each began. One more on the way is
//   worth it when each access then takes about as long as before: a share that serves in parallel. When each
//   takes proportionally longer, the share makes one access after the other, and fewer are as fast and keep
//   the order above.
// - It starts at the most that is allowed, as fast as a local disk or a share that serves in parallel
//   can go from the first question on; a share that serves one access after the other shows so within
//   its first few dozen looks. Every few looks, when work waits, one more goes on its way, or for a few
//   looks half as many, to compare; the way of the last step again, as a change of the share's speed
//   takes several steps, else by turns.
//   - One more: up when it pays (the look of the one more meets the looks before it partly served, so
//     it must take little longer). The step stays only when the next few looks at the new number take
//     about as long as those before it, as a probe may have met an access that was nearly done; then
//     one more is tried at once.
//   - Half as many: on a share that serves one after the other each takes half as long, which no noise
//     of the network hides, and the number is halved; on one that serves in parallel they take as long,
//     and such a hold is made less often until the looks take twice or half as long as then. An access
//     that has been on its way for five seconds and three times as long as a look keeps none of the
//     hold's places.
//   Never fewer than one, and never more than the most that is allowed.
// - One place beyond the number is kept for work that someone waits for: on a share that serves one
//   access after the other, a question waits only for the one routine look on its way. Such a share
//   holds every access behind one that hangs, so that a second routine place would not keep the
//   others going there.
// - Only looks made since the last step are compared, and none from before a look that took three
//   times as long as the ones before or a third as long: the share changed its speed, and the number
//   follows it within a few seconds either way.
//
// When the share is silent:
// - When an access of ours has been on its way for the silence, or ended without an answer, with no
//   answer from the share since it began. Work that waits on our side counts nothing. A read is
//   several accesses, and each that the share answers is an answer: over a client that serves
//   three programs one access after the other, a read may take longer than the silence.

#include <QString>
#include <QStringList>

#include <array>
#include <chrono>
#include <deque>
#include <map>
#include <optional>

namespace exchange {

class WorkOrder {
public:
    using Clock = std::chrono::steady_clock;
    using Time = Clock::time_point;
    using Duration = Clock::duration;

    struct Settings {
        /// The shortest time between two looks at one file.
        Duration shortestGap = std::chrono::seconds(1);
        Duration silence = std::chrono::seconds(20);
        int mostOnTheirWay = 8;
    };

    enum class Work { Look, Read };
    struct Job {
        QString key;
        Work work = Work::Look;
    };

    /// A read that the file needs: when, and whether a reader waits for it.
    struct ReadNeed {
        Time due;
        bool waitedFor = false;
    };

    /// The next piece of work, or none and when to ask again: Time::max() when only an access that
    /// ends can bring work.
    struct Next {
        std::optional<Job> job;
        Time wakeAt = Time::max();
    };

    explicit WorkOrder(Settings settings);

    /// A reader asked about the file; its first question brings a first look. `again`: the reader
    /// tries once more what waited for the share.
    void ask(const QString& key, Time now, bool again = false);
    /// What read the file needs from now on, if any.
    void needRead(const QString& key, std::optional<ReadNeed> need, Time now);

    /// Starts the next piece of work, when one is due and may go on its way.
    Next take(Time now);
    /// The access of the job has ended; whether the share answered it, even that the file is missing.
    void finished(const Job& job, bool answered, Time now);
    /// The share has answered a part of an access still on its way, as a read's opening.
    void heard(Time now);

    /// Drops the files that nobody asks for any more, and answers them.
    QStringList forget(Time now);

    bool isSilent(Time now) const;
    /// Nothing is asked for and nothing on its way.
    bool isEmpty() const { return m_items.empty(); }
    bool knows(const QString& key) const { return m_items.contains(key); }
    int onTheirWay() const { return m_onTheirWay; }
    int mostOnTheirWayNow() const { return m_limit; }
    Duration shortestGap() const { return m_settings.shortestGap; }

private:
    struct Item {
        Time firstAsked;    ///< of the question that waits for the first look
        Time questionStart; ///< of the last question that counted as one
        Time lastAsked;
        std::array<Duration, 3> gaps{};
        int gapCount = 0;
        bool looked = false; ///< the share answered a look
        Time lastLook;
        Time notBefore;
        std::optional<ReadNeed> read;
        Time waitedSince; ///< of the read that a reader waits for

        bool busy = false;
        Time started;
        int startedWith = 0; ///< accesses on their way, this one included
        bool probe = false;
    };

    /// When the next piece of work of the item is due, and since when someone waits for it if so.
    struct Due {
        Time at;
        std::optional<Time> waitedSince;
        Work work;
    };
    std::optional<Due> dueOf(const Item& item) const;
    Duration keepFor(const Item& item) const;
    /// Whether `more` on their way serve better than `fewer`, by what they took: each no longer
    /// than `slower` of what it would take longer on a share that serves one access after the other.
    bool pays(int fewer, int more, double slower = 0.5) const;
    std::optional<double> meanTook(int onTheirWay) const;
    void measure(const Item& item, double took);

    Settings m_settings;
    std::map<QString, Item> m_items;
    int m_onTheirWay = 0;
    int m_limit;
    int m_lookedSinceProbe = 0;
    bool m_probedUp = false;         ///< the last probe was one more, else one fewer
    int m_lastStep = 0;              ///< of the number since the last probe began: +1, -1 or none
    bool m_probeUp = false;          ///< one more may go on its way
    std::optional<int> m_stepUpFrom; ///< the number before a step up that is still to be judged
    std::optional<int> m_heldTo;     ///< fewer on their way for a while, to compare
    int m_holdBack = 0;              ///< accesses that the hold may still last
    /// The smoothed look when the last hold showed that the number pays: holds are made less often.
    std::optional<double> m_quietAt;
    /// The last looks answered: how many were on their way when each began, and its seconds.
    std::deque<std::pair<int, double>> m_took;
    std::optional<double> m_typical; ///< seconds of a look, smoothed
    Time m_lastAnswer;
    Time m_lastQuestion;
    Time m_lastStart;
    std::optional<Time> m_unansweredFrom;
};

} // namespace exchange

#include "exchange/share_reading.h"

#include "exchange/paths.h"
#include "exchange/pollers.h"
#include "exchange/share_of.h"
#include "exchange/work_order.h"

#include <QDir>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

namespace exchange {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// A read that met the office in the middle of a rewrite is made again this soon.
constexpr auto rereadAfterRewrite = 100ms;

/// What the pollers know of one file or folder that was asked for.
struct Entry {
    QString path; ///< as the first caller wrote it
    bool isFolder = false;
    std::optional<Known> known; ///< from the last look that the share answered
    std::optional<Stamp> stamp;
    bool wantsBytes = false;
    std::optional<Stamp> readAt;             ///< the stamp of the last read that the share answered
    std::optional<Result<QByteArray>> bytes; ///< what that read gave
    Clock::time_point readDue;

    /// A file not yet looked at is read at once: the read answers the look as well.
    bool needsRead() const
    {
        return wantsBytes && known != Known::Missing && (readAt != stamp || !bytes || !*bytes);
    }
    /// A reader waits for the read; a read that failed is only tried again.
    bool readIsAwaited() const { return needsRead() && (!bytes || readAt != stamp); }
};

/// All folders of one share: one client makes their accesses, so they take their turns together.
struct Share {
    explicit Share(const ShareReading::Settings& chosen)
        : order(
            {.shortestGap = chosen.lookPeriod, .silence = chosen.silence, .mostOnTheirWay = chosen.inFlight})
    {
    }

    std::mutex mutex;
    std::condition_variable work;
    std::map<QString, Entry> entries; ///< by the case-folded path, and whether it is a folder
    WorkOrder order;                  ///< of the same keys
    bool announced = false;           ///< news of it are on their way to the one thread
    bool ended = false;               ///< nothing was asked of it for long: its pollers have left

    void readNeeded(const QString& key, const Entry& entry, Clock::time_point now)
    {
        if (!entry.needsRead())
            order.needRead(key, std::nullopt, now);
        else
            order.needRead(key, WorkOrder::ReadNeed{entry.readDue, entry.readIsAwaited()}, now);
    }
};

/// Those of the ShareReading that lives; read on the one thread only.
ShareReading::Settings settings;
/// Counts up whenever a ShareReading begins or ends: the threads of an earlier one leave.
std::atomic<int> generation = 0;
bool active = false; // set and read on the one thread

/// The event loop's level at which a wait that has ended is called now, if one is: what it asks is
/// asked again. A dialog that it opens asks anew from a level above.
thread_local int retryingAt = 0;

/// While it lives, the wait's call that runs now asks again what it waited for.
class Retry {
public:
    Retry() : m_former(std::exchange(retryingAt, QThread::currentThread()->loopLevel())) {}
    ~Retry() { retryingAt = m_former; }
    Q_DISABLE_COPY_MOVE(Retry)

private:
    int m_former;
};

bool isRetry()
{
    return retryingAt > 0 && retryingAt == QThread::currentThread()->loopLevel();
}

/// The one thread's side: it hears of news and calls the waits that they end, each in an event of
/// its own, so that the windows that waited paint one after the other, not all in one event.
class Notifier : public QObject {
public:
    Notifier()
    {
        m_silenceCheck.setInterval(1s);
        connect(&m_silenceCheck, &QTimer::timeout, this, &Notifier::callEndedWaits);
    }

    struct Wait {
        QPointer<QObject> receiver;
        QStringList paths;
        std::function<void()> then;

        bool isLike(const Wait& other) const { return receiver == other.receiver && paths == other.paths; }
    };

    void add(Wait wait)
    {
        // One that has ended and is still to be called is called in its place.
        const auto called =
            std::ranges::find_if(m_ended, [&](const Wait& other) { return other.isLike(wait); });
        if (called != m_ended.end()) {
            called->then = std::move(wait.then);
            return;
        }
        const auto same =
            std::ranges::find_if(m_waits, [&](const Wait& other) { return other.isLike(wait); });
        if (same != m_waits.end())
            *same = std::move(wait);
        else
            m_waits.push_back(std::move(wait));
        m_silenceCheck.start();
    }

    /// Whether a wait for the path would go on.
    static bool isPending(const QString& path);

    void callEndedWaits()
    {
        std::erase_if(m_waits, [this](Wait& wait) {
            if (!wait.receiver)
                return true;
            if (std::ranges::any_of(wait.paths, &Notifier::isPending))
                return false;
            m_ended.push_back(std::move(wait));
            QMetaObject::invokeMethod(this, &Notifier::callFirstEnded, Qt::QueuedConnection);
            return true;
        });
        if (m_waits.empty())
            m_silenceCheck.stop();
    }

private:
    void callFirstEnded()
    {
        if (m_ended.empty())
            return;
        const Wait wait = std::move(m_ended.front());
        m_ended.pop_front();
        if (wait.receiver) {
            const Retry retry;
            wait.then();
        }
    }

    std::vector<Wait> m_waits;
    std::deque<Wait> m_ended; ///< in the order they ended, one call queued for each
    QTimer m_silenceCheck;    // a folder falls silent without news
};

/// Made on the one thread by the first ShareReading, and never destroyed: threads that come back
/// from a share long after may still post to it.
Notifier* notifier = nullptr;

void announce(const std::shared_ptr<Share>& share)
{
    if (std::exchange(share->announced, true))
        return;
    QMetaObject::invokeMethod(
        notifier,
        [share] {
            {
                const std::scoped_lock lock(share->mutex);
                share->announced = false;
            }
            notifier->callEndedWaits();
        },
        Qt::QueuedConnection);
}

struct Shares {
    std::mutex mutex;
    std::map<QString, std::shared_ptr<Share>> byFolder; ///< by the case-folded name of the folder
    std::map<QString, std::shared_ptr<Share>> byShare;  ///< by shareOf()
};

Shares& shares()
{
    static auto* const all = new Shares;
    return *all;
}

/// Folder names differ here and there in the case of their letters only. Empty for the working folder,
/// which is this computer's own.
QString folderHolding(const QString& entry)
{
    const QString native = nativeSpelling(entry);
    if (QDir::isRelativePath(native))
        return {};
    return native.left(native.lastIndexOf('/'));
}

QString nameOfFolderHolding(const QString& entry)
{
    return folderHolding(entry).toCaseFolded();
}

QString keyOf(const QString& path, bool isFolder)
{
    return nativeSpelling(path).toCaseFolded() + (isFolder ? "/" : "");
}

/// One look or read, made without the share's lock, and what it found put in place under it.
void work(const std::shared_ptr<Share>& share, std::unique_lock<std::mutex>& lock, const WorkOrder::Job& job)
{
    Entry& entry = share->entries.at(job.key); // kept while the work is on its way
    const QString path = entry.path;
    const bool isFolder = entry.isFolder;
    const bool read = job.work == WorkOrder::Work::Read;
    const bool firstLook = !entry.known;
    lock.unlock();
    std::optional<Result<Stamp>> look;
    std::optional<Known> folderLook;
    std::optional<Result<waiting::Read>> done;
    if (read) {
        done = waiting::read(path, [&] {
            const std::scoped_lock answered(share->mutex);
            share->order.heard(Clock::now());
        });
        // A first read that fails on a file that is there, held or damaged, tells nothing of its
        // stamp: a look does.
        if (!*done && firstLook) {
            const Failure::Kind kind = done->failure().kind;
            if (kind != Failure::Kind::Missing && kind != Failure::Kind::Pending)
                look = waiting::stampOf(path);
        }
    } else if (isFolder)
        folderLook = waiting::lookAtFolder(path);
    else
        look = waiting::stampOf(path);
    lock.lock();

    const auto now = Clock::now();
    const auto before = std::tuple(entry.known, entry.stamp, entry.readAt, entry.bytes.has_value());
    bool answered = true;
    const auto known = [&](Known found, std::optional<Stamp> stamp) {
        if (stamp != entry.stamp)
            entry.readDue = now;
        entry.known = found;
        entry.stamp = std::move(stamp);
    };

    if (folderLook) {
        if (*folderLook != Known::Pending)
            known(*folderLook, std::nullopt);
        else
            answered = false;
    }
    if (look) {
        if (*look)
            known(Known::Present, **look);
        else if (look->failure().kind != Failure::Kind::Pending)
            known(Known::Missing, std::nullopt);
        else
            answered = false;
    }
    if (done && *done) {
        known(Known::Present, (*done)->stamp);
        entry.readAt = (*done)->stamp;
        entry.bytes = (*done)->bytes;
    } else if (done) {
        const Failure& failure = done->failure();
        if (failure.kind == Failure::Kind::Missing) {
            known(Known::Missing, std::nullopt);
        } else if (waiting::wasRewrittenMeanwhile(failure)) {
            entry.readDue = now + rereadAfterRewrite;
        } else if (failure.kind != Failure::Kind::Pending) {
            // Held or damaged: that is the file's state, until it changes or a later try succeeds.
            entry.readAt = entry.stamp;
            entry.bytes = failure;
            entry.readDue = now + 2 * share->order.shortestGap();
        } else {
            answered = false;
        }
    }
    share->order.finished(job, answered, now);
    share->readNeeded(job.key, entry, now);
    share->work.notify_all(); // work that waited for room

    if (before != std::tuple(entry.known, entry.stamp, entry.readAt, entry.bytes.has_value()) || read)
        announce(share);
}

/// Its pollers leave once nothing of it is asked for any more; a later question starts new ones.
void end(const std::shared_ptr<Share>& share, std::unique_lock<std::mutex>& lock)
{
    lock.unlock();
    Shares& all = shares();
    const std::scoped_lock holding(all.mutex);
    lock.lock();
    if (share->ended || !share->order.isEmpty())
        return;
    share->ended = true;
    std::erase_if(all.byFolder, [&](const auto& entry) { return entry.second == share; });
    std::erase_if(all.byShare, [&](const auto& entry) { return entry.second == share; });
    share->work.notify_all();
}

void serve(const std::shared_ptr<Share>& share, int born)
{
    std::unique_lock lock(share->mutex);
    while (generation == born && !share->ended) {
        const auto now = Clock::now();
        for (const QString& dropped : share->order.forget(now))
            share->entries.erase(dropped);
        if (share->order.isEmpty()) {
            end(share, lock);
            continue;
        }
        const WorkOrder::Next next = share->order.take(now);
        if (next.job)
            work(share, lock, *next.job);
        else if (next.wakeAt == Clock::time_point::max())
            share->work.wait(lock);
        else
            share->work.wait_until(lock, next.wakeAt);
    }
}

/// The share's pollers, when anything of the folder has been asked for; none are started for the
/// question.
std::shared_ptr<Share> knownShare(const QString& folderName)
{
    Shares& all = shares();
    const std::scoped_lock lock(all.mutex);
    const auto found = all.byFolder.find(folderName);
    return found == all.byFolder.end() ? nullptr : found->second;
}

std::shared_ptr<Share> shareHolding(const QString& folder)
{
    Shares& all = shares();
    const std::scoped_lock lock(all.mutex);
    std::shared_ptr<Share>& known = all.byFolder[folder.toCaseFolded()];
    if (!known) {
        std::shared_ptr<Share>& share = all.byShare[shareOf(folder)];
        if (!share) {
            share = std::make_shared<Share>(settings);
            for (int thread = 0; thread < settings.inFlight; ++thread)
                std::thread(serve, share, int(generation)).detach();
        }
        known = share;
    }
    return known;
}

/// What the pollers know of the entry, as a copy, with the entry asked for from now on.
struct Knowledge {
    bool silent = false;
    std::optional<Known> known;
    std::optional<Stamp> stamp;
    std::optional<Stamp> readAt;
    std::optional<Result<QByteArray>> bytes;
};

Knowledge ask(const QString& path, bool isFolder, bool wantsBytes)
{
    const QString key = keyOf(path, isFolder);
    for (;;) {
        const std::shared_ptr<Share> share = shareHolding(folderHolding(path));
        const std::scoped_lock lock(share->mutex);
        if (share->ended)
            continue; // its pollers have just left: new ones start
        const auto now = Clock::now();
        auto [found, added] = share->entries.try_emplace(key);
        Entry& entry = found->second;
        if (added) {
            entry.path = path;
            entry.isFolder = isFolder;
            entry.readDue = now;
        }
        share->order.ask(key, now, isRetry());
        if (wantsBytes && !std::exchange(entry.wantsBytes, true)) {
            entry.readDue = now;
            share->readNeeded(key, entry, now);
        }
        share->work.notify_all();
        return {share->order.isSilent(now), entry.known, entry.stamp, entry.readAt, entry.bytes};
    }
}

/// Not yet known, and worth the wait.
bool isPendingLook(const Knowledge& knowledge)
{
    return !knowledge.silent && !knowledge.known;
}

bool isPendingRead(const Knowledge& knowledge)
{
    return isPendingLook(knowledge)
           || (!knowledge.silent && knowledge.known == Known::Present
               && (!knowledge.bytes || knowledge.readAt != knowledge.stamp));
}

Known knownOf(const Knowledge& knowledge)
{
    if (knowledge.silent)
        return Known::Missing;
    return knowledge.known.value_or(Known::Pending);
}

bool Notifier::isPending(const QString& path)
{
    if (!isReadByPoller(path))
        return false;
    const std::shared_ptr<Share> share = knownShare(nameOfFolderHolding(path));
    if (!share)
        return false; // nothing of it was asked for, so nothing is on its way
    const std::scoped_lock lock(share->mutex);
    const bool silent = share->order.isSilent(Clock::now());
    for (const bool isFolder : {false, true}) {
        const auto found = share->entries.find(keyOf(path, isFolder));
        if (found == share->entries.end())
            continue;
        const Entry& entry = found->second;
        const Knowledge knowledge{silent, entry.known, entry.stamp, entry.readAt, entry.bytes};
        if (entry.wantsBytes ? isPendingRead(knowledge) : isPendingLook(knowledge))
            return true;
    }
    return false;
}

} // namespace

ShareReading::ShareReading(Settings chosen)
{
    if (!notifier)
        notifier = new Notifier;
    settings = chosen;
    ++generation;
    active = true;
}

ShareReading::~ShareReading()
{
    active = false;
    ++generation;
    Shares& all = shares();
    const std::scoped_lock lock(all.mutex);
    for (const auto& [name, share] : all.byShare) {
        const std::scoped_lock waking(share->mutex);
        share->work.notify_all();
    }
    all.byShare.clear();
    all.byFolder.clear();
}

bool isReadByPoller(const QString& path)
{
    return active && !nameOfFolderHolding(path).isEmpty();
}

void whenKnown(QObject* receiver, const QStringList& paths, std::function<void()> then)
{
    if (!notifier || std::ranges::none_of(paths, &Notifier::isPending)) {
        QTimer::singleShot(0, receiver, [then = std::move(then)] {
            const Retry retry;
            then();
        });
        return;
    }
    notifier->add({receiver, paths, std::move(then)});
}

namespace pollers {

Known lookAt(const QString& path)
{
    return knownOf(ask(path, false, false));
}

Known lookAtFolder(const QString& path)
{
    const Known known = knownOf(ask(path, true, false));
    if (known != Known::Present)
        return known;
    // The folder's own files are missing once it has fallen silent, so the folder is too, whatever
    // the folder above it said last.
    const std::shared_ptr<Share> inside = knownShare(nativeSpelling(path).toCaseFolded());
    if (!inside)
        return known;
    const std::scoped_lock lock(inside->mutex);
    return inside->order.isSilent(Clock::now()) ? Known::Missing : known;
}

std::optional<Stamp> stampOf(const QString& path)
{
    const Knowledge knowledge = ask(path, false, false);
    return knownOf(knowledge) == Known::Present ? knowledge.stamp : std::nullopt;
}

bool hasArrived(const QString& path)
{
    return !isPendingRead(ask(path, false, true));
}

Result<QByteArray> readFile(const QString& path)
{
    const Knowledge knowledge = ask(path, false, true);
    if (knowledge.silent)
        return Failure{Failure::Kind::Missing, path, "Der Ordner antwortet nicht."};
    if (knowledge.known == Known::Missing)
        return Failure{Failure::Kind::Missing, path, "Die Datei fehlt."};
    if (isPendingRead(knowledge))
        return Failure{Failure::Kind::Pending, path, "Die Datei ist noch unterwegs."};
    return *knowledge.bytes;
}

} // namespace pollers
} // namespace exchange

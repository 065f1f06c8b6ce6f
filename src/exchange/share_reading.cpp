#include "exchange/share_reading.h"

#include "exchange/paths.h"
#include "exchange/pollers.h"

#include <QDir>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace exchange {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// How long a file that nobody asks for any more is still looked at: longer than the longest period
/// of any reader, Webrana's fifteen minutes, so that its next run finds everything at hand.
constexpr auto forgottenAfter = 20min;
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
    Clock::time_point lookDue;
    Clock::time_point readDue;
    Clock::time_point lastAsked;
    bool busy = false; ///< one piece of work at a time for each file

    bool needsRead() const
    {
        return wantsBytes && known == Known::Present && (readAt != stamp || !bytes || !*bytes);
    }
};

struct Folder {
    explicit Folder(const ShareReading::Settings& chosen) : settings(chosen) {}

    const ShareReading::Settings settings;
    std::mutex mutex;
    std::condition_variable work;
    std::map<QString, Entry> entries; ///< by the case-folded path, and whether it is a folder
    Clock::time_point lastAnswer;     ///< or when it was first asked
    bool announced = false;           ///< news of it are on their way to the one thread
    int readsOnTheirWay = 0;
    int looksOnTheirWay = 0;
};

/// Those of the ShareReading that lives; read on the one thread only.
ShareReading::Settings settings;
/// Counts up whenever a ShareReading begins or ends: the threads of an earlier one leave.
std::atomic<int> generation = 0;
bool active = false; // set and read on the one thread

/// The one thread's side: it hears of news and calls the waits that they end.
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
    };

    void add(Wait wait)
    {
        const auto same = std::ranges::find_if(m_waits, [&](const Wait& other) {
            return other.receiver == wait.receiver && other.paths == wait.paths;
        });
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
        std::vector<Wait> ended;
        std::erase_if(m_waits, [&ended](Wait& wait) {
            if (!wait.receiver)
                return true;
            if (std::ranges::any_of(wait.paths, &Notifier::isPending))
                return false;
            ended.push_back(std::move(wait));
            return true;
        });
        if (m_waits.empty())
            m_silenceCheck.stop();
        for (const Wait& wait : ended) {
            if (wait.receiver)
                wait.then();
        }
    }

private:
    std::vector<Wait> m_waits;
    QTimer m_silenceCheck; // a folder falls silent without news
};

/// Made on the one thread by the first ShareReading, and never destroyed: threads that come back
/// from a share long after may still post to it.
Notifier* notifier = nullptr;

void announce(const std::shared_ptr<Folder>& folder)
{
    if (std::exchange(folder->announced, true))
        return;
    QMetaObject::invokeMethod(
        notifier,
        [folder] {
            {
                const std::scoped_lock lock(folder->mutex);
                folder->announced = false;
            }
            notifier->callEndedWaits();
        },
        Qt::QueuedConnection);
}

struct Folders {
    std::mutex mutex;
    std::map<QString, std::shared_ptr<Folder>> byName;
};

Folders& folders()
{
    static auto* const all = new Folders;
    return *all;
}

/// Folder names differ here and there in the case of their letters only. Empty for the working folder,
/// which is this computer's own.
QString nameOfFolderHolding(const QString& entry)
{
    const QString native = nativeSpelling(entry);
    if (QDir::isRelativePath(native))
        return {};
    return native.left(native.lastIndexOf('/')).toCaseFolded();
}

QString keyOf(const QString& path, bool isFolder)
{
    return nativeSpelling(path).toCaseFolded() + (isFolder ? "/" : "");
}

bool isSilent(const Folder& folder)
{
    return Clock::now() - folder.lastAnswer > folder.settings.silence;
}

/// One look or read, made without the folder's lock, and what it found put in place under it.
void work(const std::shared_ptr<Folder>& folder, std::unique_lock<std::mutex>& lock, Entry& entry, bool read)
{
    const QString path = entry.path;
    const bool isFolder = entry.isFolder;
    entry.busy = true;
    (read ? folder->readsOnTheirWay : folder->looksOnTheirWay) += 1;
    lock.unlock();
    std::optional<Result<Stamp>> look;
    std::optional<Known> folderLook;
    std::optional<Result<waiting::Read>> done;
    if (read)
        done = waiting::read(path);
    else if (isFolder)
        folderLook = waiting::lookAtFolder(path);
    else
        look = waiting::stampOf(path);
    lock.lock();
    entry.busy = false;
    (read ? folder->readsOnTheirWay : folder->looksOnTheirWay) -= 1;
    folder->work.notify_all(); // a look that waited for it

    const auto now = Clock::now();
    const auto& period = folder->settings.lookPeriod;
    const auto before = std::tuple(entry.known, entry.stamp, entry.readAt, entry.bytes.has_value());
    const auto answered = [&](Known known, std::optional<Stamp> stamp) {
        folder->lastAnswer = now;
        entry.known = known;
        entry.stamp = std::move(stamp);
    };

    if (folderLook) {
        if (*folderLook != Known::Pending)
            answered(*folderLook, std::nullopt);
    } else if (look) {
        if (*look)
            answered(Known::Present, **look);
        else if (look->failure().kind != Failure::Kind::Pending)
            answered(Known::Missing, std::nullopt);
    } else if (*done) {
        answered(Known::Present, (*done)->stamp);
        entry.readAt = (*done)->stamp;
        entry.bytes = (*done)->bytes;
    } else if (const Failure& failure = done->failure(); failure.kind == Failure::Kind::Missing) {
        answered(Known::Missing, std::nullopt);
    } else if (waiting::wasRewrittenMeanwhile(failure)) {
        folder->lastAnswer = now;
        entry.readDue = now + rereadAfterRewrite;
        entry.lookDue = now;
    } else if (failure.kind != Failure::Kind::Pending) {
        // Held or damaged: that is the file's state, until it changes or a later try succeeds.
        folder->lastAnswer = now;
        entry.readAt = entry.stamp;
        entry.bytes = failure;
        entry.readDue = now + 2 * period;
    } else {
        entry.readDue = now + period;
    }
    if (!read)
        entry.lookDue = now + period;

    if (before != std::tuple(entry.known, entry.stamp, entry.readAt, entry.bytes.has_value()) || read)
        announce(folder);
}

/// Reads first, since a window waits for them; then looks at files not yet known; then the look that
/// is most overdue. A share may answer one access after the other, as an SMB client does: while a
/// read is on its way only one look is, or each access of the read would wait behind all of them;
/// one, so that a read that hangs does not silence the folder's other files. Answers when
/// the next piece of work is due when none is due now.
std::optional<Clock::time_point> doNext(const std::shared_ptr<Folder>& folder,
                                        std::unique_lock<std::mutex>& lock)
{
    const auto now = Clock::now();
    Entry* read = nullptr;
    Entry* look = nullptr;
    auto next = now + folder->settings.lookPeriod;
    for (auto it = folder->entries.begin(); it != folder->entries.end();) {
        Entry& entry = it->second;
        if (!entry.busy && now - entry.lastAsked > forgottenAfter) {
            it = folder->entries.erase(it);
            continue;
        }
        ++it;
        if (entry.busy)
            continue;
        if (entry.needsRead()) {
            if (entry.readDue <= now && (!read || entry.readDue < read->readDue))
                read = &entry;
            next = std::min(next, entry.readDue);
        }
        if (entry.lookDue <= now) {
            const auto rank = [](const Entry& e) { return std::pair(e.known.has_value(), e.lookDue); };
            if (!look || rank(entry) < rank(*look))
                look = &entry;
        }
        next = std::min(next, entry.lookDue);
    }
    if (read)
        work(folder, lock, *read, true);
    else if (look && (folder->readsOnTheirWay == 0 || folder->looksOnTheirWay == 0))
        work(folder, lock, *look, false);
    else
        return look ? now + folder->settings.lookPeriod : next; // an access that ends wakes it
    return std::nullopt;
}

void serve(const std::shared_ptr<Folder>& folder, int born)
{
    std::unique_lock lock(folder->mutex);
    while (generation == born) {
        if (const std::optional<Clock::time_point> due = doNext(folder, lock))
            folder->work.wait_until(lock, *due);
    }
}

/// The folder's pollers, when anything of it has been asked for; none are started for the question.
std::shared_ptr<Folder> knownFolder(const QString& name)
{
    Folders& all = folders();
    const std::scoped_lock lock(all.mutex);
    const auto found = all.byName.find(name);
    return found == all.byName.end() ? nullptr : found->second;
}

std::shared_ptr<Folder> folderNamed(const QString& name)
{
    Folders& all = folders();
    const std::scoped_lock lock(all.mutex);
    std::shared_ptr<Folder>& folder = all.byName[name];
    if (!folder) {
        folder = std::make_shared<Folder>(settings);
        folder->lastAnswer = Clock::now();
        for (int thread = 0; thread < settings.inFlight; ++thread)
            std::thread(serve, folder, int(generation)).detach();
    }
    return folder;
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
    const std::shared_ptr<Folder> folder = folderNamed(nameOfFolderHolding(path));
    const std::scoped_lock lock(folder->mutex);
    const auto now = Clock::now();
    if (folder->entries.empty())
        folder->lastAnswer = now; // nothing was asked of it for a while, so nothing went unanswered
    auto [found, added] = folder->entries.try_emplace(keyOf(path, isFolder));
    Entry& entry = found->second;
    if (added) {
        entry.path = path;
        entry.isFolder = isFolder;
        entry.lookDue = now;
        entry.readDue = now;
    }
    entry.lastAsked = now;
    if (wantsBytes && !std::exchange(entry.wantsBytes, true))
        entry.readDue = now;
    if (added || entry.needsRead())
        folder->work.notify_all();
    return {isSilent(*folder), entry.known, entry.stamp, entry.readAt, entry.bytes};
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
    const std::shared_ptr<Folder> folder = knownFolder(nameOfFolderHolding(path));
    if (!folder)
        return false; // nothing of it was asked for, so nothing is on its way
    const std::scoped_lock lock(folder->mutex);
    for (const bool isFolder : {false, true}) {
        const auto found = folder->entries.find(keyOf(path, isFolder));
        if (found == folder->entries.end())
            continue;
        const Entry& entry = found->second;
        const Knowledge knowledge{isSilent(*folder), entry.known, entry.stamp, entry.readAt, entry.bytes};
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
    Folders& all = folders();
    const std::scoped_lock lock(all.mutex);
    for (const auto& [name, folder] : all.byName) {
        const std::scoped_lock waking(folder->mutex);
        folder->work.notify_all();
    }
    all.byName.clear();
}

bool isReadByPoller(const QString& path)
{
    return active && !nameOfFolderHolding(path).isEmpty();
}

void whenKnown(QObject* receiver, const QStringList& paths, std::function<void()> then)
{
    if (!notifier || std::ranges::none_of(paths, &Notifier::isPending)) {
        QTimer::singleShot(0, receiver, std::move(then));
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
    const std::shared_ptr<Folder> inside = knownFolder(nativeSpelling(path).toCaseFolded());
    if (!inside)
        return known;
    const std::scoped_lock lock(inside->mutex);
    return !inside->entries.empty() && isSilent(*inside) ? Known::Missing : known;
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

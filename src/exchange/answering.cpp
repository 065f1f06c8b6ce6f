#include "exchange/answering.h"

#include "exchange/paths.h"

#include <QDir>

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace exchange {
namespace {

/// Set and read on the programs' one thread only.
std::optional<std::chrono::milliseconds> currentBound;

/// One folder outside the working folder, and what its helper thread is doing. At most one access
/// is on its way at a time: the caller either sees it done or marks the folder, and a marked folder
/// gets no further access until the one on its way is done.
struct Folder {
    std::mutex mutex;
    std::condition_variable changed;
    std::function<void()> access; ///< waiting for the helper
    std::function<void()> late;   ///< runs after the access when its caller has stopped waiting
    quint64 done = 0;             ///< accesses made so far
    bool answering = true;
};

void serve(const std::shared_ptr<Folder>& folder)
{
    std::unique_lock lock(folder->mutex);
    for (;;) {
        folder->changed.wait(lock, [&] { return bool(folder->access); });
        const std::function<void()> access = std::exchange(folder->access, {});
        lock.unlock();
        access();
        lock.lock();
        if (const std::function<void()> late = std::exchange(folder->late, {})) {
            lock.unlock();
            late();
            lock.lock();
        }
        ++folder->done;
        folder->answering = true; // whatever held it up is over
        folder->changed.notify_all();
    }
}

/// The helpers may still hang in a dead share when the program ends, so neither they nor what they
/// use are ever destroyed; the operating system ends them with the process.
struct Folders {
    std::mutex mutex;
    std::map<QString, std::shared_ptr<Folder>> byName;
};

Folders& folders()
{
    static auto* const all = new Folders;
    return *all;
}

/// Folder names differ here and there in the case of their letters only.
QString nameOfFolderHolding(const QString& entry)
{
    const QString native = nativeSpelling(entry);
    if (QDir::isRelativePath(native))
        return {}; // the working folder is this computer's own
    return native.left(native.lastIndexOf('/')).toCaseFolded();
}

std::shared_ptr<Folder> knownFolder(const QString& name)
{
    Folders& all = folders();
    const std::scoped_lock lock(all.mutex);
    const auto known = all.byName.find(name);
    return known == all.byName.end() ? nullptr : known->second;
}

std::shared_ptr<Folder> folderNamed(const QString& name)
{
    Folders& all = folders();
    const std::scoped_lock lock(all.mutex);
    std::shared_ptr<Folder>& folder = all.byName[name];
    if (!folder) {
        folder = std::make_shared<Folder>();
        std::thread(serve, folder).detach();
    }
    return folder;
}

} // namespace

AnswerBound::AnswerBound(std::chrono::milliseconds bound) : m_former(std::exchange(currentBound, bound)) {}

AnswerBound::~AnswerBound()
{
    currentBound = m_former;
}

bool isAnswering(const QString& entry)
{
    const QString name = nameOfFolderHolding(entry);
    const std::shared_ptr<Folder> folder = name.isEmpty() ? nullptr : knownFolder(name);
    if (!folder)
        return true;
    const std::scoped_lock lock(folder->mutex);
    return folder->answering;
}

bool everyFolderAnswers()
{
    Folders& all = folders();
    const std::scoped_lock lock(all.mutex);
    return std::ranges::all_of(all.byName, [](const auto& named) {
        const std::scoped_lock answering(named.second->mutex);
        return named.second->answering;
    });
}

bool askFolder(const QString& entry, std::function<void()> access, std::function<void()> late)
{
    const QString name = currentBound ? nameOfFolderHolding(entry) : QString();
    if (name.isEmpty()) {
        access();
        return true;
    }

    const std::shared_ptr<Folder> folder = folderNamed(name);
    std::unique_lock lock(folder->mutex);
    if (!folder->answering)
        return false;
    folder->access = std::move(access);
    const quint64 ticket = folder->done + 1;
    folder->changed.notify_all();
    if (folder->changed.wait_for(lock, *currentBound, [&] { return folder->done >= ticket; }))
        return true;
    folder->answering = false;
    folder->late = std::move(late);
    return false;
}

} // namespace exchange

#include "exchange/files.h"

#include "dbase/format.h"
#include "exchange/held_listings.h"
#include "exchange/looks.h"
#include "exchange/ordinary_file.h"
#include "exchange/paths.h"
#include "exchange/pollers.h"
#include "exchange/share_reading.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>

#include <filesystem>

namespace exchange {
namespace {

// Far more than any tournament needs; a bigger file is not one of the office's tables.
constexpr qint64 largestFile = 64 * 1024 * 1024;

// The pollers' threads read through this and may still be doing so while the process ends, after
// the destructors of statics: it is never destroyed.
DiskOverride::Function& diskReplacement = *new DiskOverride::Function;

std::optional<Failure> diskFault(DiskStep step, const QString& path)
{
    return diskReplacement ? diskReplacement(step, path) : std::nullopt;
}

Failure notWritten(const QString& path, const QFileDevice& file)
{
    // A file that opened and then took no bytes met a full disk; all else is a refusal.
    const bool diskFull = file.error() == QFileDevice::WriteError && file.isOpen();
    const bool refused = !diskFull && file.error() != QFileDevice::ResourceError;
    return {refused ? Failure::Kind::Denied : Failure::Kind::Other, path,
            QString("Die Datei konnte nicht geschrieben werden (%1).").arg(file.errorString())};
}

/// The failure is the disk's when it gave up half-way.
Status writeAll(QFileDevice& file, const QString& path, const QByteArray& bytes)
{
    if (!file.open(QIODevice::WriteOnly))
        return notWritten(path, file);
    if (std::optional<Failure> full = diskFault(DiskStep::Write, path)) {
        file.write(bytes.first(bytes.size() / 2));
        file.flush();
        return *full;
    }
    if (file.write(bytes) != bytes.size() || !file.flush())
        return notWritten(path, file);
    return Success();
}

Status replaceFlushed(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(nativePath(path));
    if (Status written = writeAll(file, path, bytes); !written)
        return written;
    if (std::optional<Failure> refused = diskFault(DiskStep::Replace, path))
        return *refused; // the temporary file goes with `file`
    if (!file.commit())
        return notWritten(path, file);
    listings::written(file.fileName());
    return Success();
}

/// QSaveFile always waits for the disk, which is too slow for a table written at every refresh.
/// The bytes are first composed in `draft`, a file name on the same file system.
Status replaceScratch(const QString& path, const QString& draft, const QByteArray& bytes)
{
    const QFileInfo target(nativePath(path));
    QFile file(draft);
    if (Status written = writeAll(file, path, bytes); !written) {
        file.remove();
        return written;
    }
    file.close();
    if (std::optional<Failure> refused = diskFault(DiskStep::Replace, path)) {
        file.remove();
        return *refused;
    }

    std::error_code error;
    std::filesystem::rename(file.filesystemFileName(), target.filesystemFilePath(), error);
    if (error) {
        file.remove();
        return Failure{Failure::Kind::Denied, path, "Die Datei konnte nicht ersetzt werden."};
    }
    listings::written(target.filePath());
    return Success();
}

} // namespace

DiskOverride::DiskOverride(Function replacement)
    : m_former(std::exchange(diskReplacement, std::move(replacement)))
{
}

DiskOverride::~DiskOverride()
{
    diskReplacement = m_former;
}

namespace {

// A pointer, not a QString: a poller's thread may still use it while the process ends.
constexpr const char* rewrittenMeanwhile = "Die Datei wurde während des Lesens verändert.";

/// Made at once on the calling thread, as before there were pollers: a share that does not answer
/// has no files.
template <typename T>
Result<T> answeredAtOnce(Result<T> result)
{
    if (!result && result.failure().kind == Failure::Kind::Pending)
        return Failure{Failure::Kind::Missing, result.failure().file, result.failure().reason};
    return result;
}

Known knownOf(const Result<Stamp>& look)
{
    if (look)
        return Known::Present;
    return look.failure().kind == Failure::Kind::Pending ? Known::Pending : Known::Missing;
}

/// An entry under the name by which this machine reaches it.
struct Found {
    QString native;
    LookedAt entry;
};

/// One look at the name as it is written first: each look at a share takes its while, and the search
/// for the name in another case looks at every name in the folder. Work that holds its listings takes
/// the name from the listing, which tries the name as written first too, and makes one look.
Result<Found> lookUp(const QString& path)
{
    const QString written = nativeSpelling(path);
    const auto at = [&path](const QString& native) {
        return lookNow(native, path).then([&native](const LookedAt& entry) -> Result<Found> {
            return Found{native, entry};
        });
    };
    if (listings::areHeld()) {
        const QString listed = nativePath(path);
        Result<Found> found = at(listed);
        if (found || found.failure().kind != Failure::Kind::Missing || !listings::names(listed))
            return found;
        // The listing is older than the office's last change: search as if there were none.
        listings::forgetAll();
        const QString searched = nativePath(path);
        return searched == listed ? found : at(searched);
    }
    Result<Found> found = at(written);
    if (found || found.failure().kind != Failure::Kind::Missing)
        return found;
    const QString native = nativePath(path);
    return native == written ? found : at(native);
}

} // namespace

namespace waiting {

Result<Stamp> stampOf(const QString& path)
{
    return lookUp(path).then([&](const Found& found) -> Result<Stamp> {
        if (found.entry.kind != LookedAt::Kind::File)
            return Failure{Failure::Kind::Missing, path, "Die Datei fehlt."};
        return Stamp{found.native, found.entry.modified, found.entry.size};
    });
}

Known lookAtFolder(const QString& path)
{
    const Result<Found> found = lookUp(path);
    if (found)
        return found->entry.kind == LookedAt::Kind::Folder ? Known::Present : Known::Missing;
    return found.failure().kind == Failure::Kind::Pending ? Known::Pending : Known::Missing;
}

Result<Read> read(const QString& path, const std::function<void()>& answered)
{
    const auto answer = [&answered] {
        if (answered)
            answered();
    };
    const Result<Stamp> before = stampOf(path);
    if (!before)
        return before.failure();
    answer();
    if (before->size > largestFile)
        return Failure{Failure::Kind::Damaged, path, "Die Datei ist zu groß."};

    if (std::optional<Failure> refused = diskFault(DiskStep::Read, path))
        return *refused;
    QFile file(before->path);
    if (Status opened = openOrdinaryFile(file, path); !opened)
        return opened.failure();
    answer();
    const QByteArray bytes = file.read(before->size);
    if (file.error() != QFileDevice::NoError)
        return Failure{Failure::Kind::Denied, path, "Die Datei konnte nicht gelesen werden."};
    answer();
    file.close();
    answer();

    const Result<Stamp> after = stampOf(path);
    if (!after && after.failure().kind == Failure::Kind::Pending)
        return after.failure();
    if (bytes.size() != before->size || !after || *after != *before)
        return Failure{Failure::Kind::Other, path, rewrittenMeanwhile};
    return Read{*before, bytes};
}

Result<QByteArray> readFile(const QString& path)
{
    return read(path).then([](const Read& done) -> Result<QByteArray> { return done.bytes; });
}

Result<dbase::Table> readTable(const QString& path)
{
    return readFile(path).then([&path](const QByteArray& bytes) { return dbase::parse(bytes, path); });
}

bool wasRewrittenMeanwhile(const Failure& failure)
{
    return failure.kind == Failure::Kind::Other && failure.reason == rewrittenMeanwhile;
}

} // namespace waiting

Known lookAt(const QString& path)
{
    if (isReadByPoller(path))
        return pollers::lookAt(path);
    return knownOf(answeredAtOnce(waiting::stampOf(path)));
}

Known lookAtFolder(const QString& path)
{
    if (isReadByPoller(path))
        return pollers::lookAtFolder(path);
    const Known known = waiting::lookAtFolder(path);
    return known == Known::Pending ? Known::Missing : known;
}

std::optional<Stamp> stampOf(const QString& path)
{
    if (isReadByPoller(path))
        return pollers::stampOf(path);
    const Result<Stamp> stamp = waiting::stampOf(path);
    return stamp ? std::optional(*stamp) : std::nullopt;
}

bool fileExists(const QString& path)
{
    return lookAt(path) == Known::Present;
}

bool folderExists(const QString& path)
{
    return lookAtFolder(path) == Known::Present;
}

bool hasArrived(const QString& path)
{
    return !isReadByPoller(path) || pollers::hasArrived(path);
}

QStringList filesIn(const QString& folder, const QString& pattern)
{
    if (folder.isEmpty())
        return {};
    return QDir(nativePath(folder)).entryList({pattern}, QDir::Files, QDir::Name);
}

Result<QByteArray> readFile(const QString& path)
{
    if (isReadByPoller(path))
        return pollers::readFile(path);
    return answeredAtOnce(waiting::readFile(path));
}

Result<dbase::Table> readTable(const QString& path)
{
    return readFile(path).then([&path](const QByteArray& bytes) { return dbase::parse(bytes, path); });
}

Status replaceFile(const QString& path, const QByteArray& bytes, Durability durability)
{
    if (path.isEmpty())
        return Failure{Failure::Kind::Other, path, "Der Dateiname ist ungültig."};
    if (durability == Durability::Flushed)
        return replaceFlushed(path, bytes);
    return replaceScratch(path, nativePath(path) + QString(".%1.tmp").arg(QCoreApplication::applicationPid()),
                          bytes);
}

Status replaceFileVia(const QString& path, const QString& draft, const QByteArray& bytes)
{
    if (path.isEmpty() || draft.isEmpty())
        return Failure{Failure::Kind::Other, path, "Der Dateiname ist ungültig."};
    return replaceScratch(path, nativePath(draft), bytes);
}

Status writeTable(const QString& path, const dbase::Table& table, Durability durability)
{
    return replaceFile(path, dbase::serialize(table), durability);
}

Status createFolder(const QString& path)
{
    const bool made = QDir().mkpath(nativePath(path));
    listings::forgetAll();
    if (!made)
        return Failure{Failure::Kind::Denied, path, "Der Ordner konnte nicht angelegt werden."};
    return Success();
}

bool removeFile(const QString& path)
{
    const QString native = nativePath(path);
    if (!QFileInfo(native).isFile())
        return true;
    const bool removed = QFile::remove(native);
    if (removed)
        listings::removed(native);
    return removed;
}

bool removeFolder(const QString& path)
{
    const QString folder = nativePath(path);
    const bool removed = QDir(folder).removeRecursively();
    listings::forgetAll();
    return removed && !QFileInfo::exists(folder);
}

namespace {

bool moveFolder(const QString& from, const QString& to)
{
    const bool moved = QDir().rename(nativePath(from), nativePath(to));
    listings::forgetAll();
    return moved;
}

} // namespace

QString asideOf(const QString& folder)
{
    return folder + "_alt";
}

Status replaceFolder(const QString& fresh, const QString& folder)
{
    const Failure refused{Failure::Kind::Denied, folder,
                          "Der Ordner konnte nicht ersetzt werden. Ist eine Datei darin noch geöffnet ?"};
    recoverFolder(folder);
    const QString aside = asideOf(folder);
    if (QFileInfo::exists(nativePath(aside)))
        return refused; // what an earlier replacement could not remove is still held

    const bool earlier = QFileInfo(nativePath(folder)).isDir();
    if (earlier) {
        if (std::optional<Failure> held = diskFault(DiskStep::Replace, aside))
            return *held;
        if (!moveFolder(folder, aside))
            return refused;
    }
    std::optional<Failure> failed = diskFault(DiskStep::Replace, folder);
    if (!failed && !moveFolder(fresh, folder))
        failed = refused;
    if (failed) {
        if (earlier)
            moveFolder(aside, folder);
        return *failed;
    }
    if (earlier && !diskFault(DiskStep::Remove, aside))
        removeFolder(aside);
    return Success();
}

void recoverFolder(const QString& folder)
{
    const QString aside = asideOf(folder);
    if (!QFileInfo(nativePath(aside)).isDir())
        return;
    if (QFileInfo(nativePath(folder)).isDir())
        removeFolder(aside);
    else
        moveFolder(aside, folder);
}

} // namespace exchange

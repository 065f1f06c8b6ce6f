#include "exchange/files.h"

#include "dbase/format.h"
#include "exchange/answering.h"
#include "exchange/ordinary_file.h"
#include "exchange/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>

#include <filesystem>
#include <map>
#include <mutex>

namespace exchange {
namespace {

// Far more than any tournament needs; a bigger file is not one of the office's tables.
constexpr qint64 largestFile = 64 * 1024 * 1024;

DiskOverride::Function diskReplacement;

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

std::optional<Stamp> stampNow(const QString& path)
{
    const QFileInfo info(nativePath(path));
    if (!info.isFile())
        return std::nullopt;
    return Stamp{info.filePath(), info.lastModified(), info.size()};
}

bool fileNow(const QString& path)
{
    return QFileInfo(nativePath(path)).isFile();
}

Failure folderSilent(const QString& path)
{
    return {Failure::Kind::Missing, path, "Der Ordner antwortet nicht."};
}

/// A file as it was read, with the stamp it had meanwhile.
struct Read {
    Stamp stamp;
    QByteArray bytes;
};

Result<Read> readNow(const QString& path)
{
    const std::optional<Stamp> before = stampNow(path);
    if (!before)
        return Failure{Failure::Kind::Missing, path, "Die Datei fehlt."};
    if (before->size > largestFile)
        return Failure{Failure::Kind::Damaged, path, "Die Datei ist zu groß."};

    if (std::optional<Failure> refused = diskFault(DiskStep::Read, path))
        return *refused;
    QFile file(before->path);
    if (Status opened = openOrdinaryFile(file, path); !opened)
        return opened.failure();
    const QByteArray bytes = file.read(before->size);
    if (file.error() != QFileDevice::NoError)
        return Failure{Failure::Kind::Denied, path, "Die Datei konnte nicht gelesen werden."};
    file.close();

    if (bytes.size() != before->size || stampNow(path) != before)
        return Failure{Failure::Kind::Other, path, "Die Datei wurde während des Lesens verändert."};
    return Read{*before, bytes};
}

/// Reads that came back after their caller had stopped waiting, by path. Their bytes serve every
/// read of the file while it is unchanged, so that a table, or a window's several tables, that take
/// longer to come over a slow network than the programs wait are read all the same, one more at each
/// tick. Never destroyed, like the helper threads that fill it.
struct LateReads {
    std::mutex mutex;
    std::map<QString, Read> byPath;
};

LateReads& lateReads()
{
    static auto* const reads = new LateReads;
    return *reads;
}

void keepLateRead(const QString& path, const Result<Read>& read)
{
    LateReads& late = lateReads();
    const std::scoped_lock lock(late.mutex);
    if (read)
        late.byPath.insert_or_assign(path, *read);
    else
        late.byPath.erase(path);
}

std::optional<QByteArray> lateBytesOf(const QString& path)
{
    LateReads& late = lateReads();
    std::optional<Read> kept;
    {
        const std::scoped_lock lock(late.mutex);
        if (const auto found = late.byPath.find(path); found != late.byPath.end())
            kept = found->second;
    }
    if (!kept)
        return std::nullopt;
    if (stampOf(path) == kept->stamp)
        return kept->bytes;
    // Changed or gone since; a folder that does not answer tells nothing.
    if (isAnswering(path)) {
        const std::scoped_lock lock(late.mutex);
        if (const auto found = late.byPath.find(path);
            found != late.byPath.end() && found->second.stamp == kept->stamp)
            late.byPath.erase(found);
    }
    return std::nullopt;
}

} // namespace

std::optional<Stamp> stampOf(const QString& path)
{
    return askFolder(path, [path] { return stampNow(path); }).value_or(std::nullopt);
}

Known lookAt(const QString& path)
{
    return fileExists(path) ? Known::Present : Known::Missing;
}

Known lookAtFolder(const QString& path)
{
    return folderExists(path) ? Known::Present : Known::Missing;
}

bool hasArrived(const QString&)
{
    return true;
}

bool fileExists(const QString& path)
{
    return askFolder(path, [path] { return fileNow(path); }).value_or(false);
}

bool folderExists(const QString& path)
{
    return askFolder(path, [path] { return QFileInfo(nativePath(path)).isDir(); }).value_or(false);
}

QStringList filesIn(const QString& folder, const QString& pattern)
{
    if (folder.isEmpty())
        return {};
    const auto names = [folder, pattern] {
        return QDir(nativePath(folder)).entryList({pattern}, QDir::Files, QDir::Name);
    };
    return askFolder(folder + "/*", names).value_or(QStringList());
}

Result<QByteArray> readFile(const QString& path)
{
    if (std::optional<QByteArray> late = lateBytesOf(path))
        return *std::move(late);

    auto read = std::make_shared<std::optional<Result<Read>>>();
    if (!askFolder(
            path, [read, path] { read->emplace(readNow(path)); },
            [read, path] { keepLateRead(path, **read); }))
        return folderSilent(path);
    return (*read)->then([](const Read& done) -> Result<QByteArray> { return done.bytes; });
}

Result<dbase::Table> readTable(const QString& path)
{
    return readFile(path).then([&path](const QByteArray& bytes) { return dbase::parse(bytes, path); });
}

namespace waiting {

Result<Stamp> stampOf(const QString& path)
{
    if (std::optional<Stamp> stamp = stampNow(path))
        return *std::move(stamp);
    return Failure{Failure::Kind::Missing, path, "Die Datei fehlt."};
}

Result<QByteArray> readFile(const QString& path)
{
    return readNow(path).then([](const Read& done) -> Result<QByteArray> { return done.bytes; });
}

Result<dbase::Table> readTable(const QString& path)
{
    return readFile(path).then([&path](const QByteArray& bytes) { return dbase::parse(bytes, path); });
}

} // namespace waiting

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
    if (!QDir().mkpath(nativePath(path)))
        return Failure{Failure::Kind::Denied, path, "Der Ordner konnte nicht angelegt werden."};
    return Success();
}

bool removeFile(const QString& path)
{
    return !fileNow(path) || QFile::remove(nativePath(path));
}

bool removeFolder(const QString& path)
{
    const QString folder = nativePath(path);
    return QDir(folder).removeRecursively() && !QFileInfo::exists(folder);
}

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

    const bool earlier = folderExists(folder);
    if (earlier) {
        if (std::optional<Failure> held = diskFault(DiskStep::Replace, aside))
            return *held;
        if (!QDir().rename(nativePath(folder), nativePath(aside)))
            return refused;
    }
    std::optional<Failure> failed = diskFault(DiskStep::Replace, folder);
    if (!failed && !QDir().rename(nativePath(fresh), nativePath(folder)))
        failed = refused;
    if (failed) {
        if (earlier)
            QDir().rename(nativePath(aside), nativePath(folder));
        return *failed;
    }
    if (earlier && !diskFault(DiskStep::Remove, aside))
        removeFolder(aside);
    return Success();
}

void recoverFolder(const QString& folder)
{
    const QString aside = asideOf(folder);
    if (!folderExists(aside))
        return;
    if (folderExists(folder))
        removeFolder(aside);
    else
        QDir().rename(nativePath(aside), nativePath(folder));
}

} // namespace exchange

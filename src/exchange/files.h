#pragma once

// Whole files in, whole files out. No handle outlives a call: the office programs cannot start
// while one of their tables is open. All paths are of the kind that paths.h describes.

#include "dbase/result.h"
#include "dbase/table.h"

#include <QDateTime>
#include <QStringList>

#include <functional>
#include <optional>

namespace exchange {

/// What tells one state of a file from the next.
struct Stamp {
    QString path;
    QDateTime modified;
    qint64 size = 0;

    bool operator==(const Stamp&) const = default;

    QDate date() const { return modified.date(); }
    /// Such a table is left over from an earlier tournament.
    bool isBeforeYesterday() const { return date() < QDate::currentDate().addDays(-1); }
};

// Looks and reads of the exchange folders never wait on the programs' one thread. While a
// ShareReading lives (share_reading.h), pollers on threads of their own keep what is known of every
// file that was asked for, and these functions answer from that at once; what has not come yet is
// Known::Pending, or fails with Failure::Kind::Pending, and is a reason to wait, never to show a loss.
// Without one, as in tests that are not about shares, every look and read is made at once. Files in
// the working folder (relative paths) are always looked at and read at once.

/// What is known of a file or folder at this moment.
enum class Known {
    Present,
    Missing, ///< the share said that it is not there, or its folder has not answered for a good while
    Pending, ///< asked, and the answer is on its way
};

Known lookAt(const QString& path);
Known lookAtFolder(const QString& path);

/// The stamp of a file that is known to be present; nothing when it is missing or not yet known.
std::optional<Stamp> stampOf(const QString& path);

/// Whether the file, or the folder, is known to be present. Not yet known counts as absent: a caller
/// that would show a loss must ask lookAt() instead.
bool fileExists(const QString& path);
bool folderExists(const QString& path);

/// Whether readFile() answers the file's present state now, without Failure::Kind::Pending. Asks for
/// it when not: a poller reads it, and whenKnown() tells when it has come.
bool hasArrived(const QString& path);

/// The names of the files in a folder that match a wildcard pattern, without regard to case. Waits
/// for the folder: for the working folder, or for work on a thread of its own.
QStringList filesIn(const QString& folder, const QString& pattern);

/// Fails as well when the file changes while it is being read; with Failure::Kind::Pending while a
/// file of an exchange folder has not yet come.
Result<QByteArray> readFile(const QString& path);
Result<dbase::Table> readTable(const QString& path);

/// The same looks and reads, made at once and waited for as long as the share takes: only for work
/// that runs on a thread of its own, such as the backup, and for the pollers themselves. A share that
/// does not answer fails with Failure::Kind::Pending, a file that is not there with Kind::Missing.
namespace waiting {
/// A file as it was read, with the stamp that it had all the while.
struct Read {
    Stamp stamp;
    QByteArray bytes;
};

Result<Stamp> stampOf(const QString& path);
Known lookAtFolder(const QString& path);
/// `answered` is told at each of the read's accesses that the share has answered.
Result<Read> read(const QString& path, const std::function<void()>& answered = {});
Result<QByteArray> readFile(const QString& path);
Result<dbase::Table> readTable(const QString& path);

/// The file changed while it was being read: the office is rewriting it, and it is worth another try
/// at once.
bool wasRewrittenMeanwhile(const Failure& failure);
} // namespace waiting

enum class Durability {
    Scratch, ///< can be made again from the exchange tables
    Flushed, ///< the operator's work: on the disk before the call returns
};

/// Replaces the file in one step: a reader, or the next start after a crash, finds the old file or
/// the new one. After a failure the old one is still there.
Status replaceFile(const QString& path, const QByteArray& bytes, Durability durability);
Status writeTable(const QString& path, const dbase::Table& table, Durability durability);
/// Replaces the file as scratch, with the new bytes composed in `draft`, which must lie on the same
/// file system: for a folder whose list others read, where no file half written may show.
Status replaceFileVia(const QString& path, const QString& draft, const QByteArray& bytes);

/// The moments of a read or a replacement at which the disk can refuse, or the process can die.
enum class DiskStep {
    Read,    ///< the file is about to be opened for reading
    Write,   ///< the new bytes are about to go into the temporary file
    Replace, ///< the temporary file is complete and about to take the file's place; or a folder
             ///< is about to take the place named by the path (see replaceFolder)
    Remove,  ///< a folder that has been replaced is about to be removed
};

/// While it lives, every read and replacement asks the function at each step. A failure that it
/// answers is taken as the disk's: a read is refused, a write stops half-way as on a full disk, the
/// temporary file does not take the file's place. Whatever it finds on the disk at a step is what a
/// process killed at that moment leaves behind. The place where a test stands in for the disk.
class DiskOverride {
public:
    using Function = std::function<std::optional<Failure>(DiskStep, const QString& path)>;

    explicit DiskOverride(Function replacement);
    ~DiskOverride();
    Q_DISABLE_COPY_MOVE(DiskOverride)

private:
    Function m_former;
};

/// Succeeds when the folder is already there.
Status createFolder(const QString& path);
/// Whether the file is gone afterwards.
bool removeFile(const QString& path);
/// Whether the folder and all it held are gone afterwards.
bool removeFolder(const QString& path);

/// Where the earlier folder waits while replaceFolder() puts a new one in its place.
QString asideOf(const QString& folder);

/// The complete folder `fresh` takes the place of `folder` as a whole: the earlier folder is moved
/// aside, the new one moved in, and only then is the earlier one removed. When the new one cannot
/// be moved in, perhaps because a program holds a file of the earlier one, the earlier one stays
/// where it was, whole, and `fresh` too. An earlier folder that cannot be removed afterwards waits
/// aside until the next replacement or recoverFolder().
Status replaceFolder(const QString& fresh, const QString& folder);

/// At the start, after a crash in the middle of replaceFolder(): the earlier folder comes back
/// when the new one had not yet arrived, and is removed when it had.
void recoverFolder(const QString& folder);

} // namespace exchange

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

// Looks and reads outside the working folder wait only as long as answering.h says: a folder that
// does not answer in time has, for the while, no files.

/// Nothing when there is no such file.
std::optional<Stamp> stampOf(const QString& path);

bool fileExists(const QString& path);
bool folderExists(const QString& path);

/// The names of the files in a folder that match a wildcard pattern, without regard to case.
QStringList filesIn(const QString& folder, const QString& pattern);

/// Fails as well when the file changes while it is being read.
Result<QByteArray> readFile(const QString& path);
Result<dbase::Table> readTable(const QString& path);

enum class Durability {
    Scratch, ///< can be made again from the exchange tables
    Flushed, ///< the operator's work: on the disk before the call returns
};

/// Replaces the file in one step: a reader, or the next start after a crash, finds the old file or
/// the new one. After a failure the old one is still there.
Status replaceFile(const QString& path, const QByteArray& bytes, Durability durability);
Status writeTable(const QString& path, const dbase::Table& table, Durability durability);

/// The moments of a read or a replacement at which the disk can refuse, or the process can die.
enum class DiskStep {
    Read,    ///< the file is about to be opened for reading
    Write,   ///< the new bytes are about to go into the temporary file
    Replace, ///< the temporary file is complete and about to take the file's place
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

} // namespace exchange

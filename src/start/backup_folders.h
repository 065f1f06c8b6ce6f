#pragma once

// Where the backup of the office's tables lies beside the program, and how a backup that a crash
// interrupted is set right at the next start. Needs no window, so that start-up can call it.

#include <QString>

namespace start {

inline const QString rltBackupFolder = "COPY_RLT";
inline const QString koBackupFolder = "COPY_KO";

/// Where a backup is put together before it takes the place of the earlier one.
QString stagingOf(const QString& folder);

/// A file of the backup as the operator knows it, "COPY_RLT\08.DBF", also while it is still being
/// put together beside its folder.
QString shownName(const QString& path);

/// A file that is left in the folder after everything else in it could be removed: one that a
/// program holds. Empty when the folder holds no file.
QString heldFileIn(const QString& folder);

/// At the start: a backup that a crash interrupted leaves the earlier or the new one in place.
void recoverBackups();

} // namespace start

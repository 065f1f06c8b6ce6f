#pragma once

// Where the backup of the office's tables lies beside the program, and how a backup that a crash
// interrupted is set right at the next start. Needs no window, so that start-up can call it.

#include <QString>

namespace start {

inline const QString rltBackupFolder = "COPY_RLT";
inline const QString koBackupFolder = "COPY_KO";

/// Where a backup is put together before it takes the place of the earlier one.
QString stagingOf(const QString& folder);

/// At the start: a backup that a crash interrupted leaves the earlier or the new one in place.
void recoverBackups();

} // namespace start

#pragma once

// A hidden gesture saves the tournament office's tables into two folders beside the program:
// COPY_RLT for the RLT program's groups and final rounds, COPY_KO for the KO program's tables.
// From the copied groups it can also make a list of all players with their age classes.

#include "display/shared_state.h"

class QTimer;

namespace start {

inline const QString rltBackupFolder = "COPY_RLT";
inline const QString koBackupFolder = "COPY_KO";

/// Asks first. A backup replaces the earlier one only once all of its copies have succeeded; a
/// folder that is not set or cannot be reached leaves the earlier backup as it is. The knockout
/// refresh pauses while its tables are copied.
void sicherung(const display::SharedState& state, QTimer& refreshTimer);

/// The player list `tt_alle.dbf` and its search table from the groups copied into the folder,
/// after asking; the age-class table that it needs is written in any case.
void tt_alle_erstellen(const QString& folder);

} // namespace start

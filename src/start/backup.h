#pragma once

// A hidden gesture saves the tournament office's tables into two folders beside the program:
// COPY_RLT for the RLT program's groups and final rounds, COPY_KO for the KO program's tables.
// From the copied groups it can also make a list of all players with their age classes.

#include "display/shared_state.h"
#include "start/backup_folders.h"

class QTimer;

namespace start {

/// Asks first. Each part of the backup is put together in a folder of its own beside it,
/// COPY_RLT_neu or COPY_KO_neu, and replaces the earlier backup as a whole only once all of its
/// copies have succeeded, so that a failure or a crash leaves the earlier one whole. A folder that
/// is not set or cannot be reached leaves the earlier backup as it is. The knockout refresh pauses
/// while its tables are copied.
void sicherung(const display::SharedState& state, QTimer& refreshTimer);

/// The player list `tt_alle.dbf` and its search table from the groups copied into the folder,
/// after asking; the age-class table that it needs is written in any case. Answers whether every
/// table that it was to write has been written; a failure is reported.
[[nodiscard]] bool tt_alle_erstellen(const QString& folder);

} // namespace start

#pragma once

// The backup's list of all players of the copied groups, with their age classes.

#include "dbase/result.h"

#include <QString>

namespace start {

/// The age-class table `ak_xCode.dbf` in the folder, unless it is there already.
Status ak_xcode_erstellen(const QString& folder);

/// The player list `tt_alle.dbf` and its search table `Such_Grup_LfdNr.dbf` from the groups that
/// the folder's `tt_Ausw.dbf` names and that were copied into it. Answers false when the folder has
/// no `tt_Ausw.dbf`, and the failure when a table could not be written.
Result<bool> tt_alle_erstellen(const QString& folder);

} // namespace start

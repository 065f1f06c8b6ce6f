#pragma once

// Every evaluation leaves its standings in a table in the working folder. Nobody reads it back: two
// programs in one folder would read each other's.

#include "standings/auswertung.h"

namespace standings {

/// What the eleventh field holds.
enum class PlayerDetail { District, InternalNumber };

dbase::Table sortedTable(const Standings& standings, PlayerDetail detail);

/// Replaces xcSort_LT.dbf, with one retry.
Status writeSortedTable(const Standings& standings, PlayerDetail detail);

} // namespace standings

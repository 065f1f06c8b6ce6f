#pragma once

// The group evaluation as the pages need it. The group's table is read once, with no retry, so
// that a locked table or a dropped network holds up no run; its matches serve both the standings
// and the list of matches.

#include "standings/auswertung.h"

namespace webpages {

struct GroupResult {
    std::vector<exchange::GroupMatch> matches; ///< in the order of the table
    standings::Standings standings;
};

/// The path of a block's group table: `fgruppe` is the table's name without extension.
QString groupTableFile(const QString& folder, const QString& fgruppe);

/// Fails when the group's table cannot be read. Also leaves the standings in xcSort_Hdy.dbf, when
/// the disk allows.
Result<GroupResult> auswertung0(const QString& folder, const QString& fgruppe);

} // namespace webpages

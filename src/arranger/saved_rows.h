#pragma once

// The eight display rows outlast the arranger and the program in 24 small tables of the working
// folder: Tab_Reihe1 to 8 (group tables), KO_Reihe1 to 8 (brackets, final rounds and the table
// occupation) and CH_Reihe1 to 8 (Swiss standings and games). Each mode keeps its own set.

#include "arranger/rows.h"
#include "dbase/result.h"
#include "exchange/selection_lists.h"

namespace dbase {
class Table;
}

namespace arranger {

/// Holds the former rows while a new set is being written.
inline const QString rowsJournal = "Reihen.journal";

/// A row's entries in the order of its table: the table occupation first, wherever it stands in the
/// list, so that it stands at the top of its row and the rest of the row can scroll beneath it.
QList<Item> storedOrder(const QList<Item>& entries);

/// Writes the group rows and the rows of the arrangement's mode, all of them or none.
Status saveRows(const Arrangement& arrangement);

/// Today's lists of the office as copied, whole, to bring the saved rows up to date. A list whose
/// copy is missing or cannot be read names nothing, and a list that names nothing tells nothing.
struct StillThere {
    std::vector<exchange::GroupEntry> groups;           ///< offered when they can be shown
    std::vector<exchange::DisciplineEntry> disciplines; ///< offered when active
    std::vector<exchange::AgeClassEntry> ageClasses;    ///< offered with more than one player
};

/// The rows of the working folder with their switches. What the lists offer takes today's name,
/// size and code; what they lack or no longer offer comes back as it was saved, `Withdrawn`; all
/// comes back `Unknown` from a list that names nothing. The switches of a row come from what its
/// list offers, or from what was saved while the list tells nothing.
void loadRows(Arrangement& arrangement, const StillThere& still);

// One row each, from its table; for the tests.
void tab_laden(Arrangement& arrangement, int row, const dbase::Table& table,
               const std::vector<exchange::GroupEntry>& groups);
void ko_laden(Arrangement& arrangement, int row, const dbase::Table& table,
              const std::vector<exchange::DisciplineEntry>& disciplines);
void ch_laden(Arrangement& arrangement, int row, const dbase::Table& table,
              const std::vector<exchange::AgeClassEntry>& ageClasses);

} // namespace arranger

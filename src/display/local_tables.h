#pragma once

// The tables in Tavlora's working folder.

#include "display/shared_state.h"
#include "exchange/local_table.h"
#include "exchange/selection_lists.h"

namespace display {

inline const QString settingsFile = "Tab_Ext_Cfg.dbf";

// The copies of the selection lists.
inline const QString groupListCopy = "tt_Ausw_c.dbf";
inline const QString disciplineListCopy = "ko_disz_c.dbf";
inline const QString ageClassListCopy = "ch_Ausw_c.dbf";

/// Each display row has one table for each kind of entry.
enum class RowKind { Groups, Knockout, Swiss };

/// "Tab_Reihe1.dbf" for the groups of row 0.
QString rowFile(RowKind kind, int row);
dbase::Table emptyRowTable(RowKind kind, int row);

/// The settings of a first start.
dbase::Table freshSettings();
/// Leaves the state as it is when there are no settings to read.
void loadSettings(SharedState& state);
Status saveSettings(const exchange::NamedValues& values);

// The entries of the list copies; none when a copy is missing.
std::vector<exchange::GroupEntry> copiedGroups();
std::vector<exchange::DisciplineEntry> copiedDisciplines();
std::vector<exchange::AgeClassEntry> copiedAgeClasses();

/// The copied groups that the operator may put on the display.
std::vector<exchange::GroupEntry> offeredGroups();

} // namespace display

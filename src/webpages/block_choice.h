#pragma once

// What the block dialog offers and restores. Its lists are rows of three texts:
//   groups:      name, size in 2 characters, empty
//   disciplines: title, size in 3 characters, code
// and a fourth, a note, for a saved entry that today's list copy lacks.

#include "desktop/column_list.h"
#include "webpages/local_tables.h"

namespace webpages {

using Rows = desktop::ColumnList::Rows;
using BlockRows = std::array<Rows, blocksOfAKind>;

/// The copied groups that fit a page, every name included.
Rows offeredGroups();
/// The active copied disciplines; a field of 16 without a complete first-round pairing in the draw
/// table of `koFolder` is offered as a field of 8.
Rows offeredDisciplines(const QString& koFolder);

/// The saved groups, under the name the block keeps: with their current size where the copy lists
/// them, else as they were saved and with a note. The file of a group that the copy lacks is removed
/// from the working folder, unless that folder is an exchange folder, whose files belong to the
/// office.
BlockRows reloadGroupBlocks(const Paths& paths);
/// The saved disciplines: with their current codes where the copy lists their titles as active,
/// else as they were saved and with a note.
BlockRows reloadKnockoutBlocks();

GroupBlocks groupBlocksOf(const BlockRows& rows);
KnockoutBlocks knockoutBlocksOf(const BlockRows& rows);

} // namespace webpages

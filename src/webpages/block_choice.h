#pragma once

// What the block dialog offers and restores. Its lists are rows of three texts:
//   groups:      name, size in 2 characters, empty
//   disciplines: title, size in 3 characters, code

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

/// The saved groups that the copy still lists, under the name the block keeps and with their
/// current size. Each vanished group's file is removed from the working folder, unless that folder
/// is an exchange folder, whose files belong to the office.
BlockRows reloadGroupBlocks(const Paths& paths);
/// The saved disciplines whose titles the copy still lists as active, with their current codes.
BlockRows reloadKnockoutBlocks();

GroupBlocks groupBlocksOf(const BlockRows& rows);
KnockoutBlocks knockoutBlocksOf(const BlockRows& rows);

} // namespace webpages

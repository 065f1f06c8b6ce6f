#pragma once

// The picture of a group: one row for each place, and beside it the cross table, in which column k
// stands for the player of row k.

#include "display/board.h"
#include "standings/auswertung.h"
#include "standings/group_layouts.h"

namespace standings {

struct GroupFrame {
    const GroupLayout& layout;
    int rows;
    QSize size;
    /// Added to every place shown.
    int basePlace = 0;
};

display::Board groupBoard(const Standings& standings, const GroupFrame& frame);

} // namespace standings

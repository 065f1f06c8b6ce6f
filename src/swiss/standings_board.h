#pragma once

// The picture of an age class's standings: one grid, or two side by side of which the left one
// holds the larger half.

#include "display/board.h"
#include "swiss/bilanz_berechnen.h"

namespace swiss {

/// The values are those of the openers' column switch.
enum class StandingsGrids { Two = 0, One = 1 };

/// Follows the number of participants in the age-class list, not the standings.
QSize standingsSize(StandingsGrids grids, int participants);

display::Board standingsBoard(const Standings& standings, StandingsGrids grids, int participants);

} // namespace swiss

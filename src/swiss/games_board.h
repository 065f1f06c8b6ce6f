#pragma once

// The picture of the games of an age class: the current round in the first grid, the previous
// round in the second, side by side or the second under the first.

#include "display/board.h"
#include "exchange/swiss_tables.h"

namespace swiss {

/// The values are those of the openers' layout switch.
enum class GamesLayout { SideBySide = 0, Stacked = 1 };

/// Both grids hold `rows` games.
QSize gamesSize(GamesLayout layout, int rows);

/// "3:1" for 31, "0:3" for 3, nothing for a game not yet played.
QString setsText(int sets);

display::Board gamesBoard(const std::vector<exchange::SwissGame>& current,
                          const std::vector<exchange::SwissGame>& previous, GamesLayout layout, int rows);

} // namespace swiss

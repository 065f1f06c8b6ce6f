#pragma once

// The one ranking rule for round-robin groups. Players are ranked by
//   1. matches won,
//   2. matches won less matches lost, which matters while the group is still running,
//   3. the set difference over all their matches,
//   4. a direct comparison among those who are level on all three,
//   5. their start number. No place is ever shared.
// The matches of a withdrawn player count for nobody.

#include "exchange/group_table.h"

#include <optional>
#include <span>

namespace standings {

struct Score {
    int won = 0;
    int lost = 0;

    int difference() const { return won - lost; }
    bool operator==(const Score&) const = default;
};

/// What the direct comparison gives a player who is level with others.
struct DirectComparison {
    /// Numbers the runs of level players from 9 downwards, beginning with the lowest; 0 = in none.
    int dV_K = 0;
    // The three keys, in the order in which they count.
    int p_1 = 0;
    int s_d = 0;
    std::optional<int> ball;
    /// The deciding figure as the sorted table keeps it.
    std::optional<int> dVergl;
    /// What the column "d V" shows: a figure, "B" when the balls were counted, or nothing.
    QString mark;
};

struct Standing {
    exchange::GroupPlayer player;
    Score matches;
    Score sets;
    DirectComparison direct;
    /// The sets against the player on each place, from the first; nothing where no match is played.
    std::vector<std::optional<Score>> results;
};

/// In the order of places.
using Standings = std::vector<Standing>;

Standings auswertung(std::span<const exchange::GroupMatch> matches);

/// " 3:1", "12:6": the total of a player, with the colons of a column one below the other.
QString totalText(Score score);
/// "3:1"
QString resultText(Score score);
/// A figure right-aligned in so many characters.
QString figureText(int figure, int width);

} // namespace standings

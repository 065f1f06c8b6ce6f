#pragma once

// Where the cells of a block stand, from their numbers alone. Slot n holds the winner of the match
// between n - r and n + r, where r is half the largest power of two that divides n; odd cells are
// starting cells. Every starting slot and drop-in slot gets a row of its own, in the order of the
// numbers, and a winner stands midway between the two that meet for him, one column further right.

#include "finals/final_rounds.h"

#include <QRect>

namespace finals {

struct SlotPlace {
    QString label; ///< qualified, as "Cont_Haupt.R1"
    int number = 0;
    QRect box;
    bool isDropIn = false;
};

/// The winner's slot and the two cells that meet for it.
struct SlotMatch {
    int winner = 0;
    int upper = 0;
    int lower = 0;
};

struct BlockShape {
    std::vector<SlotPlace> cells; ///< in the order of their numbers
    std::vector<SlotMatch> matches;
    QRect area; ///< all cells and their captions

    /// Null when the block has no such slot.
    const SlotPlace* find(int number) const;
};

/// Names and results are this high; a result stands under its winner.
inline constexpr int resultHeight = 11;
inline constexpr int titleHeight = 18;

BlockShape shapeOf(const Block& block, const Geometry& geometry);

/// The box of a result, under the winner's box.
QRect resultBox(QRect winner);

} // namespace finals

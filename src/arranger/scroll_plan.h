#pragma once

// Display rows taller than their monitor circulate like a belt: every tick each of their windows
// moves down a little, and one that has run out at the bottom comes back in from above.

#include "arranger/rows.h"

#include <chrono>

namespace arranger {

inline constexpr std::chrono::milliseconds scrollPeriod{5000};
/// Pixels per tick.
inline constexpr int scrollStep = 20;

struct ScrollRow {
    /// The row's stack is taller than its monitor (the row flag holds its tag).
    bool scrolls = false;
    /// The whole stack, with the gap below its last window.
    int height = 0;
    /// The height of the row's monitor.
    int limit = 0;
    /// The operator has stopped this row by hand. Lasts for the program run.
    bool switchedOff = false;
};

/// What the arranger hands the control window for scrolling.
struct ScrollPlan {
    std::array<ScrollRow, rowCount> rows{};
    /// The row whose first window is the table occupation, which never moves.
    std::optional<int> tableRow;
    int tableHeight = 0;

    /// A new build starts with no row scrolling; the hand switches stay.
    void reset();

    /// Where a window of the row moves at the next tick; nothing when it stays.
    std::optional<int> nextTop(int row, int top, int height) const;
};

} // namespace arranger

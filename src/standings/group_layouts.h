#pragma once

// The measures of the five sizes of a group table: pixels of the window's inside, fonts in points.

#include "display/shared_state.h"

#include <array>

namespace standings {

inline constexpr int headerHeight = 37;

struct FigureColumn {
    int left;
    int width;
    int points;
    int headingLeft;
    int headingPoints;
};

struct GroupLayout {
    QSize openingSize;
    QSize openingMaximum;
    int shortWidth;
    /// The window is `baseWidth` wide, plus `widthPerPlayer` for each row.
    int baseWidth;
    int widthPerPlayer;

    int rowSpacing;
    int crossTableLeft;
    int columnSpacing;
    int cellPoints;
    QSize diagonalSquare;
    int namePoints;
    int nameWidth;
    int rowNumberPoints;
    int columnNumberPoints;
    /// Matches, sets, set difference, direct comparison, place.
    std::array<FigureColumn, 5> figures;
    /// The lines after the name and after each figure.
    std::array<int, 6> dividers;

    int menuLeft;
    int menuWidth;
    int comboLeft;

    QSize tableSize(int rows) const
    {
        return {baseWidth + rows * widthPerPlayer, headerHeight + rows * rowSpacing};
    }
};

const GroupLayout& groupLayout(display::GroupSize size);

/// A table has at least four rows, unless it is a final between two.
int rowsShown(int players);

} // namespace standings

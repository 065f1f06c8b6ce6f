#pragma once

// The Swiss-system windows show their lists as grids: a heading band, then one row of texts for
// each entry, faintly striped, with thin lines between the columns. A grid shows as many rows as
// its height holds.

#include "display/board.h"

#include <QStringList>

#include <span>

namespace swiss {

inline constexpr int gridHeaderHeight = 22;
inline constexpr int gridRowHeight = 17;

struct GridColumn {
    QString field; ///< names the column's texts, "Grid1_Name_3" for the third row of "Name"
    QString caption;
    int width;
    display::TextStyle style;
};

struct Grid {
    QString name;
    QRect box;
    std::span<const GridColumn> columns;
};

/// Each row holds one text for each column.
void addGrid(display::Board& board, const Grid& grid, std::span<const QStringList> rows);

/// How many rows a grid of this height shows.
int rowsHeldBy(int gridHeight);

} // namespace swiss

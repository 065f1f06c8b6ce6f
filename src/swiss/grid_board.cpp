/*
 * Appends the heading band, stripes, column lines and texts of one grid to a board. The height of
 * the box decides how many rows appear: surplus entries are dropped, and a short list leaves its
 * remaining rows without texts. Item names begin with the grid's name, so two grids on one board
 * need different names.
 */
#include "swiss/grid_board.h"

namespace swiss {
namespace {

namespace theme = desktop::theme;
using display::Align;

constexpr int cellPadding = 3;
constexpr int headingPoints = 9;

QPolygon upright(int x, int top, int bottom)
{
    return QPolygon({QPoint(x, top), QPoint(x, bottom)});
}

} // namespace

int rowsHeldBy(int gridHeight)
{
    // Only whole rows count: a height of 158 holds (158 - 22) / 17 = 8, one of 157 only 7. A box
    // lower than its heading holds none.
    return std::max(0, (gridHeight - gridHeaderHeight) / gridRowHeight);
}

void addGrid(display::Board& board, const Grid& grid, std::span<const QStringList> rows)
{
    const QRect& box = grid.box;
    const int rowsShown = rowsHeldBy(box.height());
    const int bodyTop = box.top() + gridHeaderHeight;
    const auto rowBox = [&](int row) {
        return QRect(box.left(), bodyTop + row * gridRowHeight, box.width(), gridRowHeight);
    };

    board.panels.push_back(
        {grid.name + "_Kopf", QRect(box.topLeft(), QSize(box.width(), gridHeaderHeight)), theme::band});
    // Stripes the second, fourth and further even rows; the names count rows from 1, as those of
    // the texts do.
    for (int row = 1; row < rowsShown; row += 2)
        board.panels.push_back({grid.name + "_Zeile" + QString::number(row + 1), rowBox(row) & box});

    int left = box.left();
    for (size_t column = 0; column < grid.columns.size(); ++column) {
        const GridColumn& each = grid.columns[column];
        if (column > 0) {
            board.lines.push_back({grid.name + "_Linie" + QString::number(column),
                                   upright(left, box.top() + 3, box.bottom()), theme::grid, 1});
        }
        // Lies at the top edge 0 and is moved to the heading or a row below. For the heading it
        // also grows by 22 - 17 = 5 pixels.
        const QRect cell(left + cellPadding, 0, each.width - 2 * cellPadding, gridRowHeight);
        // A caption need not hold a colon to align on, so such a column centres its heading.
        const Align headingAlign = each.style.align == Align::Colon ? Align::Centre : each.style.align;
        board.texts.push_back(
            {grid.name + "_Kopf_" + each.field,
             each.caption,
             cell.translated(0, box.top()).adjusted(0, 0, 0, gridHeaderHeight - gridRowHeight),
             {headingPoints, theme::heading, headingAlign, QFont::Bold}});
        for (int row = 0; row < std::min<int>(rowsShown, int(rows.size())); ++row) {
            // value() gives an empty text where a row has fewer texts than there are columns.
            board.texts.push_back({grid.name + '_' + each.field + '_' + QString::number(row + 1),
                                   rows[row].value(qsizetype(column)),
                                   cell.translated(0, bodyTop + row * gridRowHeight), each.style});
        }
        left += each.width;
    }
}

} // namespace swiss

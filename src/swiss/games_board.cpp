/*
 * Lays out the games of two rounds as two grids of equal size and leaves their drawing to
 * addGrid(). gamesSize() and gamesBoard() both build on gridHeight(), so window and grids fit each
 * other when they are given the same row count. rowsOf() must list its texts in the order of
 * `columns`, because addGrid() matches them by position.
 */
#include "swiss/games_board.h"

#include "swiss/grid_board.h"

#include <array>

namespace swiss {
namespace {

namespace theme = desktop::theme;
using display::Align;

constexpr int gridWidth = 367;
constexpr int gridGap = 2;
// Two grids and the gap take 367 + 2 + 367 = 736, which leaves one pixel at the right.
constexpr int sideBySideWidth = 737;
constexpr int points = 10;

// The widths fill gridWidth exactly: 30 + 28 + 112 + 20 + 28 + 112 + 37 = 367.
const std::array<GridColumn, 7> columns{{
    {"Runde", "Rde", 30, {points, theme::mutedText, Align::Right}},
    {"Nr_a", "Nr.", 28, {points, theme::mutedText, Align::Right}},
    {"Name_a", "Name", 112, {points, theme::text, Align::Left}},
    {"Pfeil", "", 20, {points, theme::mutedText, Align::Centre}},
    {"Nr_b", "Nr.", 28, {points, theme::mutedText, Align::Right}},
    {"Name_b", "Name", 112, {points, theme::text, Align::Left}},
    {"Saetze", "", 37, {points, theme::title, Align::Colon, QFont::Bold}},
}};

int gridHeight(int rows)
{
    return gridHeaderHeight + gridRowHeight * std::max(0, rows);
}

QList<QStringList> rowsOf(const std::vector<exchange::SwissGame>& games)
{
    QList<QStringList> rows;
    rows.reserve(qsizetype(games.size()));
    for (const exchange::SwissGame& game : games)
        rows << QStringList{game.round,   game.numberA, game.nameA,         "->",
                            game.numberB, game.nameB,   setsText(game.sets)};
    return rows;
}

} // namespace

QSize gamesSize(GamesLayout layout, int rows)
{
    const int height = gridHeight(rows);
    return layout == GamesLayout::SideBySide ? QSize(sideBySideWidth, height) : QSize(gridWidth, 2 * height);
}

QString setsText(int sets)
{
    if (sets <= 0)
        return {};
    return QString("%1:%2").arg(sets / 10).arg(sets % 10);
}

display::Board gamesBoard(const std::vector<exchange::SwissGame>& current,
                          const std::vector<exchange::SwissGame>& previous, GamesLayout layout, int rows)
{
    display::Board board;
    board.size = gamesSize(layout, rows);
    const QRect first(0, 0, gridWidth, gridHeight(rows));
    // Stacked grids touch without a gap: with 8 rows each is 22 + 8 * 17 = 158 high, the second
    // starts at 158 and the window is 316 high.
    const QRect second = layout == GamesLayout::SideBySide ? first.translated(gridWidth + gridGap, 0)
                                                           : first.translated(0, first.height());
    addGrid(board, {"Grid1", first, columns}, rowsOf(current));
    addGrid(board, {"Grid2", second, columns}, rowsOf(previous));
    return board;
}

} // namespace swiss

/*
 * Lays out standings as a board of fixed-width grids whose height grows with the age-class list.
 * standingsSize and standingsBoard take their row count from the same helper, so a window sized by
 * the first fits the picture drawn by the second. The list's count sets the room and the standings
 * supply the rows, and the two may differ.
 */
#include "swiss/standings_board.h"

#include "swiss/grid_board.h"

#include <array>

namespace swiss {
namespace {

namespace theme = desktop::theme;
using display::Align;

constexpr int gridWidth = 447;
// Pixel columns 0 to 446 are the left grid, 447 the dividing line, and the right grid starts at
// 448.
constexpr int secondGridLeft = gridWidth + 1;
constexpr int points = 10;

// Nine columns fill the grid. The CH program's absence and bye marks would follow, beyond its edge.
const std::array<GridColumn, 9> columns{{
    {"Platz", "Platz", 33, {points, theme::title, Align::Right, QFont::Bold}},
    {"Lfd_Nr", "Nr.", 28, {points, theme::mutedText, Align::Right}},
    {"Name", "Name", 110, {points, theme::text, Align::Left}},
    {"Verein", "Verein", 93, {points, theme::mutedText, Align::Left}},
    {"Bilanz", "Bilanz", 42, {points, theme::text, Align::Colon, QFont::Bold}},
    {"BHZ", "BHZ", 34, {points, theme::softText, Align::Right}},
    {"fBHZ", "fBHZ", 36, {points, theme::softText, Align::Right}},
    {"S_dif", "S-Dif", 34, {points, theme::softText, Align::Right}},
    {"B_Dif", "B-Dif", 37, {points, theme::softText, Align::Right}},
}};

/// The larger half stands in the left grid.
int rowsPerGrid(StandingsGrids grids, int participants)
{
    // Integer division rounds the right half down: 7 participants give 7 - 3 = 4 rows on the left.
    return grids == StandingsGrids::One ? participants : participants - participants / 2;
}

int gridHeight(int rows)
{
    return gridHeaderHeight + gridRowHeight * rows + 1;
}

// The texts are matched to the columns by position, so both lists must keep the same order and
// length.
QStringList rowOf(const Standing& standing)
{
    const exchange::SwissTotals& totals = standing.totals;
    return {QString::number(standing.place),
            QString::number(standing.participant.number),
            standing.participant.name,
            standing.participant.club,
            totals.balance,
            QString::number(totals.buchholz),
            QString::number(totals.fineBuchholz),
            QString::number(totals.sets),
            QString::number(totals.balls)};
}

} // namespace

QSize standingsSize(StandingsGrids grids, int participants)
{
    // A negative count is treated as an empty list, which leaves the header and no rows.
    const int participantsShown = std::max(0, participants);
    const int width = grids == StandingsGrids::One ? gridWidth : 2 * gridWidth;
    return {width, gridHeight(rowsPerGrid(grids, participantsShown))};
}

display::Board standingsBoard(const Standings& standings, StandingsGrids grids, int participants)
{
    display::Board board;
    board.size = standingsSize(grids, participants);
    const int rows = rowsPerGrid(grids, std::max(0, participants));

    QList<QStringList> texts;
    texts.reserve(qsizetype(standings.size()));
    for (const Standing& standing : standings)
        texts << rowOf(standing);

    const QRect left(0, 0, gridWidth, board.size.height());
    if (grids == StandingsGrids::One) {
        addGrid(board, {"Grid1", left, columns}, texts);
        return board;
    }
    // first() and sliced() must stay within the list. With 7 participants but 3 standings, rows is
    // 4 and split is 3, so the right grid gets no texts.
    const qsizetype split = std::min<qsizetype>(rows, texts.size());
    addGrid(board, {"Grid1", left, columns}, QList(texts.first(split)));
    addGrid(board, {"Grid2", left.translated(secondGridLeft, 0), columns}, QList(texts.sliced(split)));
    // In the pixel between the grids, so that the two halves do not read as one wide row.
    board.lines.push_back({"Trennlinie",
                           QPolygon({QPoint(gridWidth, 0), QPoint(gridWidth, board.size.height() - 1)}),
                           theme::connector, 1});
    return board;
}

} // namespace swiss

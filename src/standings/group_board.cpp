/*
 * Lays out the board of a group table as panels, lines and texts, with positions taken from the
 * frame's layout. One maker gathers the pieces: first the grid, then the headings, then one row
 * per player in the order of places. All of them take their coordinates from the same few helpers
 * for rows, columns and dividers, so that lines and cells fit together.
 */
#include "standings/group_board.h"

namespace standings {
namespace {

namespace theme = desktop::theme;
using display::Align;
using display::Board;

// The order is binding: the values index the layout's figure columns and dividers as well as the
// captions. Place has to stay last, because the loops run up to it.
enum Figure { Matches, Sets, SetDifference, Direct, Place };

/// Between a row's number and its name.
constexpr int numberGap = 3;
constexpr int linesTop = 5;

QString twoDigits(int number)
{
    return QString::number(number).rightJustified(2, '0');
}

/// From row 11 on the column has two digits, so that no two cells share a name.
QString cellName(int row, int column)
{
    // Row 1, column 11 gives "Label_111". Row 11, column 1 would give the same with a single
    // digit, and so becomes "Label_1101".
    return "Label_" + QString::number(row) + (row > 10 ? twoDigits(column) : QString::number(column));
}

/// Rows and columns are counted from 1, like places.
class GroupBoardMaker {
public:
    // The frame is held by reference and must outlive the maker.
    explicit GroupBoardMaker(const GroupFrame& frame) : m_frame(frame), m_layout(frame.layout)
    {
        m_board.size = frame.size;
    }

    void addGrid()
    {
        // The column and the row one past the last give the right and bottom edges of the table.
        const int right = columnLeft(m_frame.rows + 1);
        const int bottom = rowTop(m_frame.rows + 1);
        m_board.panels.push_back({"Kopf", {0, 0, m_frame.size.width(), headerHeight}, theme::band});
        for (int k = 1; k <= m_frame.rows; ++k) {
            const QString number = QString::number(k);
            if (k % 2 == 0)
                m_board.panels.push_back({"Zeile" + number, inRow(k, 0, right)});
            QRect square(QPoint(), m_layout.diagonalSquare);
            // Centred on the cell where a player would meet himself, then cut to that cell so that
            // it cannot cover the grid lines.
            square.moveCenter(cell(k, k).center());
            m_board.panels.push_back({"Shape" + number, square & cell(k, k), theme::blank});
            m_board.lines.push_back({"Line_s" + number, upright(columnLeft(k + 1), bottom), theme::grid});
        }
        // One line more than there are rows, the last closing the table at the bottom.
        for (int k = 1; k <= m_frame.rows + 1; ++k) {
            m_board.lines.push_back({"Line_w" + QString::number(k),
                                     QPolygon({QPoint(0, rowTop(k)), QPoint(right, rowTop(k))}),
                                     theme::grid});
        }
        for (int i = 0; i <= Place; ++i)
            m_board.lines.push_back(
                {"Line_v" + QString::number(i + 1), upright(divider(i), bottom), theme::grid});
        m_board.lines.push_back({"Line_v6", upright(m_layout.dividers.back(), bottom), theme::connector, 4});
    }

    void addHeadings()
    {
        const std::array<QString, 5> captions = {"Spiele", "Sätze", "sDif", "d V", "Platz"};
        for (int i = 0; i <= Place; ++i) {
            const FigureColumn& column = m_layout.figures[i];
            // A heading ends one pixel before the next divider, or at the short width if that
            // comes first. For the last figure this reads divider(5), so the layout needs six of
            // them.
            const int right = std::min(divider(i + 1) - 1, m_layout.shortWidth);
            const int left = i == Direct ? divider(i) + 1 : column.headingLeft;
            m_board.texts.push_back(
                {"Label_B" + QString::number(i + 1),
                 captions[i],
                 QRect(left, 0, right - left, headerHeight),
                 {column.headingPoints, theme::heading, i == Direct ? Align::Wrapped : Align::Centre}});
        }
        for (int k = 1; k <= m_frame.rows; ++k) {
            const QString number = QString::number(k);
            const QRect above(cell(1, k).x(), 0, cell(1, k).width(), headerHeight);
            m_board.texts.push_back({"Label_w" + number,
                                     number,
                                     above,
                                     {m_layout.columnNumberPoints, theme::heading, Align::Centre}});
            m_board.texts.push_back({"Label_s" + number,
                                     number,
                                     inRow(k, 0, nameLeft() - numberGap),
                                     {m_layout.rowNumberPoints, theme::mutedText, Align::Right}});
        }
    }

    void addPlayer(int row, const Standing& standing)
    {
        const QString name = standing.player.name.trimmed();
        m_board.texts.push_back(
            {"Lbl_Name_" + QString::number(row),
             name,
             inRow(row, nameLeft(), m_layout.nameWidth),
             {m_layout.namePoints, theme::text, Align::Left, row == 1 ? QFont::Bold : QFont::Normal}});
        // A row without a name gets no figures and no place, though its name label and result
        // cells are still created, so the set of labels stays the same.
        if (!name.isEmpty())
            addFigures(row, standing);

        // Column k stands for the opponent on place k, as the results are already in that order. A
        // missing result gives an empty text, on the diagonal too.
        for (int column = 1; column <= std::ssize(standing.results); ++column) {
            const std::optional<Score>& result = standing.results[column - 1];
            const QColor color = result && result->difference() > 0 ? theme::won : theme::mutedText;
            m_board.texts.push_back({cellName(row, column),
                                     result ? resultText(*result) : QString(),
                                     cell(row, column),
                                     {m_layout.cellPoints, color, Align::Centre}});
        }
    }

    // Moves the board out, so it has to be the last call on the maker.
    Board take() { return std::move(m_board); }

private:
    void addFigures(int row, const Standing& standing)
    {
        const auto add = [&](Figure figure, const QString& name, const QString& text,
                             display::TextStyle style) {
            const FigureColumn& column = m_layout.figures[figure];
            // The size comes from the layout; the calls below leave it out of their style.
            style.points = column.points;
            // A sign and a digit need all the room between the lines.
            const QRect box = figure == Direct
                                  ? inRow(row, divider(Direct) + 1, divider(Place) - divider(Direct) - 2)
                                  : inRow(row, column.left, column.width);
            m_board.texts.push_back({name + twoDigits(row), text, box, style});
        };
        add(Matches, "Lbl_Sp_", totalText(standing.matches), {.align = Align::Colon});
        add(Sets, "Lbl_Saetze_", totalText(standing.sets), {.align = Align::Colon});
        add(SetDifference, "Lbl_sDif_", figureText(standing.sets.difference(), 3), {.align = Align::Right});
        add(Direct, "Lbl_dV_", standing.direct.mark, {.color = theme::heading, .align = Align::Centre});
        // With a base place of 4, the first row shows " 5".
        add(Place, "Lbl_Platz_", figureText(row + m_frame.basePlace, 2),
            {.color = theme::title, .align = Align::Right, .weight = QFont::Bold});
    }

    int divider(int before) const { return m_layout.dividers[before]; }
    /// The names end just before the line after them.
    int nameLeft() const { return divider(Matches) - 2 - m_layout.nameWidth; }
    int rowTop(int row) const { return headerHeight + (row - 1) * m_layout.rowSpacing; }
    QRect inRow(int row, int left, int width) const
    {
        // Leaves one pixel free above and below, so that a box does not touch the lines of its
        // row.
        return {left, rowTop(row) + 1, width, m_layout.rowSpacing - 2};
    }
    static QPolygon upright(int x, int bottom) { return QPolygon({QPoint(x, linesTop), QPoint(x, bottom)}); }

    /// At size "0" the window is a little narrower than its columns, which then move closer.
    int columnLeft(int column) const
    {
        // Multiplying before dividing keeps rounding from adding up: 100 pixels for 3 columns
        // start at 0, 33 and 66 and end at exactly 100. There must be at least one row.
        const int width =
            std::min(m_frame.rows * m_layout.columnSpacing, m_frame.size.width() - m_layout.crossTableLeft);
        return m_layout.crossTableLeft + (column - 1) * width / m_frame.rows;
    }

    QRect cell(int row, int column) const
    {
        // The width is taken from the neighbouring edges, because columns can differ by a pixel:
        // in that example the cells are 31, 31 and 32 wide.
        return inRow(row, columnLeft(column) + 1, columnLeft(column + 1) - columnLeft(column) - 2);
    }

    const GroupFrame& m_frame;
    const GroupLayout& m_layout;
    Board m_board;
};

} // namespace

Board groupBoard(const Standings& standings, const GroupFrame& frame)
{
    GroupBoardMaker maker(frame);
    maker.addGrid();
    maker.addHeadings();
    // The standings arrive sorted, so the running row number is also the place within the group.
    for (int row = 1; const Standing& standing : standings)
        maker.addPlayer(row++, standing);
    return maker.take();
}

} // namespace standings

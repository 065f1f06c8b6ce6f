/*
 * Turns a block's range of slot numbers into boxes, matches and the rectangle around them.
 * shapeOf() runs one ShapeMaker: visit() walks the bracket from its root and notes a level and a
 * row for each slot, then make() turns these into pixels. The boxes wait until the walk is done,
 * since the leftmost column is known only then. Positions are counted from the block's corner, so
 * a block must have its corner before its boxes mean anything.
 */
#include "finals/bracket_geometry.h"

#include <algorithm>
#include <bit>
#include <map>

namespace finals {
namespace {

class ShapeMaker {
public:
    ShapeMaker(const Block& block, const Geometry& geometry) : m_block(block), m_geometry(geometry) {}

    BlockShape make()
    {
        // The block's first and last cells are starting cells; the root is midway.
        const int reach = (m_block.last - m_block.first + 2) / 4;
        // For cells 1 to 15 reach is 4, so 8 joins 4 and 12; for 25 to 31 it is 2, so 28 joins 26
        // and 30.
        visit(m_block.root(), reach);
        // Where the whole opening round is dropped in, the lowest level is 1, not 0; taking it off
        // puts those slots in the first column.
        int firstColumn = m_levels.at(m_block.root());
        for (const auto& [number, level] : m_levels)
            firstColumn = std::min(firstColumn, level);

        const int top = m_block.corner.y() + (m_block.titleName.isEmpty() ? 0 : titleHeight);
        const int nameHeight = m_geometry.rowPitch - 4;
        for (SlotPlace& slot : m_shape.cells) {
            const int column = m_levels.at(slot.number) - firstColumn;
            const int centre =
                top + int(m_rows.at(slot.number) * m_geometry.rowPitch) + m_geometry.rowPitch / 2;
            slot.box = QRect(m_block.corner.x() + m_block.captionWidth + column * m_geometry.columnStep,
                             centre - nameHeight / 2, m_geometry.nameWidth, nameHeight);
        }
        std::ranges::sort(m_shape.cells, {}, &SlotPlace::number);

        // Starts from a strip one pixel wide at the corner, so that the title's height and the
        // caption column belong to the area too.
        m_shape.area = QRect(m_block.corner, QPoint(m_block.corner.x(), top));
        for (const SlotPlace& slot : m_shape.cells)
            m_shape.area |= slot.box;
        for (const SlotMatch& match : m_shape.matches)
            m_shape.area |= resultBox(m_shape.find(match.winner)->box);
        return std::move(m_shape);
    }

private:
    /// `reach` is the distance from `number` to the two cells that meet for it; 0 at a starting slot.
    void visit(int number, int reach)
    {
        const bool dropIn = std::ranges::find(m_block.dropIns, number) != m_block.dropIns.end();
        // Reach 0, 1, 2 and 4 give the levels 0, 1, 2 and 3.
        m_levels[number] = reach == 0 ? 0 : std::countr_zero(unsigned(reach)) + 1;
        const QString label =
            qualified(m_block.container, QChar(char(m_block.part)) + QString::number(number));
        // A drop-in ends the walk: when 6 drops in, 5 and 7 get neither a row nor a box.
        if (dropIn || reach == 0) {
            m_rows[number] = m_nextRow++;
            m_shape.cells.push_back({label, number, {}, dropIn});
            return;
        }
        visit(number - reach, reach / 2);
        visit(number + reach, reach / 2);
        // Needs both rows already set, hence after the two visits; rows 0 and 1 give 0.5.
        m_rows[number] = (m_rows.at(number - reach) + m_rows.at(number + reach)) / 2;
        m_shape.cells.push_back({label, number, {}, false});
        m_shape.matches.push_back({number, number - reach, number + reach});
    }

    const Block& m_block;
    const Geometry& m_geometry;
    BlockShape m_shape;
    std::map<int, double> m_rows;
    std::map<int, int> m_levels;
    int m_nextRow = 0;
};

} // namespace

const SlotPlace* BlockShape::find(int number) const
{
    // The pointer leads into `cells` and holds until that vector changes or goes.
    const auto found = std::ranges::find(cells, number, &SlotPlace::number);
    return found == cells.end() ? nullptr : &*found;
}

BlockShape shapeOf(const Block& block, const Geometry& geometry)
{
    return ShapeMaker(block, geometry).make();
}

QRect resultBox(QRect winner)
{
    return {winner.x(), winner.bottom() + 1, winner.width(), resultHeight};
}

} // namespace finals

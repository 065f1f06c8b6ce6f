/*
 * Composes the board of a final round out of panels, lines and texts. The maker first works out
 * every block's shape and indexes the slots by label; addBlocks(), addCaptions() and addExtras()
 * then append to the same board, and take() hands it over. Names, results and captions find their
 * places by label alone. Captions are used twice: addBlocks() needs them to size the block panels
 * and to pick the bold slots, and addCaptions() draws them.
 */
#include "finals/final_board.h"

#include "finals/bracket_geometry.h"

#include <algorithm>

namespace finals {
namespace {

namespace theme = desktop::theme;
using display::Align;
using display::Text;

constexpr int captionHeight = 12;
constexpr int resultPoints = 7;
constexpr QColor dark{0, 0, 0};

// Borrowed pointers, into the maker's shapes and into the round's blocks; both must outlive the
// index.
struct PlacedSlot {
    const SlotPlace* slot;
    const Block* block;
};

class FinalBoardMaker {
public:
    FinalBoardMaker(FinalKind kind, const FinalPicture& picture)
        : m_round(finalRound(kind)),
          m_geometry(m_round.geometry),
          m_picture(picture)
    {
        m_board.size = m_round.size;
        m_shapes.reserve(m_round.blocks.size());
        for (const Block& block : m_round.blocks)
            m_shapes.push_back(shapeOf(block, m_geometry));
        // The index is filled in a second pass, when m_shapes no longer grows, because it keeps
        // pointers to the cells. The labels carry their container, so R1 of two brackets in one
        // round stay two entries.
        for (size_t i = 0; i < m_shapes.size(); ++i) {
            for (const SlotPlace& slot : m_shapes[i].cells)
                m_slots[slot.label] = {&slot, &m_round.blocks[i]};
        }
    }

    void addBlocks(const std::vector<Caption>& captions)
    {
        for (size_t i = 0; i < m_shapes.size(); ++i)
            addBlock(m_round.blocks[i], m_shapes[i], captions);
    }

    void addCaptions(const std::vector<Caption>& captions, const std::map<QString, QColor>& grounds)
    {
        for (const Caption& caption : captions) {
            const auto found = m_slots.find(caption.slot);
            // A caption whose slot isn't in this round is left out without a word, so a mistyped
            // label shows up as a missing caption.
            if (found == m_slots.end())
                continue;
            const auto [slot, block] = found->second;
            Text text{caption.name, caption.text, captionBox(caption, *slot, *block),
                      captionStyle(caption.beside)};
            if (const auto tip = m_picture.toolTips.find(caption.name); tip != m_picture.toolTips.end())
                text.toolTip = tip->second;
            if (const auto ground = grounds.find(caption.name); ground != grounds.end()) {
                // The band is 3 wider than the text on both sides; the text turns dark to stand
                // out on the given colour.
                m_board.panels.push_back({caption.name, text.box.adjusted(-3, 0, 3, 0), ground->second, 3});
                text.style.color = dark;
            }
            m_board.texts.push_back(std::move(text));
        }
    }

    void addExtras(const BoardExtras& extras)
    {
        // Comes last in finalBoard(), so the window's own panels and texts follow those of the
        // round in their lists.
        m_board.panels.insert(m_board.panels.end(), extras.panels.begin(), extras.panels.end());
        m_board.texts.insert(m_board.texts.end(), extras.texts.begin(), extras.texts.end());
    }

    display::Board take() { return std::move(m_board); }

private:
    static std::set<QString> decidingSlots(const std::vector<Caption>& captions)
    {
        std::set<QString> cells;
        for (const Caption& caption : captions) {
            // A caption above a slot names the places decided there, which marks that slot's name
            // for bold type.
            if (caption.beside == Beside::AboveSlot)
                cells.insert(caption.slot);
        }
        return cells;
    }

    void addBlock(const Block& block, const BlockShape& shape, const std::vector<Caption>& captions)
    {
        const std::set<QString> deciding = decidingSlots(captions);
        QRect area = shape.area;
        for (const Caption& caption : captions) {
            const auto found = m_slots.find(caption.slot);
            // Comparing addresses is enough: the index and addBlocks() both refer to the elements
            // of m_round.blocks.
            if (found != m_slots.end() && found->second.block == &block)
                area |= captionBox(caption, *found->second.slot, block);
        }
        // The shape's area knows nothing of captions, so it was widened by them above; 4 more on
        // each side make the border. The panel is named after the lowest cell, as "Feld_R1", or
        // "Feld_R2" where the odd cells are absent. A block without cells would break front().
        m_board.panels.push_back({"Feld_" + shape.cells.front().label, area.adjusted(-4, -4, 4, 4),
                                  theme::stripe, 6, theme::grid});
        const QChar part(char(block.part));
        for (const SlotMatch& match : shape.matches)
            addConnector(block, shape, match);
        for (const SlotPlace& slot : shape.cells) {
            // The frame's colour tells a drop-in, whose player comes from elsewhere, from a slot
            // filled within the block.
            m_board.panels.push_back({"Rahmen_" + slot.label, slot.box, theme::ground, 3,
                                      slot.isDropIn ? theme::heading : theme::grid});
            const auto shown = m_picture.names.find(slot.label);
            const bool isDeciding = deciding.contains(slot.label);
            // A slot without a name still gets its text, empty, so the board holds an entry for
            // each slot.
            m_board.texts.push_back({slot.label,
                                     shown == m_picture.names.end() ? QString() : shown->second.text,
                                     slot.box.adjusted(3, 0, -2, 0),
                                     {m_geometry.namePoints,
                                      shown == m_picture.names.end() ? theme::softText : shown->second.colour,
                                      Align::Left, isDeciding ? QFont::Bold : QFont::Normal}});
        }
        for (const SlotMatch& match : shape.matches) {
            // Slots and results have different labels: the winner in R8 has its result under
            // "Cont_R.E8".
            const QString label = resultLabel(m_round, block.container, part + QString::number(match.winner));
            const auto result = m_picture.results.find(label);
            m_board.texts.push_back({label,
                                     result == m_picture.results.end() ? QString() : result->second,
                                     resultBox(shape.find(match.winner)->box).adjusted(3, 0, 0, 0),
                                     {resultPoints, theme::mutedText}});
        }
    }

    /// From the two slots that meet to the middle of the gap, and from there to the winner.
    void addConnector(const Block& block, const BlockShape& shape, const SlotMatch& match)
    {
        const QRect upper = shape.find(match.upper)->box;
        const QRect lower = shape.find(match.lower)->box;
        const QRect winner = shape.find(match.winner)->box;
        // Both slots that meet stand in the same column, so the upper one's right edge serves for
        // the lower too. With names 92 wide and a step of 102 the gap is 10, and the join lies 5
        // into it.
        const int from = upper.right() + 1;
        const int join = (from + winner.left()) / 2;
        const QString name =
            qualified(block.container, QChar(char(block.part)) + QString("V%1").arg(match.winner));
        // The rounds after the first carry more weight: they lead to the places.
        const int width = match.winner - match.upper > 1 ? 3 : 2;
        // One stroke joins the two slots by way of the join; the second line leads on from there
        // at the winner's height. They are separate lines because the path forks.
        m_board.lines.push_back(
            {name,
             QPolygon({QPoint(from, upper.center().y()), QPoint(join, upper.center().y()),
                       QPoint(join, lower.center().y()), QPoint(from, lower.center().y())}),
             theme::connector, width});
        m_board.lines.push_back(
            {name + "_Sieger",
             QPolygon({QPoint(join, winner.center().y()), QPoint(winner.left() - 1, winner.center().y())}),
             theme::connector, width});
    }

    QRect captionBox(const Caption& caption, const SlotPlace& slot, const Block& block) const
    {
        const QRect box = slot.box;
        switch (caption.beside) {
        case Beside::LeftOfSlot: {
            // In the first column the caption goes into the block's own caption column and ends 4
            // before the names, so that block needs a captionWidth above 4.
            const int firstColumn = block.corner.x() + block.captionWidth;
            if (box.left() == firstColumn)
                return {block.corner.x(), box.y(), block.captionWidth - 4, box.height()};
            // Further in, the caption takes the place of a name in the column before, on the same
            // row. A drop-in has a row to itself and nothing feeding it, so that place is free.
            const int right = box.left() - (m_geometry.columnStep - m_geometry.nameWidth) - 2;
            return {right - m_geometry.nameWidth + 1, box.y(), m_geometry.nameWidth, box.height()};
        }
        case Beside::AboveSlot:
            // Leaves one pixel free between the caption and the slot's box.
            return {box.x(), box.y() - captionHeight - 1, box.width(), captionHeight};
        case Beside::BelowSlot:
            // Below the result, not directly below the name, so that the two don't overlap.
            return {box.x(), resultBox(box).bottom() + 1, box.width(), captionHeight};
        case Beside::OverBlock:
            // Only the block counts here, not the slot's own position; `shift` lets two captions
            // share one title line.
            return {block.corner.x() + caption.shift, block.corner.y(), 2 * m_geometry.nameWidth,
                    titleHeight - 2};
        }
        return {};
    }

    display::TextStyle captionStyle(Beside beside) const
    {
        switch (beside) {
        case Beside::LeftOfSlot:
            // Right alignment puts the text next to the slot that it belongs to.
            return {m_geometry.namePoints - 1, theme::mutedText, Align::Right};
        case Beside::AboveSlot:
            return {8, theme::title, Align::Left, QFont::Bold};
        case Beside::BelowSlot:
            return {7, theme::title, Align::Left};
        case Beside::OverBlock:
            // Leaves the switch for the title style at the end.
            break;
        }
        return {9, theme::heading, Align::Left, QFont::Bold};
    }

    // finalRound() keeps its rounds for the whole run, so this reference stays good. m_geometry is
    // taken from it and must be declared after it.
    const FinalRound& m_round;
    const Geometry& m_geometry;
    const FinalPicture& m_picture;
    std::vector<BlockShape> m_shapes;
    std::map<QString, PlacedSlot> m_slots;
    display::Board m_board;
};

} // namespace

display::Board finalBoard(FinalKind kind, const std::vector<Caption>& captions, const FinalPicture& picture,
                          const BoardExtras& extras)
{
    // The maker refers to `picture` without copying it and lives only for this call; take()
    // empties its board and so has to come last.
    FinalBoardMaker maker(kind, picture);
    maker.addBlocks(captions);
    maker.addCaptions(captions, extras.captionGrounds);
    maker.addExtras(extras);
    return maker.take();
}

} // namespace finals

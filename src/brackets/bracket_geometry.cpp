/*
 * Turns a bracket kind and a text size into pixel rectangles, panels and connector lines. The
 * constructor does this arithmetic once and the accessors hand out the stored results; caption and
 * title boxes are worked out on request, because they depend on where the title stands. A label's
 * number decides its place: the trailing zero bits give the column, the value gives the height,
 * and boxOf joins both into a slot. Names, results, seeds, panels and connectors are all derived
 * from these slots, so a change to boxOf moves them together.
 */
#include "brackets/bracket_geometry.h"

#include <bit>

namespace brackets {
namespace {

namespace theme = desktop::theme;

constexpr int margin = 4;
constexpr int textIndent = 2;
// A name that fills its slot still ends a pixel short of the connector that leaves it.
constexpr int textEnd = 2;
constexpr int resultIndent = 8;
constexpr int lampSide = 13;
constexpr QSize buttonSize(70, 22);
// The third-place box: in one column, or in two where the winner's column is too narrow.
constexpr int thirdPlaceHeight = 71;
// The small 8 window's last column is 122 pixels wide and holds this; the small 32 window's has
// only 105, hence the wider box over two columns.
constexpr int thirdPlaceWidth = 118;
constexpr int wideThirdPlaceWidth = 196;

// clang-format off
constexpr Metrics smallMetrics{
    .namePoints = 9, .resultPoints = 8, .captionPoints = 9, .titlePoints = 12,
    .nameHeight = 14, .pitch = 15, .resultHeight = 13, .captionBand = 15, .titleHeight = 22,
    .seedWidth = 18, .gap = 10, .quarterFinalWidth = 58};
// In both layouts two pitches must hold a name, a free row and a result, because that is the
// distance between neighbours in the second column: here 18 + 1 + 17 = 36 of 38.
constexpr Metrics largeMetrics{
    .namePoints = 11, .resultPoints = 8, .captionPoints = 11, .titlePoints = 14,
    .nameHeight = 18, .pitch = 19, .resultHeight = 17, .captionBand = 18, .titleHeight = 26,
    .seedWidth = 24, .gap = 12, .quarterFinalWidth = 70};
// clang-format on

int columnOf(int k)
{
    // Label 12 is binary 1100 and stands in column 2; odd labels are the entries in column 0.
    // Needs k > 0, since zero has no lowest set bit.
    return std::countr_zero(unsigned(k));
}

} // namespace

const Metrics& metricsOf(BracketFont font)
{
    return font == BracketFont::Small ? smallMetrics : largeMetrics;
}

// Keeps references to the kind and the metrics, so both must outlive this object; the constant
// tables they come from do.
BracketGeometry::BracketGeometry(const BracketKind& kind, BracketFont font)
    : m_kind(kind),
      m_metrics(metricsOf(font)),
      m_size(kind.size(font)),
      m_halfWidth(kind.halves ? m_size.width() / 2 : m_size.width())
{
    // The small 8 window has 514 − 18 − 8 = 488 pixels for four columns of 122. Half of the small
    // 64 window has 411 − 18 − 8 = 385; the quarter-finals take 58, and the other three columns
    // get 109 each.
    const int room = m_halfWidth - m_metrics.seedWidth - 2 * margin;
    m_columnWidth =
        kind.halves ? (room - m_metrics.quarterFinalWidth) / (kind.columns() - 1) : room / kind.columns();
    addNames();
    addPanels();
    addConnectors();
    // Must follow addNames: belowResults indexes m_results, which is empty until then.
    addThirdPlace();
    addControls();
}

int BracketGeometry::halfOf(int k) const
{
    // In the 64 window labels 1 to 63 belong to the left half and 65 to 127 to the right; 64
    // itself would be the final and has no label.
    return m_kind.halves && k > m_kind.ausschn ? 1 : 0;
}

int BracketGeometry::columnLeft(int half, int column) const
{
    return half * m_halfWidth + margin + m_metrics.seedWidth + column * m_columnWidth;
}

/// The last column reaches to the edge: the winner has it to himself, and the 64 window's
/// quarter-finals only ever show a table.
int BracketGeometry::columnRight(int half, int column) const
{
    if (column < m_kind.columns() - 1)
        return columnLeft(half, column) + m_columnWidth - m_metrics.gap;
    if (m_kind.halves)
        return columnLeft(half, column) + m_metrics.quarterFinalWidth - margin;
    return m_size.width() - margin;
}

int BracketGeometry::middleOf(int k) const
{
    // Numbers restart in the right half, so label 65 stands level with label 1. Multiplying before
    // halving keeps the rounding error below one pixel at any depth: with a pitch of 15, labels 1,
    // 2 and 3 lie 7, 15 and 22 below the caption band.
    const int local = k - halfOf(k) * m_kind.ausschn;
    return m_metrics.captionBand + local * m_metrics.pitch / 2;
}

/// Below the last entry and the result beside it.
int BracketGeometry::bracketBottom() const
{
    const Metrics& m = m_metrics;
    return m.captionBand + (m_kind.leaves() - 1) * m.pitch + m.nameHeight / 2 + 2 + m.resultHeight;
}

/// Below the lowest result of the columns from `firstColumn` to the right edge, where a tree has
/// room to spare.
int BracketGeometry::belowResults(int firstColumn) const
{
    int top = 0;
    // Starts at the topmost label of the column. For column 2 of the small 8 window the loop
    // weighs labels 4, 8 and 12; 12 is lowest, with its middle at 105, and the answer is 128.
    for (int k = 1 << firstColumn; k <= m_kind.lastLabel(); k += 2) {
        if (columnOf(k) >= firstColumn)
            top = std::max(top, m_results[k].bottom() + 3);
    }
    return top;
}

/// The slot that a name stands on.
QRect BracketGeometry::boxOf(int k) const
{
    const int column = columnOf(k);
    const int left = columnLeft(halfOf(k), column);
    return {left, middleOf(k) - m_metrics.nameHeight / 2, columnRight(halfOf(k), column) - left,
            m_metrics.nameHeight};
}

void BracketGeometry::addNames()
{
    // One more than the highest label, so that a label number is its own index. Index 0 and labels
    // the window lacks keep null rectangles.
    const int labels = m_kind.lastLabel() + 1;
    m_names.resize(labels);
    m_results.resize(labels);
    m_resultAreas.resize(m_kind.halves ? 2 : 1);
    for (int k = 1; k < labels; ++k) {
        if (!m_kind.hasLabel(k))
            continue;
        const QRect slot = boxOf(k);
        m_names[k] = slot.adjusted(textIndent, 0, -textEnd, 0);
        if (m_kind.hasResult(k)) {
            // QRect::bottom() is the last row inside the slot, so adding 2 leaves one row free
            // between name and result.
            m_results[k] = QRect(slot.left() + resultIndent, slot.bottom() + 2, slot.width() - resultIndent,
                                 m_metrics.resultHeight);
            // Uniting with a null rectangle yields the other one, so the area needs no starting
            // value.
            m_resultAreas[halfOf(k)] |= m_results[k];
        }
    }
    m_seeds.resize(m_kind.ausschn + 1);
    for (int j = 1; j <= m_kind.ausschn; ++j) {
        // Entry j carries the odd label 2j − 1: seeds 1, 2 and 3 stand beside labels 1, 3 and 5.
        const QRect entry = boxOf(2 * j - 1);
        m_seeds[j] = QRect(halfOf(2 * j - 1) * m_halfWidth + margin, entry.top(), m_metrics.seedWidth - 2,
                           entry.height());
    }
}

void BracketGeometry::addPanels()
{
    // One panel behind both entries of a first-round match, reaching left under the seeds. Match 2
    // spans labels 5 and 7; match 17 of the 64 window spans 65 and 67, and so begins in the right
    // half.
    for (int n = 1; n <= m_kind.ausschn / 2; ++n) {
        const QRect first = boxOf(4 * n - 3);
        const QRect second = boxOf(4 * n - 1);
        const int left = halfOf(4 * n - 3) * m_halfWidth + 1;
        m_panels.push_back({"Command" + QString::number(n),
                            QRect(QPoint(left, first.top()), second.bottomRight()), theme::stripe, 3});
    }
    for (int k = 2; k <= m_kind.lastLabel(); k += 2) {
        if (m_kind.hasLabel(k))
            m_panels.push_back({"P" + QString::number(k), boxOf(k), theme::stripe, 3});
    }
}

/// From the slots of the two children to the join, and on to the slot of their winner.
void BracketGeometry::addConnectors()
{
    for (int k = 2; k <= m_kind.lastLabel(); k += 2) {
        if (!m_kind.hasLabel(k))
            continue;
        // Half the lowest set bit is the distance to either child: for label 12 it is 4 / 2 = 2,
        // which gives 10 and 14.
        const int reach = (k & -k) / 2;
        const QRect upper = boxOf(k - reach);
        const QRect winner = boxOf(k);
        const int join = winner.left() - m_metrics.gap / 2;
        // Both children stand in the same column, so the upper one's edge serves the lower arm
        // too.
        const int arm = upper.right() + 1;
        // One unbroken path: from the upper child to the join, out to the winner, back over the
        // same stretch, then down to the lower child. Without the way back the lower arm would
        // start at the winner's slot.
        const QPolygon path{QPoint(arm, middleOf(k - reach)), QPoint(join, middleOf(k - reach)),
                            QPoint(join, middleOf(k)),        QPoint(winner.left() - 1, middleOf(k)),
                            QPoint(join, middleOf(k)),        QPoint(join, middleOf(k + reach)),
                            QPoint(arm, middleOf(k + reach))};
        m_lines.push_back({"V" + QString::number(k), path, theme::connector, columnOf(k) == 1 ? 2 : 3});
    }
    if (m_kind.halves) {
        const int bottom = bracketBottom();
        m_lines.push_back({"Linie_Senkrecht", QPolygon{QPoint(m_halfWidth, 2), QPoint(m_halfWidth, bottom)},
                           theme::grid, 1});
        m_lines.push_back({"Linie_unten",
                           QPolygon{QPoint(margin, bottom), QPoint(m_size.width() - margin, bottom)},
                           theme::grid, 1});
    }
}

void BracketGeometry::addThirdPlace()
{
    if (!m_kind.thirdPlaceBox)
        return;
    const int firstColumn = m_kind.columns() - m_kind.thirdPlaceColumns;
    // For the small 8 window only label 8 counts; its result ends at row 95, so the box starts at
    // 98 and its 71 rows end inside the height of 171.
    const int top = belowResults(firstColumn);
    const int width = m_kind.thirdPlaceColumns == 1 ? thirdPlaceWidth : wideThirdPlaceWidth;
    const QRect box(columnLeft(0, firstColumn) + 2, top, width, thirdPlaceHeight);
    const int inner = box.width() - 2 * margin;
    const int left = box.left() + margin;
    m_thirdPlace = {.box = box,
                    .caption = {left, box.top() + 1, inner, 11},
                    .first = {left, box.top() + 11, inner, 14},
                    .second = {left, box.top() + 25, inner, 14},
                    .winner = {left, box.top() + 42, inner, 14},
                    .result = {left + resultIndent, box.top() + 57, inner - resultIndent, 11},
                    .divider =
                        QPolygon{QPoint(left, box.top() + 40), QPoint(box.right() - margin, box.top() + 40)}};
}

void BracketGeometry::addControls()
{
    const int right = m_size.width() - margin;
    if (m_kind.halves) {
        m_lamp = QRect(right - lampSide, bracketBottom() + 8, lampSide, lampSide);
        // Placed leftwards from the lamp, which therefore has to be set first. The tree windows
        // leave the button's rectangle null.
        m_button = QRect(QPoint(m_lamp.left() - 8 - buttonSize.width(), bracketBottom() + 4), buttonSize);
    } else {
        m_lamp = QRect(right - lampSide, 2, lampSide, lampSide);
    }
}

QRect BracketGeometry::captionBox(int index, bool titleAtTop) const
{
    // The quarter-finals have no caption, so each half of the 64 window takes three: index 4 is
    // the second column of the right half.
    const int half = m_kind.halves ? index / (m_kind.columns() - 1) : 0;
    const int column = m_kind.halves ? index % (m_kind.columns() - 1) : index;
    const int left = columnLeft(half, column);
    QRect box(left, 1, columnRight(half, column) - left, m_metrics.captionBand - 2);
    // 1 << column is the topmost label of a column, so the caption lands just above its first
    // name.
    if (titleAtTop && !m_kind.halves && column >= m_kind.columns() - 2)
        box.moveBottom(boxOf(1 << column).top() - 2);
    return box;
}

QRect BracketGeometry::titleBox(bool atTop) const
{
    if (atTop) {
        const int left = columnLeft(0, m_kind.columns() - 2);
        return {left, 0, m_lamp.left() - 4 - left, m_metrics.titleHeight};
    }
    // The lower right is free where a tree has room for the third-place box; the title takes
    // the last two columns, as it does at the top.
    if (m_kind.thirdPlaceBox) {
        // This may lie over the third-place box: in the small 8 window the title starts at row
        // 128, while the box covers rows 98 to 168. A caller can show only one of them there.
        const int firstColumn = m_kind.columns() - 2;
        const QPoint topLeft(columnLeft(0, firstColumn) + 2, belowResults(firstColumn));
        return {topLeft, QPoint(m_size.width() - margin, topLeft.y() + m_metrics.titleHeight - 1)};
    }
    const int top = bracketBottom() + 2;
    // Ends short of the button, and is cut to the height left below the bracket.
    return {margin, top, m_button.left() - 8 - margin,
            std::min(m_metrics.titleHeight, m_size.height() - top)};
}

} // namespace brackets

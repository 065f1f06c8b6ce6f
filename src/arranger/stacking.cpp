/*
 * Turns window sizes into positions while a build goes through the rows. Each row runs from
 * beginRow() through place() for its windows to endRow(), which carries the left edge on to the
 * next row, so the order of the calls is the order on the screen.
 */
#include "arranger/stacking.h"

namespace arranger {
namespace {

/// The frames of the windows stand 3 pixels over the edge, so that their borders don't show.
constexpr int outerEdge = -3;
constexpr int fullHd = 1920;

} // namespace

void Stack::beginRow(int row)
{
    m_row = row;
    m_xTop = 0;
    m_xWidth = 0;
    m_xLeft = m_xWidth0;
    // Also resets the carried edge, so that later rows continue from the second monitor.
    if (m_monitors.firstRow2 == row) {
        m_xLeft = m_monitors.width1 + outerEdge + m_monitors.monitor2_rechts;
        m_xWidth0 = m_xLeft;
    }
}

QPoint Stack::place(Stacked kind, QSize size)
{
    const QPoint position(m_xLeft, m_xTop);
    const int monitorWidth = m_monitors.widthOf(m_row);
    int gap = 25;
    int extra = 0;
    int counted = size.width();
    switch (kind) {
    case Stacked::TableOccupation:
        extra = monitorWidth == fullHd ? 8 : 0;
        break;
    case Stacked::Bracket:
        extra = monitorWidth >= fullHd ? 10 : 0;
        break;
    case Stacked::Top48:
        counted -= 10;
        break;
    case Stacked::FinalRound:
        counted -= 5;
        break;
    case Stacked::GroupTable:
        gap = 22;
        if (monitorWidth == fullHd)
            extra = m_monitors.win10 ? 3 : 10;
        if (m_monitors.onMonitor2(m_row))
            extra += m_monitors.vertical_15plus;
        break;
    case Stacked::Swiss:
        gap = 22;
        counted -= 5;
        break;
    }
    m_xTop += size.height() + gap + extra;
    m_xWidth = std::max(m_xWidth, counted);
    return position;
}

void Stack::monitor2_abfrage(ScrollPlan& plan) const
{
    // The gap below the last window counts: 1060 pixels and a gap of 25 already overrun a height
    // of 1080.
    if (m_xTop > m_monitors.heightOf(m_row)) {
        plan.rows[m_row].scrolls = true;
        plan.rows[m_row].height = m_xTop;
    }
}

void Stack::endRow(bool used)
{
    // An unused row leaves its place to the next one.
    if (used)
        m_xWidth0 += m_xWidth + (m_monitors.win10 ? 5 : 10);
}

} // namespace arranger

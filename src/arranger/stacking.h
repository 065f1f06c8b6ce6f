#pragma once

// How the build stands the windows of the display rows side by side: each row a stack from the top
// edge down, the next row to its right, from a chosen row on the second monitor.

#include "arranger/monitors.h"
#include "arranger/scroll_plan.h"

#include <QPoint>
#include <QSize>

namespace arranger {

/// What the gaps below a window and the width it takes in its row depend on.
enum class Stacked { TableOccupation, Bracket, Top48, FinalRound, GroupTable, Swiss };

class Stack {
public:
    explicit Stack(const Monitors& monitors) : m_monitors(monitors) {}

    void beginRow(int row);
    /// Where the next window of the row stands; the stack grows below it.
    QPoint place(Stacked kind, QSize size);
    /// After a part of the row: a stack taller than its monitor must scroll.
    void monitor2_abfrage(ScrollPlan& plan) const;
    /// A used row moves the next one to its right, by its widest window and a gap.
    void endRow(bool used);

    int top() const { return m_xTop; }

private:
    const Monitors m_monitors;
    int m_row = 0;
    int m_xTop = 0;
    int m_xLeft = -3;
    int m_xWidth = 0;
    int m_xWidth0 = -3;
};

} // namespace arranger

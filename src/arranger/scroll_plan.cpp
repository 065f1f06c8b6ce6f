#include "arranger/scroll_plan.h"

namespace arranger {

void ScrollPlan::reset()
{
    for (ScrollRow& row : rows) {
        row.scrolls = false;
        row.height = 0;
        row.limit = 0;
    }
    tableRow.reset();
    tableHeight = 0;
}

std::optional<int> ScrollPlan::nextTop(int row, int top, int height) const
{
    if (row < 0 || row >= rowCount)
        return std::nullopt;
    const ScrollRow& plan = rows[row];
    if (!plan.scrolls || plan.switchedOff)
        return std::nullopt;

    // A tall window turns while half of it is still in view, when the row is short enough for it to
    // be seen again at the top by then. In halves of pixels, to stay exact.
    int turningPoint2 = 2 * plan.limit;
    if (2 * plan.height - height < 2 * plan.limit)
        turningPoint2 -= height;
    if (2 * top < turningPoint2)
        return top + scrollStep;
    const int backUp = top - plan.height;
    return tableRow == row ? backUp + tableHeight : backUp;
}

} // namespace arranger

#pragma once

// Working windows on a real screen with a window manager, as tests/e2e/on_desk.py lays it out:
// real mouse events, and the stacking and framing that the window manager decides.

#include "support/gui.h"

#include <QWidget>

/// Runs a test class on the screen and window manager that DISPLAY names.
#define DESK_TEST_MAIN(TestClass) TEST_MAIN_IN(TestClass, support::makeDeskApplication)

namespace support {

std::unique_ptr<QApplication> makeDeskApplication(int& argc, char** argv);

/// The shown top-level windows as the window manager stacks them, the lowest first.
QList<WId> stacking();
/// The windows among `others` that are shown and stand above `window`.
QStringList shownAbove(const QWidget& window, const QList<QWidget*>& others);

/// Gives xdotool these commands, and answers events meanwhile, as the program would.
void xdotool(const QStringList& commands);
/// The pointer that the X server shows now, as its size, hot spot and a digest of its picture: equal
/// for the same shape.
QString screenPointer();
/// The mouse presses at `from`, creeps by `creep` in steps too small to begin a drag, goes on to
/// `to` and lets go there. In the coordinates of the screen.
void slowDrag(QPoint from, const QList<QPoint>& creep, QPoint to);
/// The middle of a list's row, in the coordinates of the screen.
QPoint onRow(const QWidget& list, int row);
/// The middle of a list's free room, below its rows.
QPoint belowRows(const QWidget& list);
/// A little below the top edge of a list's row.
QPoint nearTopOfRow(const QWidget& list, int row);

} // namespace support

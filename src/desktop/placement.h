#pragma once

// Top and left of a window always mean its frame; width and height its inside.

#include <QRect>

class QWidget;

namespace desktop {

/// What a maximised window gets on the primary screen.
QRect usableScreen();

/// The top left corner at which a window of this size stands in the middle of the primary screen.
QPoint centredPosition(QSize size);

/// Where a frame of this size that would reach past the edges of the primary screen stands on it
/// instead, as far as its size allows; a frame that fits keeps `position`.
QPoint ontoScreen(QPoint position, QSize frame);

/// Puts a dialog left of the main window if there is room, else right of it, with their bottom
/// edges level. The dialog must have its size.
void placeBeside(QWidget& dialog, const QWidget& mainWindow, int screenWidth);

} // namespace desktop

/*
 * Computes window positions from the primary screen's available area, in which each axis is
 * treated on its own. Sizes are taken as given, so a caller has to settle them first.
 */
#include "desktop/placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace desktop {

QRect usableScreen()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

QPoint centredPosition(QSize size)
{
    const QRect screen = usableScreen();
    // Too large a window gets an offset of 0, not a negative one, so its top left corner stays
    // visible.
    return screen.topLeft()
           + QPoint(std::max(0, screen.width() - size.width()), std::max(0, screen.height() - size.height()))
                 / 2;
}

QPoint ontoScreen(QPoint position, QSize frame)
{
    const QRect screen = usableScreen();
    if (screen.contains(QRect(position, frame)))
        return position;
    // `right()` is the last pixel inside, hence the + 1: on a screen from 0 to 1919, a frame 400
    // wide at x = 1800 moves to 1520. The inner `max` keeps the upper bound from falling below the
    // lower, which `clamp` requires.
    return {
        std::clamp(position.x(), screen.left(), std::max(screen.left(), screen.right() + 1 - frame.width())),
        std::clamp(position.y(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - frame.height()))};
}

void placeBeside(QWidget& dialog, const QWidget& mainWindow, int screenWidth)
{
    constexpr int gapOnTheLeft = 15;
    constexpr int stepToTheRight = 200;

    QPoint position = centredPosition(dialog.size());
    // A main window at x = 500 and a dialog 300 wide give 185; at x = 200 the result is negative
    // and the right side is tried. If neither fits, x stays centred.
    if (const int left = mainWindow.x() - dialog.width() - gapOnTheLeft; left > 0)
        position.setX(left);
    else if (mainWindow.x() + stepToTheRight <= screenWidth)
        position.setX(mainWindow.x() + stepToTheRight);
    if (const int top = mainWindow.y() + mainWindow.height() - dialog.height(); top > 0)
        position.setY(top);
    dialog.move(position);
}

} // namespace desktop

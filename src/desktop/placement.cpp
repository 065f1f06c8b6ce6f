#include "desktop/placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace desktop {

QRect usableScreen()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

QPoint centredPosition(QSize size)
{
    const QRect screen = usableScreen();
    return screen.topLeft()
           + QPoint(std::max(0, screen.width() - size.width()), std::max(0, screen.height() - size.height()))
                 / 2;
}

void placeBeside(QWidget& dialog, const QWidget& mainWindow, int screenWidth)
{
    constexpr int gapOnTheLeft = 15;
    constexpr int stepToTheRight = 200;

    QPoint position = centredPosition(dialog.size());
    if (const int left = mainWindow.x() - dialog.width() - gapOnTheLeft; left > 0)
        position.setX(left);
    else if (mainWindow.x() + stepToTheRight <= screenWidth)
        position.setX(mainWindow.x() + stepToTheRight);
    if (const int top = mainWindow.y() + mainWindow.height() - dialog.height(); top > 0)
        position.setY(top);
    dialog.move(position);
}

} // namespace desktop

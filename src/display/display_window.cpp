#include "display/display_window.h"

#include "desktop/placement.h"
#include "display/board_view.h"

#include <QGuiApplication>
#include <QMoveEvent>
#include <QScreen>
#include <QTimer>

namespace display {
namespace {

constexpr int usualTitleHeight = 22;

bool touchesAScreen(QRect frame)
{
    return std::ranges::any_of(QGuiApplication::screens(), [frame](const QScreen* screen) {
        return screen->geometry().intersects(frame);
    });
}

} // namespace

DisplayWindow::DisplayWindow(const QString& designName)
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_view(new BoardView(this))
{
    setObjectName(designName);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_AlwaysShowToolTips);

    QPalette colors = palette();
    colors.setColor(QPalette::Window, desktop::theme::ground);
    setPalette(colors);
}

const Board& DisplayWindow::board() const
{
    return m_view->board();
}

QPoint DisplayWindow::position() const
{
    return m_position ? *m_position : desktop::centredPosition(size());
}

void DisplayWindow::place(QPoint position)
{
    m_position = position;
    m_sincePlaced.start();
    move(position);
    setVisible(touchesAScreen({position, size() + QSize(0, usualTitleHeight)}));
}

QWidget* DisplayWindow::canvas() const
{
    return m_view;
}

void DisplayWindow::showBoard(Board board)
{
    m_view->setBoard(std::move(board));
}

void DisplayWindow::setFullSize(QSize size)
{
    setMaximumSize(size);
    resize(size);
}

void DisplayWindow::closeEvent(QCloseEvent* event)
{
    // The deletion waits for the event loop, which a modal box may hold up.
    for (QTimer* timer : findChildren<QTimer*>())
        timer->stop();
    QWidget::closeEvent(event);
    emit closed();
}

void DisplayWindow::moveEvent(QMoveEvent* event)
{
    if (event->spontaneous() && isBeingDragged())
        m_position = pos();
}

/// No platform-neutral event tells a drag from the window manager's answer to place(). That answer
/// comes at once, and a drag has the pointer on the frame.
bool DisplayWindow::isBeingDragged() const
{
    constexpr std::chrono::milliseconds answerTime{300};
    constexpr int pointerLead = 30; // the pointer runs ahead of the window that it drags

    const QRect titleBar(pos(), QSize(width(), usualTitleHeight));
    return m_sincePlaced.hasExpired(answerTime.count())
           && titleBar.adjusted(-pointerLead, -pointerLead, pointerLead, pointerLead)
                  .contains(QCursor::pos());
}

} // namespace display

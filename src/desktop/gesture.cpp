/*
 * Runs an action on a right press with Ctrl and Alt, through an event filter that is a child of
 * the widget and so is deleted with it.
 */
#include "desktop/gesture.h"

#include <QMouseEvent>
#include <QWidget>

namespace desktop {
namespace {

class GestureFilter : public QObject {
public:
    GestureFilter(QWidget* widget, std::function<void()> action)
        : QObject(widget),
          m_action(std::move(action))
    {
    }

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The second of two quick presses arrives as a double click.
        if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
            return false;
        const auto* press = static_cast<QMouseEvent*>(event);
        // The modifiers are compared as a whole, so holding Shift as well does not count.
        if (press->button() != Qt::RightButton
            || press->modifiers() != (Qt::ControlModifier | Qt::AltModifier))
            return false;
        m_action();
        // The press is swallowed, so neither the widget nor a filter installed earlier on it sees
        // the gesture.
        return true;
    }

    std::function<void()> m_action;
};

} // namespace

void onHiddenGesture(QWidget* widget, std::function<void()> action)
{
    widget->installEventFilter(new GestureFilter(widget, std::move(action)));
}

} // namespace desktop

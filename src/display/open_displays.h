#pragma once

#include "display/display_window.h"

#include <QPointer>

namespace display {

/// Owns the display windows that are open, in the order of their opening.
class OpenDisplays : public QObject {
public:
    ~OpenDisplays() override;

    /// The new window is not shown until it is placed.
    template <typename Window, typename... Arguments>
    Window* open(Arguments&&... arguments)
    {
        auto* window = new Window(std::forward<Arguments>(arguments)...);
        adopt(window);
        return window;
    }

    /// The open windows of a kind. Windows may open and close while the caller walks this list; one
    /// that has been deleted meanwhile, behind a modal box, is null.
    template <typename Window = DisplayWindow>
    QList<QPointer<Window>> all() const
    {
        QList<QPointer<Window>> found;
        for (DisplayWindow* window : m_windows) {
            if (auto* wanted = qobject_cast<Window*>(window))
                found << wanted;
        }
        return found;
    }

    int count() const { return int(m_windows.size()); }

    void closeAll();

private:
    void adopt(DisplayWindow* window);

    QList<DisplayWindow*> m_windows;
};

} // namespace display

/*
 * Empties the list before closing its windows, because each closed() signal removes its window
 * from that same list during the loop.
 */
#include "display/open_displays.h"

namespace display {

OpenDisplays::~OpenDisplays()
{
    qDeleteAll(std::exchange(m_windows, {}));
}

void OpenDisplays::closeAll()
{
    for (DisplayWindow* window : std::exchange(m_windows, {}))
        window->close();
}

void OpenDisplays::adopt(DisplayWindow* window)
{
    m_windows << window;
    connect(window, &DisplayWindow::closed, this, [this, window] { m_windows.removeOne(window); });
}

} // namespace display

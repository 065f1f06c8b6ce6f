#pragma once

#include <functional>

class QWidget;

namespace desktop {

/// Functions that a volunteer should not find by chance are reached by pressing the right mouse
/// button on a widget while exactly Ctrl and Alt are held.
void onHiddenGesture(QWidget* widget, std::function<void()> action);

} // namespace desktop

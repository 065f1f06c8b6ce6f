#pragma once

// A click that waits for the share must not look like a lost click. While any of the operator's
// actions waits, the program shows it, as desktop programs do with their busy pointer; the routine
// waits of the windows at their ticks show nothing. All of this lives on the one thread.

#include <functional>

namespace exchange {

/// One of the operator's actions, for as long as it waits for the share: on from begin() until
/// end() or its own end. Beginning twice counts once.
class OperatorWait {
public:
    OperatorWait() = default;
    ~OperatorWait();
    OperatorWait(const OperatorWait&) = delete;
    OperatorWait& operator=(const OperatorWait&) = delete;

    void begin();
    void end();
    bool isOn() const { return m_on; }

private:
    bool m_on = false;
};

/// Whether any of the operator's actions waits now.
bool operatorWaits();

/// Tells `show` true when the first of the operator's waits begins and false when the last one ends,
/// and at once what holds now. Replaces the one before, which is told false if a wait was shown;
/// an empty one shows nothing.
void showOperatorWaitsBy(std::function<void(bool waiting)> show);

} // namespace exchange

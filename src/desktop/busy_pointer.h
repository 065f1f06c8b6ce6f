#pragma once

// While a click of the operator's waits for the share, the pointer over the program is the arrow
// with the hourglass: the program goes on answering, and the click is not lost.

namespace desktop {

/// Shows the operator's waits (exchange::OperatorWait) while it lives, and leaves the pointer as it
/// found it when it goes.
class BusyPointer {
public:
    BusyPointer();
    ~BusyPointer();
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

} // namespace desktop

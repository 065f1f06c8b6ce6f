#include "desktop/busy_pointer.h"

#include "exchange/operator_wait.h"

#include <QCursor>
#include <QGuiApplication>

namespace desktop {

BusyPointer::BusyPointer()
{
    // The waits are told as they begin and end, once each, so the pointers set and restored here
    // stay balanced whatever else sets one.
    exchange::showOperatorWaitsBy([](bool waiting) {
        if (waiting)
            QGuiApplication::setOverrideCursor(Qt::BusyCursor);
        else
            QGuiApplication::restoreOverrideCursor();
    });
}

BusyPointer::~BusyPointer()
{
    exchange::showOperatorWaitsBy({});
}

} // namespace desktop

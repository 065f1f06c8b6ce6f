#pragma once

#include "display/hall.h"
#include "exchange/files.h"

namespace brackets {

class KoFeld;

/// The control window's knockout refresh, at every tick of its refresh timer in knockout mode. The
/// brackets have no timer of their own: when the draw table has changed, this redraws every one;
/// a bracket whose read failed, or that was opened since the last tick (by a new build of the
/// display, say), is redrawn at the next tick, changed or not. A 64 window gives way
/// to a 32 window that shows its field from the second round once a winner of the round of 16 is
/// known, or at the first tick after the operator asked for it. While the draw table is missing,
/// every knockout window's lamp turns red; while the share has not yet answered, nothing changes
/// until it has.
class KoFeldRefresh {
public:
    explicit KoFeldRefresh(display::Hall& hall) : m_hall(hall) {}

    void ko_feld_refresh();

private:
    void waitFor(const QString& path);

    display::Hall& m_hall;
    /// The draw table as the last refresh found it.
    std::optional<exchange::Stamp> m_ftime_zeit;
    /// The brackets that the last refresh found open, the windows that replaced some included.
    QList<QPointer<KoFeld>> m_walked;
    /// What waits for the share on the refresh's behalf, and goes with it.
    QObject m_waiting;
};

/// Closes a 64 window and opens in its place, under its name, in its row and at its position, the 32
/// window that shows its field from the second round, and has that draw.
KoFeld* replaceBySecondRound(display::Hall& hall, KoFeld& window);

} // namespace brackets

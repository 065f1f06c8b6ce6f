#pragma once

// How the picker and the display build open a Swiss-system window.

#include "swiss/form_bilanz1.h"
#include "swiss/form_ch_spiele2.h"
#include "swiss/swiss_entry.h"

namespace swiss {

struct SwissOpening {
    SwissEntry entry;
    /// The "1 od. 2-reihig" switch: standings in one grid and games one round under the other, or
    /// two grids side by side.
    bool oneColumn = true;
    /// The number that the opener then puts at the end of the window's name.
    int windowNumber = 0;
    /// Of a games list; standings have their own.
    std::chrono::seconds gamesPeriod{8};
    Byes byes = Byes::Hidden;
};

/// Opens the window among the hall's displays and fills it, which gives it its size and starts its
/// timer. The opener then names it "FORM__CH_TURNIER_" and the number, and places it. Null when a
/// standings window has closed itself: its class has neither a participant table nor participants.
display::DisplayWindow* openSwissView(display::Hall& hall, const SwissOpening& opening);

} // namespace swiss

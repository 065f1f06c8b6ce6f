#pragma once

// The display windows of knockout and Swiss rows, opened for the build. Each answers the window,
// with what its kind needs set and drawn, but not yet named or placed; nothing when the window
// would not start. The build names, tags and stacks it.

#include "arranger/rows.h"
#include "display/hall.h"

namespace arranger {

/// The KO program's table occupation in one to three columns. It keeps the name that it opens
/// with, times itself and never scrolls.
display::DisplayWindow* openTableOccupation(display::Hall& hall, int columns);

/// A bracket of 8 to 64, drawn at once; the control window's knockout refresh redraws it.
display::DisplayWindow* openBracket(display::Hall& hall, const Item& entry, bool smallFont);

/// A final round of the RLT program on the side, half and discipline that its entry names,
/// polling every refresh period times its kind's factor.
display::DisplayWindow* openFinalRound(display::Hall& hall, const Item& entry);

/// Swiss standings or games of one age class. The windows number their files and time themselves
/// by the number that their name will end in.
display::DisplayWindow* openSwissWindow(display::Hall& hall, const Item& entry, bool oneColumn, int number,
                                        bool freilos);

} // namespace arranger

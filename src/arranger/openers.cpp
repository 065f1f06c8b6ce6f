#include "arranger/openers.h"

namespace arranger {

// The window kinds of the knockout program, the final rounds and the Swiss system join here.

display::DisplayWindow* openTableOccupation(display::Hall&, int)
{
    return nullptr;
}

display::DisplayWindow* openBracket(display::Hall&, const Item&, bool)
{
    return nullptr;
}

display::DisplayWindow* openFinalRound(display::Hall&, const Item&)
{
    return nullptr;
}

display::DisplayWindow* openSwissWindow(display::Hall&, const Item&, bool, int, bool)
{
    return nullptr;
}

} // namespace arranger

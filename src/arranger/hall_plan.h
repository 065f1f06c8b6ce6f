#pragma once

#include "arranger/scroll_plan.h"

namespace arranger {

/// What the control window keeps for the display rows besides the shared state: how they scroll,
/// and the monitor settings that last for the program run but are not stored.
struct HallPlan {
    ScrollPlan scroll;
    int monitor2_rechts = 0;
    int vertical_15plus = 0;
    bool win10 = true;
};

} // namespace arranger

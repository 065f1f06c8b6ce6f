#pragma once

// One click of the arranger turns the eight rows into display windows: each row a stack from the
// top of its monitor down, brackets and final rounds (or Swiss windows) above its group tables.

#include "arranger/monitors.h"
#include "arranger/rows.h"
#include "arranger/scroll_plan.h"
#include "display/hall.h"

namespace arranger {

/// Opens, names, tags and places the windows of every row, and marks in the plan the rows that
/// are taller than their monitor. Opens nothing when no exchange folder is set.
void anzeige_neu(display::Hall& hall, const Arrangement& arrangement, const Monitors& monitors,
                 ScrollPlan& plan);

} // namespace arranger

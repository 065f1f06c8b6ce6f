#pragma once

// One click of the arranger turns the eight rows into display windows: each row a stack from the
// top of its monitor down, brackets and final rounds (or Swiss windows) above its group tables.

#include "arranger/monitors.h"
#include "arranger/rows.h"
#include "arranger/scroll_plan.h"
#include "display/hall.h"

namespace arranger {

/// Opens, names, tags and places the windows of every row, and marks in the plan the rows that
/// are taller than their monitor. Opens nothing when no exchange folder is set. While a table that
/// a window reads at its opening is still on its way from the share, the build waits for it and
/// opens all its windows when everything has come; `plan` must outlive that wait.
void anzeige_neu(display::Hall& hall, const Arrangement& arrangement, const Monitors& monitors,
                 ScrollPlan& plan);

/// Drops a build that still waits: the display has been cleared meanwhile.
void stopBuilding(display::Hall& hall);

} // namespace arranger

#pragma once

// How wide and how tall each display row will be, from fixed sizes per window kind, before any
// window is opened. The build later stacks the real windows; this only warns the operator.

#include "arranger/monitors.h"
#include "arranger/rows.h"

namespace arranger {

struct RowSize {
    int width = 0;
    int height = 0;
    bool tooTall = false; ///< the row will scroll
};

struct Prediction {
    std::array<RowSize, rowCount> rows{};
    int sum1 = 0;
    int sum2 = 0;
    bool tooWide1 = false;
    bool tooWide2 = false;
};

Prediction predict(const Arrangement& arrangement, const Monitors& monitors);

/// The size of one knockout or Swiss window, by its kind code and the row's font or column box.
/// Nothing for a code that the display does not know.
QSize entrySize(const Arrangement& arrangement, const Item& entry, bool smallOrOneColumn);

/// The players of the age class that a Swiss entry names, as its source lists give them; 0 when
/// they no longer list it.
int ch_zusatz_ber(const Arrangement& arrangement, const QString& entryText);

} // namespace arranger

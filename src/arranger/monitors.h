#pragma once

// The laptop's own screen (monitor 1) and a second monitor or television (monitor 2), as the
// arranger predicts and the build stacks the rows on them.

#include <QSize>
#include <QString>

#include <optional>

namespace arranger {

struct Monitors {
    /// Where monitor 2 begins, and what the rows of monitor 1 may fill.
    int width1 = 0;
    int height1 = 0;
    /// What decides the spacings of a Full HD monitor 1: the width that the operator chose for the
    /// run, which a new opening of the arranger does not measure again; `width1` when none is given.
    std::optional<int> chosenWidth1;
    /// Unknown until the operator picks a resolution: then nothing on it ever scrolls.
    int width2 = 1280;
    int height2 = 10000;
    /// The first row on monitor 2; none when there is no second monitor.
    std::optional<int> firstRow2;
    /// Moves the rows of monitor 2 to the right; minus `width1` shows them on monitor 1.
    int monitor2_rechts = 0;
    /// After every group table but the last of a monitor-2 row: 0 or 15.
    int vertical_15plus = 0;
    /// The narrower spacings that Windows 10 frames need.
    bool win10 = true;

    bool onMonitor2(int row) const { return firstRow2 && row >= *firstRow2; }
    int widthOf(int row) const { return onMonitor2(row) ? width2 : chosenWidth1.value_or(width1); }
    int heightOf(int row) const { return onMonitor2(row) ? height2 : height1; }
};

/// "Reihe_1" to "Reihe_8" name rows 0 to 7; "   ----" and anything else no row.
std::optional<int> rowOfTag(const QString& tag);
/// "Reihe_1" for row 0: the tag of a row's windows, and how the first monitor-2 row is stored.
QString tagOfRow(int row);

/// Monitor 2's width and height from "1920x1080"; 1280 by 10000 for anything else.
QSize monitor2Size(const QString& resolution);

} // namespace arranger

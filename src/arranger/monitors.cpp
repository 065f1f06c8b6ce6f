/*
 * Converts between row numbers and their stored tags, and turns a resolution text into a size.
 */
#include "arranger/monitors.h"

#include "arranger/rows.h"
#include "display/shared_state.h"

#include <QSize>

namespace arranger {

std::optional<int> rowOfTag(const QString& tag)
{
    if (!tag.startsWith("Reihe_") || tag.size() != 7)
        return std::nullopt;
    // A character that is no digit gives -1, so row -2, which the range check rejects like
    // "Reihe_0".
    const int row = tag.back().digitValue() - 1;
    return row >= 0 && row < rowCount ? std::optional(row) : std::nullopt;
}

QString tagOfRow(int row)
{
    return "Reihe_" + QString::number(row + 1);
}

QSize monitor2Size(const QString& resolution)
{
    return display::parseResolution(resolution).value_or(QSize(1280, 10000));
}

} // namespace arranger

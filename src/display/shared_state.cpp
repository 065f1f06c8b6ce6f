/*
 * Converts plain numbers and text into group sizes and resolutions.
 */
#include "display/shared_state.h"

#include <QStringList>

namespace display {

GroupSize groupSizeFromIndex(int index)
{
    return index >= int(GroupSize::S) && index <= int(GroupSize::Size3) ? GroupSize(index) : GroupSize::Size3;
}

QStringList groupSizeNames()
{
    return {"S", "0", "1", "2", "3"};
}

std::optional<QSize> parseResolution(const QString& text)
{
    const qsizetype separator = text.indexOf('x');
    // Without an x indexOf() gives -1, so this test covers that as well as a width of fewer than
    // two characters.
    if (separator < 2)
        return std::nullopt;
    return QSize(text.left(separator).toInt(), text.mid(separator + 1).toInt());
}

} // namespace display

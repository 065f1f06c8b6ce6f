/*
 * Looks up a board's texts by name, front to back, so the first of several equal names is found.
 */
#include "display/board.h"

#include <algorithm>

namespace display {

const Text* Board::find(const QString& name) const
{
    const auto found = std::ranges::find(texts, name, &Text::name);
    return found == texts.end() ? nullptr : &*found;
}

QString Board::text(const QString& name) const
{
    const Text* found = find(name);
    return found ? found->text : QString();
}

} // namespace display

#pragma once

// A text that is too long for its box is first narrowed a little, then ends in "…".

#include "display/board.h"

#include <QStaticText>

namespace display {

struct FittedText {
    QFont font;
    QStaticText glyphs;
    QRectF place; ///< of the line of text, on the board
};

FittedText fit(const Text& text);

} // namespace display

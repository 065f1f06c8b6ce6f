#pragma once

// The picture of a final round: every block in an area of its own, its slots as boxes joined by
// connectors, each result under its winner, and the captions beside the slots they name.

#include "display/board.h"
#include "finals/slot_drawing.h"

namespace finals {

/// What the window adds: its heading, the labels of the shown side and the like.
struct BoardExtras {
    std::vector<display::Panel> panels;
    std::vector<display::Text> texts;
    /// Captions drawn on a coloured band, by name.
    std::map<QString, QColor> captionGrounds;
};

display::Board finalBoard(FinalKind kind, const std::vector<Caption>& captions, const FinalPicture& picture,
                          const BoardExtras& extras);

} // namespace finals

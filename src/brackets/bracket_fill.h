#pragma once

// How the records of a discipline fill a bracket's labels. Record m of a discipline of D slots holds
// the entry of slot m (label F(2m − 1)) and the winner of the match of record m (label F(2m)); see
// exchange/draw_table.h. The 8 window, and the 32 window that takes over a field of 64, show the tree
// one round later: label F`m` then shows the winner of record m.

#include "brackets/bracket_face.h"
#include "display/shared_state.h"
#include "exchange/draw_table.h"

namespace brackets {

enum class View {
    FirstRound,
    SecondRound, ///< the 32 window's view of a field of 64
};

struct FillOptions {
    display::TableHints hints = display::TableHints::Shown;
    /// Of the layout; a name that showed a table in other text returns to it.
    int namePoints = 9;
    View view = View::FirstRound;
};

/// Empties the title and the names and results that a window clears.
void feld_leeren(const BracketKind& kind, BracketFace& face);

/// Shows the discipline's records in the labels of the window's view, and the third-place box.
/// Answers whether a winner from the round of 16 on is known, which the 64 window cannot show.
bool fillBracket(const BracketKind& kind, const exchange::Draw& draw, const FillOptions& options,
                 BracketFace& face);

} // namespace brackets

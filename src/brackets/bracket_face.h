#pragma once

// What a bracket shows, label by label. A redraw writes only the labels of its view; the others keep
// what they showed, as the window's labels do.

#include "brackets/bracket_kinds.h"
#include "desktop/theme.h"

#include <vector>

namespace brackets {

struct Shown {
    QString text;
    QColor color = desktop::theme::text;
    int points = 0;
};

/// `Cont_Platz3`: the match for third place between the two losers of the semi-finals.
struct ThirdPlaceFace {
    bool shown = false;
    Shown first;    ///< F65
    Shown winner;   ///< F66: the third-placed, or the table while the match is running
    Shown second;   ///< F67
    QString result; ///< E66
};

struct BracketFace {
    BracketFace(const BracketKind& kind, int namePoints);

    QString disz_txt;
    /// F1 to F(2N − 1), by their number; 0 is unused.
    std::vector<Shown> names;
    /// E`k`, by the number of the label whose match they end.
    std::vector<QString> results;
    /// SNr1 to SNrN, which number the first column until the second-round view shows seeds.
    std::vector<QString> seeds;
    ThirdPlaceFace platz3;
    /// The 32 window's headings once it shows a 64 field from its second round.
    bool secondRoundCaptions = false;
};

} // namespace brackets

#pragma once

// The four bracket windows, named after the entries in their first column. They differ only in what
// this table says; their trees follow from the slot numbers (bracket_geometry.h).

#include <QSize>
#include <QStringList>

#include <chrono>

namespace brackets {

/// The two layouts of every bracket: 9-point text ("kleinere Schrift", the default) or 11-point.
enum class BracketFont { Small, Large };

struct Caption {
    QString name;
    QString text;
};

struct BracketKind {
    /// Entries in the first column: 8, 16, 32 or 64.
    int ausschn;
    QSize smallSize;
    QSize largeSize;
    /// Of the columns from the left, the winner's included; the 64 window's stand over each half.
    std::vector<Caption> captions;
    /// The 32 window shows a 64 field from its second round under these.
    std::vector<Caption> secondRoundCaptions;
    /// Two half brackets side by side, each from the first round to the round of 16.
    bool halves = false;
    bool thirdPlaceBox = true;
    /// The third-place box stands in this many columns at the right, below the final.
    int thirdPlaceColumns = 1;
    std::chrono::milliseconds missingMessageTime;
    /// Shown behind the code of a discipline that the draw table does not hold.
    QString missingSuffix;
    /// A right click on the results shows a note.
    bool notesOnRightClick = false;
    /// The winner's yellow is set before a table call can take his label, and so gives way to it.
    /// The view from the second round sets it after the call.
    bool winnerBeforeCall = true;
    /// The view from the second round shows the seeds of the players instead of the line numbers.
    bool showsSeeds = false;

    QSize size(BracketFont font) const { return font == BracketFont::Small ? smallSize : largeSize; }
    /// Shown columns of a half: the levels 0 to log2 of its entries.
    int columns() const;
    /// The entries of one tree: all of them, or those of a half.
    int leaves() const { return halves ? ausschn / 2 : ausschn; }
    /// The highest label number, F1 to F(2N − 1).
    int lastLabel() const { return 2 * ausschn - 1; }
    /// Whether label F`k` exists: the 64 window has none above its quarter-finals.
    bool hasLabel(int k) const;
    bool hasResult(int k) const;
};

/// Null for a size that has no bracket window.
const BracketKind* bracketKind(int ausschn);

} // namespace brackets

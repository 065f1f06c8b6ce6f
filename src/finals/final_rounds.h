#pragma once

// The six final-round windows as data. Each kind is a set of blocks, the trees in which the players
// of a part or of a placement match meet, with the captions that stand beside their slots. Where a
// slot stands follows from its number (see bracket_geometry.h); only each block's corner is chosen.
// Its frame says what stands around the bracket, so that the one window serves all six kinds.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>

#include <array>
#include <chrono>
#include <optional>
#include <vector>

namespace finals {

/// The codes that the display rows store.
enum class FinalKind {
    Top48 = 970,
    Top24A = 962,
    Top24B = 632,
    Rounds16 = 633, ///< main and consolation round of 16, one at a time
    Rounds8 = 514,  ///< main and consolation round of 8 and 8, side by side
    Combined8 = 515 ///< places 1 to 8 of both rounds of 16; no list offers it
};

/// The first letter of a slot's label.
enum class Part : char { A = 'R', B = 'S', C = 'F', Places = 'P' };

/// One tree of slots, `first` to `last`, stored as consecutive records. A drop-in slot takes a loser
/// of another part; the matches that would lead to it, and their slots, do not exist.
struct Block {
    QString container; ///< the part of the window that holds its labels; empty for the window itself
    Part part;
    int first = 0;
    int last = 0;
    std::vector<int> dropIns;
    QPoint corner;
    /// Room left of the first column, for the captions of the slots that stand there.
    int captionWidth = 0;
    /// The name of the heading written over the block; none when empty.
    QString titleName;

    int root() const { return (first + last) / 2; }
};

/// Where a caption stands.
enum class Beside {
    LeftOfSlot, ///< group places, starting places, pairings
    AboveSlot,  ///< the places that a match decides
    BelowSlot,  ///< under the result, a short form of the places
    OverBlock,  ///< part headings
};

struct Caption {
    QString name;
    QString text;
    /// The qualified label of the slot, or for `OverBlock` that of the block's first slot.
    QString slot;
    Beside beside = Beside::LeftOfSlot;
    /// Over a block: how far right of the block's corner.
    int shift = 0;
};

/// Which records one view of a window shows.
struct View {
    bool secondSide = false; ///< women, or the consolation round
    bool lowerHalf = false;  ///< Top 48 only: places 25 to 48
};

struct Geometry {
    int nameWidth = 92;
    int columnStep = 102; ///< from one round's names to the next
    int rowPitch = 19;    ///< from one starting slot to the next
    int namePoints = 8;
};

/// The picture beside the side switch.
enum class SidePicture { ManAndWoman, GladAndSad };

/// The option group of the Top 48's halves. The Top 24 windows carry it too, out of sight.
enum class Halves { None, Hidden, Shown };

/// A label that names the side shown on a coloured box.
struct SideBox {
    QString name;
    QRect box;
};

/// What a window shows around its bracket, and how it names and switches the side it shows.
struct Frame {
    QString closeGroup;  ///< the area that holds the close button
    QString closeButton; ///< "BEENDEN"
    QString lamp;
    /// A second lamp that nothing lights; none when empty.
    QString unusedLamp;
    /// None when empty.
    QString headingName;
    /// Stands until a draw finds the discipline's title.
    QString heading;
    /// A discipline's title, in smaller letters; it ends before the name of the side or the lamp.
    bool longHeading = false;
    /// The left edge of the switch between men and women, or the main and the consolation round.
    /// None where both rounds stand side by side.
    std::optional<int> switchesLeft;
    SidePicture picture = SidePicture::ManAndWoman;
    Halves halves = Halves::None;
    std::array<QString, 2> sideNames = {"männlich", "weiblich"};
    /// The heading and the name of the side take the colours of the side shown.
    bool headingFollowsSide = false;
    /// The name of the side, in its colour, left of the switch; none when empty.
    QString sideLabel;
    std::vector<SideBox> sideBoxes;
    /// Captions whose band takes the colour of the side shown.
    QStringList sideCaptions;
    /// A draw blanks the results before it looks for the table, so that they go with it.
    bool blanksResultsFirst = false;
    /// What the results show until the first draw that finds the table.
    QString resultsBeforeDrawing;
    /// The discipline shown before an opener chooses one.
    int firstDiscipline = 0;
    /// The operator may draw the window out this wide.
    std::optional<int> widest;
    /// Places 1 to 24 with their players, from a copy of the player table.
    bool placeList = false;
};

struct FinalRound {
    FinalKind kind;
    QString table;
    QSize size;
    QString caption;
    /// The poll period is the refresh period times this, in milliseconds.
    int pollFactor;
    Geometry geometry;
    std::vector<Block> blocks;
    /// The placement results that stand on the window itself and not in "Cont_P". Empty when the
    /// window has no "Cont_P": then all of them do.
    std::vector<int> placeResultsOnWindow;
    bool hasPlaceContainer = false;
    Frame frame;
};

const FinalRound& finalRound(FinalKind kind);

/// The captions of a view; only the Top 48 has captions that follow the half.
std::vector<Caption> captionsOf(FinalKind kind, const View& view);

/// "Cont_Haupt.R1" for the label R1 in the container Cont_Haupt, "R1" on the window.
QString qualified(const QString& container, const QString& label);

/// The label that shows the result of the match whose winner stands in `slot` ("R2", "P28").
QString resultLabel(const FinalRound& round, const QString& container, const QString& slot);

} // namespace finals

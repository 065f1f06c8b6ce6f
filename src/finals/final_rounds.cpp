/*
 * Describes six kinds of knockout round: where their blocks stand, which slots are filled from
 * outside the block, and the captions they carry. finalRound() builds all descriptions on first
 * use and keeps them, while captionsOf() makes a new list on each call. The builders position
 * blocks by stacking them, with shapeOf() telling how much room each takes. Captions are tied to
 * blocks by slot labels alone, so whoever changes a block's range or drop-ins must check the
 * captions as well. resultLabel() and qualified() form the labels under which results and slots
 * are looked up.
 */
#include "finals/final_rounds.h"

#include "exchange/slot_table.h"
#include "finals/bracket_geometry.h"

#include <algorithm>

namespace finals {
namespace {

constexpr int margin = 8;
/// Below the buttons and the heading.
constexpr int bracketsTop = 50;
// Room for a short caption such as "A1" left of the first column; the board takes 4 of it as a
// gap.
constexpr int groupPlaceWidth = 22;
// Wider, for a first column whose captions are pairings such as "A1-B4".
constexpr int pairingWidth = 40;

// Leaves the corner at its default; stackDown() sets it later. A titleName that isn't empty
// reserves the title's height in the shape, but the title's text comes from an OverBlock caption.
Block block(Part part, int first, int last, std::vector<int> dropIns = {}, int captionWidth = 0,
            const QString& titleName = {}, const QString& container = {})
{
    return {container, part, first, last, std::move(dropIns), {}, captionWidth, titleName};
}

/// Puts the blocks one under the other, from `corner` on; answers where the next would go.
int stackDown(std::vector<Block>& blocks, QPoint corner, int gap, const Geometry& geometry)
{
    for (Block& each : blocks) {
        // The corner has to be set before the shape is asked for, since the area is counted from
        // it.
        each.corner = corner;
        // With a pitch of 23 an untitled block 1 to 3 at y 100 ends at 143, so a gap of 16 puts
        // the next one at 160. Captions and the board's border of 4 aren't in the area and use up
        // part of the gap.
        corner.ry() = shapeOf(each, geometry).area.bottom() + 1 + gap;
    }
    // Includes the gap after the last block, so the answer can serve directly as the next top.
    return corner.y();
}

int widthOf(const Block& block, const Geometry& geometry)
{
    // Measured from the block's own corner, caption column included, so it is the same wherever
    // the block stands.
    return shapeOf(block, geometry).area.right() + 1 - block.corner.x();
}

void append(std::vector<Block>& to, const std::vector<Block>& blocks)
{
    // Copies the blocks with their corners, so they must have been stacked before.
    to.insert(to.end(), blocks.begin(), blocks.end());
}

// Three brackets stand on the left, one under the other, and the matches for single places in a
// column to their right. The window shows one half of the field at a time, in the same slots;
// top48Captions() makes the difference.
FinalRound top48()
{
    FinalRound round{FinalKind::Top48, exchange::top48File, {970, 840}, "Spezielles TOP 48  KO-System", 1000};
    round.geometry = {.nameWidth = 92, .columnStep = 102, .rowPitch = 19, .namePoints = 8};
    // The results of these place slots are labelled directly on the window, those of the others
    // inside "Cont_P"; resultLabel() reads both fields.
    round.placeResultsOnWindow = {2, 6, 10};
    round.hasPlaceContainer = true;
    round.frame = {.closeGroup = "Cmd_Hpt_Group",
                   .closeButton = "Cmd_Beenden",
                   .lamp = "Shape_Led",
                   .headingName = "Ueberschrift",
                   .heading = " TOP 48   ",
                   .switchesLeft = 388,
                   .halves = Halves::Shown,
                   .sideBoxes = {{"Lbl_m_w", {292, 8, 88, 26}}, {"Lbl_m_w2", {866, 810, 92, 22}}},
                   .blanksResultsFirst = true};

    // The drop-ins need not be of one round: in C the slots 6 and 26 come in at the second column,
    // 12 and 20 at the third. Each of them cuts off the cells below it, which leaves C with 16
    // rows instead of 32.
    std::vector<Block> parts = {
        block(Part::A, 1, 15, {}, groupPlaceWidth, "N___1"),
        block(Part::B, 1, 31, {6, 10, 22, 26}, groupPlaceWidth, "N___2"),
        block(Part::C, 1, 63, {6, 12, 20, 26, 38, 44, 52, 58}, groupPlaceWidth, "N___3"),
    };
    // A gap of 10 less the border of 4 from each neighbour leaves 2 between the panels.
    stackDown(parts, {margin, bracketsTop}, 10, round.geometry);
    // In the order of the places that they decide.
    std::vector<Block> places = {
        block(Part::Places, 1, 3),   block(Part::Places, 5, 7),   block(Part::Places, 9, 11),
        block(Part::Places, 25, 31), block(Part::Places, 13, 15), block(Part::Places, 33, 39),
        block(Part::Places, 17, 19), block(Part::Places, 41, 47), block(Part::Places, 21, 23),
    };
    // C has the most columns and so sets the left edge: it is 22 + 5 * 102 + 92 = 624 wide, which
    // puts the places at 648.
    const int placesLeft = margin + widthOf(parts.back(), round.geometry) + 16;
    stackDown(places, {placesLeft, bracketsTop + 4}, 22, round.geometry);
    append(round.blocks, parts);
    append(round.blocks, places);
    return round;
}

// The same layout as the Top 48, with the place matches in two columns: the brackets of four
// beside the main ones, the single pairs beside those.
FinalRound top24A()
{
    FinalRound round{FinalKind::Top24A,
                     exchange::top24aFile,
                     {962, 890},
                     "Spezielles TOP 24  KO-System  Variante A",
                     1010};
    round.geometry = {.nameWidth = 84, .columnStep = 92, .rowPitch = 19, .namePoints = 8};
    round.placeResultsOnWindow = {2, 6, 10};
    round.hasPlaceContainer = true;
    round.frame = {.closeGroup = "Cmd_Hpt_Group",
                   .closeButton = "Cmd_Beenden",
                   .lamp = "Shape_Led",
                   .headingName = "Ueberschrift",
                   .heading = " TOP 24  ",
                   .switchesLeft = 240,
                   .halves = Halves::Hidden,
                   .sideBoxes = {{"Lbl_m_w", {144, 8, 88, 26}}},
                   .blanksResultsFirst = true,
                   .widest = 970,
                   .placeList = true};

    std::vector<Block> parts = {
        block(Part::A, 1, 15, {}, groupPlaceWidth, "N___1"),
        block(Part::B, 1, 31, {6, 10, 22, 26}, groupPlaceWidth, "N___2"),
        block(Part::C, 1, 31, {6, 10, 22, 26}, groupPlaceWidth, "N___3"),
    };
    stackDown(parts, {margin, bracketsTop}, 12, round.geometry);
    std::vector<Block> fours = {block(Part::Places, 25, 31), block(Part::Places, 33, 39),
                                block(Part::Places, 41, 47)};
    std::vector<Block> pairs = {block(Part::Places, 1, 3),   block(Part::Places, 5, 7),
                                block(Part::Places, 13, 15), block(Part::Places, 9, 11),
                                block(Part::Places, 17, 19), block(Part::Places, 21, 23)};
    // B stands for C as well, as both have the same cells and so the same width: 22 + 4 * 92 + 84
    // = 474, which gives 498.
    const int foursLeft = margin + widthOf(parts[1], round.geometry) + 16;
    stackDown(fours, {foursLeft, bracketsTop + 4}, 16, round.geometry);
    // Any of the fours would do for the width, since all have three columns: 2 * 92 + 84 = 268, so
    // the pairs start at 780.
    stackDown(pairs, {foursLeft + widthOf(fours[0], round.geometry) + 14, bracketsTop + 4}, 12,
              round.geometry);
    append(round.blocks, parts);
    append(round.blocks, fours);
    append(round.blocks, pairs);
    return round;
}

/// The Top 24 B and a round of 16 share one bracket: places 1 to 8 above, 9 to 16 below, each
/// knockout with its placement matches under it.
std::vector<Block> roundOf16(const Geometry& geometry, const QString& upperTitle, const QString& lowerTitle)
{
    constexpr int gap = 18;
    // Under a pair's last result there may stand a short form of its places.
    constexpr int pairGap = 30;
    // These are all the slots of the second column. As none of the odd cells is left, the lower
    // bracket has 8 rows and starts with S2, not S1.
    const std::vector<int> losersOfTheOpening = {2, 6, 10, 14, 18, 22, 26, 30};
    const std::array<Block, 2> knockouts = {
        block(Part::A, 1, 31, {}, groupPlaceWidth, upperTitle),
        block(Part::B, 1, 31, losersOfTheOpening, pairingWidth, lowerTitle)};
    // For each knockout the first and last cell of its bracket of four, then the first cells of
    // its two pairs; a pair always spans three numbers, as 9 to 11.
    const std::array<std::array<int, 4>, 2> placeBlocks = {{{25, 31, 1, 9}, {33, 39, 5, 13}}};
    std::vector<Block> blocks;
    int top = bracketsTop;
    for (size_t i = 0; i < knockouts.size(); ++i) {
        // A vector of one, because stackDown() writes the corner into the blocks that it is given
        // and the originals are const.
        std::vector<Block> knockout = {knockouts[i]};
        const int next = stackDown(knockout, {margin, top}, gap, geometry);
        const auto [fourFirst, fourLast, pairFirst, otherPairFirst] = placeBlocks[i];
        std::vector<Block> four = {block(Part::Places, fourFirst, fourLast)};
        // Set in by the width of the group places, so that it lines up with the names of the upper
        // knockout.
        const int belowFour = stackDown(four, {margin + groupPlaceWidth, next}, gap, geometry);
        std::vector<Block> pairs = {block(Part::Places, pairFirst, pairFirst + 2),
                                    block(Part::Places, otherPairFirst, otherPairFirst + 2)};
        const int pairsLeft = margin + groupPlaceWidth + widthOf(four[0], geometry) + 24;
        // The four and the pairs stand side by side, so the next knockout begins below whichever
        // reaches further down.
        top = std::max(belowFour, stackDown(pairs, {pairsLeft, next}, pairGap, geometry));
        append(blocks, knockout);
        append(blocks, four);
        append(blocks, pairs);
    }
    return blocks;
}

FinalRound top24B()
{
    FinalRound round{
        FinalKind::Top24B, exchange::top24bFile, {632, 900}, "Spezielles TOP 24  KO-System", 1010};
    round.geometry = {.nameWidth = 106, .columnStep = 114, .rowPitch = 21, .namePoints = 9};
    // The titles given here are the names of the OverBlock captions in top24BCaptions().
    round.blocks = roundOf16(round.geometry, "Label1", "Label2");
    round.frame = {.closeGroup = "Cont_Beenden",
                   .closeButton = "Command2",
                   .lamp = "Shape_Led",
                   .headingName = "Ueberschrift",
                   .heading = " TOP 24",
                   .switchesLeft = 250,
                   .halves = Halves::Hidden,
                   .headingFollowsSide = true,
                   .sideLabel = "Lbl_Maenl_weibl"};
    return round;
}

FinalRound rounds16()
{
    FinalRound round{
        FinalKind::Rounds16, exchange::hauptTrost16File, {633, 850}, "KO-Haupt -/Trostrunde", 1020};
    round.geometry = {.nameWidth = 106, .columnStep = 114, .rowPitch = 19, .namePoints = 9};
    // The same blocks as in the Top 24 B; a pitch of 19 instead of 21 makes them lower. Both
    // titles return in sideCaptions and in rounds16Captions(), so a new name has to go into all
    // three.
    round.blocks = roundOf16(round.geometry, "Lbl_Platz_1_8", "Lbl_Platz_9_16");
    round.frame = {.closeGroup = "Cont_Beenden",
                   .closeButton = "Command2",
                   .lamp = "Shape_Led",
                   .headingName = "Ueberschrift",
                   .heading = "-- leer --",
                   .longHeading = true,
                   .switchesLeft = 389,
                   .picture = SidePicture::GladAndSad,
                   .sideNames = {"Haupt-Runde", "Trost-Runde"},
                   .headingFollowsSide = true,
                   .sideLabel = "Lbl_Maenl_weibl",
                   .sideCaptions = {"Lbl_Platz_1_8", "Lbl_Platz_9_16"}};
    return round;
}

/// Two brackets of 8 one under the other: the knockout, and under it its placement matches.
std::vector<Block> twoRoundsOf8(const Geometry& geometry, const std::vector<Block>& knockouts,
                                const std::vector<std::vector<Block>>& placeBlocks)
{
    std::vector<Block> blocks;
    int top = bracketsTop;
    for (size_t i = 0; i < knockouts.size(); ++i) {
        std::vector<Block> knockout = {knockouts[i]};
        const int next = stackDown(knockout, {margin, top}, 14, geometry);
        // The first entry of each list is the bracket of four and the rest are pairs, so no list
        // may be empty and there must be one for each knockout.
        std::vector<Block> four = {placeBlocks[i].front()};
        const int belowFour = stackDown(four, {margin, next}, 14, geometry);
        std::vector<Block> pairs(placeBlocks[i].begin() + 1, placeBlocks[i].end());
        const int belowPairs =
            stackDown(pairs, {margin + widthOf(four[0], geometry) + 16, next}, 16, geometry);
        // Adds 14 to the gap that both columns already include, to set the second bracket apart.
        top = std::max(belowFour, belowPairs) + 14;
        append(blocks, knockout);
        append(blocks, four);
        append(blocks, pairs);
    }
    return blocks;
}

// Two complete brackets of 8 with the same slot numbers. The container keeps them apart: without
// it, both would have an R1 and the board's index would hold just one of them.
FinalRound rounds8()
{
    FinalRound round{
        FinalKind::Rounds8, exchange::hauptTrost8File, {514, 770}, "KO-Haupt -/Trostrunde", 1040};
    round.geometry = {.nameWidth = 88, .columnStep = 96, .rowPitch = 23, .namePoints = 9};
    round.frame = {.closeGroup = "Cont_Beenden",
                   .closeButton = "Cmd_Beenden",
                   .lamp = "Shape_LED",
                   .headingName = "Lbl_Ueberschrift",
                   .heading = "-",
                   .longHeading = true,
                   .resultsBeforeDrawing = "ohne",
                   .firstDiscipline = 1};
    std::vector<Block> knockouts;
    std::vector<std::vector<Block>> places;
    // The order counts twice: the first bracket stands on top, and the two vectors are matched by
    // position.
    for (const auto& [container, title] : {std::pair("Cont_Haupt", "Label3"), {"Cont_Trost", "Label2"}}) {
        knockouts.push_back(block(Part::A, 1, 15, {}, groupPlaceWidth, title, container));
        places.push_back({block(Part::Places, 9, 15, {}, 0, {}, container),
                          block(Part::Places, 1, 3, {}, 0, {}, container),
                          block(Part::Places, 5, 7, {}, 0, {}, container)});
    }
    round.blocks = twoRoundsOf8(round.geometry, knockouts, places);
    return round;
}

// Shows the brackets from the round of eight on, but with the numbers of a round of 16 and the
// same exchange file as rounds16(). That is why the blocks run from 1 to 31 although they have 8
// rows.
FinalRound combined8()
{
    FinalRound round{
        FinalKind::Combined8, exchange::hauptTrost16File, {515, 795}, "KO-Haupt -/Trostrunde", 1030};
    round.geometry = {.nameWidth = 88, .columnStep = 96, .rowPitch = 23, .namePoints = 9};
    round.frame = {.closeGroup = "Cont_Beenden",
                   .closeButton = "Cmd_Beenden",
                   .lamp = "Shape_LED",
                   .unusedLamp = "Shape_LED2"};
    // With all second-column slots dropped in, no odd cell is left; the first slot is R2, which
    // the captions must name.
    const std::vector<int> winnersOfTheOpening = {2, 6, 10, 14, 18, 22, 26, 30};
    std::vector<Block> knockouts;
    std::vector<std::vector<Block>> places;
    // The main bracket has no container, so its labels are plain, as "R16" beside
    // "Cont_Trost.R16".
    for (const auto& [container, title] : {std::pair("", "Label49"), {"Cont_Trost", "Label48"}}) {
        knockouts.push_back(block(Part::A, 1, 31, winnersOfTheOpening, groupPlaceWidth, title, container));
        places.push_back({block(Part::Places, 25, 31, {}, 0, {}, container),
                          block(Part::Places, 1, 3, {}, 0, {}, container),
                          block(Part::Places, 9, 11, {}, 0, {}, container)});
    }
    round.blocks = twoRoundsOf8(round.geometry, knockouts, places);
    return round;
}

QString placesText(int first)
{
    // For 3 this gives "Platz   3 + 4", with three spaces. Captions that have two spaces are
    // written out where they are used.
    return QString("Platz   %1 + %2").arg(first).arg(first + 1);
}

void addAll(std::vector<Caption>& captions, const QStringList& names, const QStringList& texts,
            const QStringList& labels, Beside beside = Beside::LeftOfSlot)
{
    // The three lists run in parallel and the names set the length; a shorter list of texts or
    // labels would be read past its end.
    for (qsizetype i = 0; i < names.size(); ++i)
        captions.push_back({names[i], texts[i], labels[i], beside});
}

QStringList numbered(const QString& prefix, int from, int to)
{
    // Both ends are included: "N1" from 1 to 8 gives N11 to N18, and `from` above `to` gives an
    // empty list.
    QStringList names;
    for (int i = from; i <= to; ++i)
        names << prefix + QString::number(i);
    return names;
}

// Builds the labels in the form that the shapes use, as "Cont_Trost.R2"; the order given is the
// order in which addAll() pairs them with names.
QStringList slotsOf(const QString& container, QChar part, std::initializer_list<int> numbers)
{
    QStringList labels;
    for (int number : numbers)
        labels << qualified(container, part + QString::number(number));
    return labels;
}

std::vector<Caption> top48Captions(bool lowerHalf)
{
    // The lower half has the same slots with other texts: group places move by 3, so A1 becomes
    // A4, and final places by 24, so 1 + 2 becomes 25 + 26.
    const int d = lowerHalf ? 3 : 0;
    const int p = lowerHalf ? 24 : 0;
    const QStringList groups = {"A", "H", "E", "D", "C", "F", "G", "B"};
    std::vector<Caption> captions;
    const auto groupPlaces = [&](int place) {
        QStringList texts;
        for (const QString& group : groups)
            texts << group + QString::number(place + d);
        return texts;
    };
    // The list of groups is in drawing order, from top to bottom: A at R1, H at R3 and so on down
    // to B at R15. The other two parts keep the order, with different slots.
    addAll(captions, numbered("N1", 1, 8), groupPlaces(1), slotsOf({}, 'R', {1, 3, 5, 7, 9, 11, 13, 15}));
    addAll(captions, numbered("N2", 1, 8), groupPlaces(2), slotsOf({}, 'S', {1, 3, 13, 15, 17, 19, 29, 31}));
    addAll(captions, numbered("N3", 1, 8), groupPlaces(3), slotsOf({}, 'F', {1, 3, 29, 31, 33, 35, 61, 63}));

    const auto pairings = [&](int place) {
        QStringList texts;
        for (const auto& [first, second] : {std::pair("C", "F"), {"G", "B"}, {"A", "H"}, {"E", "D"}})
            texts << QString("%1%3-%2%3").arg(first, second).arg(place + d);
        return texts;
    };
    // The pairings are those of the matches one part further up: C1 and F1 meet from R9 and R11,
    // and their pairing stands at S6. The halves of the bracket are swapped on the way.
    addAll(captions, numbered("N__", 1, 4), pairings(1), slotsOf({}, 'S', {6, 10, 22, 26}));
    addAll(captions, numbered("N__", 5, 8), pairings(2), slotsOf({}, 'F', {6, 26, 38, 58}));

    // In the order of the places, two for each slot: index 0 is 1 + 2 in R8, index 4 is 9 + 10 in
    // F32, index 11 is 23 + 24 in P22. Each is the root of its block.
    const QStringList deciding = {"R8",  "P2",  "S16", "P6",  "F32", "P10",
                                  "P28", "P14", "P36", "P18", "P44", "P22"};
    // The bound has to match the length of `deciding`.
    for (int i = 0; i < 12; ++i)
        captions.push_back(
            {"N_" + QString::number(i + 1), placesText(2 * i + 1 + p), deciding[i], Beside::AboveSlot});

    const QString half = lowerHalf ? "25-48" : "1-24";
    // The slots serve just to find the block, so any slot of it would do.
    addAll(captions, numbered("N___", 1, 3), {"A -Teil  " + half, "B -Teil  " + half, "C -Teil  " + half},
           {"R1", "S1", "F1"}, Beside::OverBlock);
    return captions;
}

std::vector<Caption> top24ACaptions()
{
    std::vector<Caption> captions;
    addAll(captions, numbered("N1", 1, 8), {"A1", "D2", "B2", "C1", "D1", "C2", "A2", "B1"},
           slotsOf({}, 'R', {1, 3, 5, 7, 9, 11, 13, 15}));
    addAll(captions, numbered("N2", 1, 8), {"A3", "B4", "D4", "B3", "C3", "A4", "C4", "D3"},
           slotsOf({}, 'S', {1, 3, 13, 15, 17, 19, 29, 31}));
    addAll(captions, numbered("Label", 26, 33), {"A5", "B6", "C6", "B5", "C5", "D6", "A6", "D5"},
           slotsOf({}, 'F', {1, 3, 13, 15, 17, 19, 29, 31}));
    // Each names the match of part A that the slot is filled from: B2 and C1 meet from R5 and R7,
    // and S6 carries their pairing.
    addAll(captions, numbered("N__", 1, 4), {"B2-C1", "D1-C2", "A1-D2", "A2-B1"},
           slotsOf({}, 'S', {6, 10, 22, 26}));
    // Here the pairs of part B come in reverse: C4-D3, from S29 and S31, goes to F6, and A3-B4,
    // from S1 and S3, to F26.
    addAll(captions, numbered("Label", 35, 38), {"C4-D3", "C3-A4", "D4-B3", "A3-B4"},
           slotsOf({}, 'F', {6, 10, 22, 26}));
    addAll(captions, numbered("N___", 1, 3), {"A -Teil  1-24", "B -Teil  1-24", "C -Teil  1-24"},
           {"R1", "S1", "F1"}, Beside::OverBlock);
    // The numbers in the names don't follow the places: N_7 is for 9 + 10, and Label34 for 13 +
    // 14. The three lists must be kept in step.
    addAll(captions,
           {"N_1", "N_2", "N_3", "N_4", "N_7", "N_8", "Label34", "Label42", "N_9", "N_10", "N_11", "N_12"},
           {placesText(1), placesText(3), placesText(5), placesText(7), placesText(9), placesText(11),
            placesText(13), placesText(15), "Platz  17 + 18", placesText(19), placesText(21), placesText(23)},
           {"R8", "P2", "S16", "P6", "P28", "P14", "F16", "P10", "P36", "P18", "P44", "P22"},
           Beside::AboveSlot);
    return captions;
}

/// The places of a round of 16, as the Top 24 B and the main and consolation round caption them.
void addPlacesOf16(std::vector<Caption>& captions)
{
    // The slots are the roots of the blocks that roundOf16() makes: P28 is midway between 25 and
    // 31, P36 between 33 and 39. As elsewhere, the names don't tell the places: N_7 is 5 + 6, N_3
    // is 9 + 10.
    addAll(captions, {"N_1", "N_2", "N_7", "N_8", "N_3", "N_4", "N_9", "N_10"},
           {placesText(1), placesText(3), "Platz  5 + 6", placesText(7), placesText(9), placesText(11),
            "Platz  13 + 14", placesText(15)},
           {"R16", "P2", "P28", "P10", "S16", "P6", "P36", "P14"}, Beside::AboveSlot);
}

std::vector<Caption> top24BCaptions()
{
    std::vector<Caption> captions;
    // Four groups of four fill all 16 starting cells, two neighbours to a match: A1 at R1 against
    // B4 at R3. The names are listed by position, so their numbers jump from N24 to N27.
    addAll(captions,
           {"N11", "N12", "N13", "N14", "N15", "N16", "N17", "N18", "N21", "N22", "N23", "N24", "N27", "N28",
            "N31", "N32"},
           {"A1", "B4", "C2", "D3", "A2", "B3", "C4", "D1", "C3", "D2", "A4", "B1", "B2", "A3", "C1", "D4"},
           slotsOf({}, 'R', {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31}));
    // The loser of the first match in R1 to R31 goes to the S slot of the winner's number.
    addAll(captions, {"Label17", "N__1", "N__2", "Label20", "N__4", "Label18", "N__3", "Label19"},
           {"A1-B4", "C2-D3", "A2-B3", "C4-D1", "C3-D2", "A4-B1", "B2-A3", "C1-D4"},
           slotsOf({}, 'S', {2, 6, 10, 14, 18, 22, 26, 30}));
    addPlacesOf16(captions);
    // The lower title hangs on S2, because S1 isn't drawn in that block and a caption on it would
    // be left out.
    addAll(captions, {"Label1", "Label2"}, {"Plätze  1- 8", "Plätze  9 - 16"}, {"R1", "S2"},
           Beside::OverBlock);
    return captions;
}

std::vector<Caption> rounds16Captions()
{
    std::vector<Caption> captions;
    // The texts simply count the starting cells downwards; the names follow another order, with
    // N31 at the ninth.
    addAll(captions,
           {"N11", "N12", "N13", "N14", "N15", "N16", "N17", "N18", "N31", "N32", "N27", "N28", "N21", "N22",
            "N23", "N24"},
           {" 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8", " 9", "10", "11", "12", "13", "14", "15", "16"},
           slotsOf({}, 'R', {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31}));
    addPlacesOf16(captions);
    // A short form of the places, under the results of the very slots that addPlacesOf16()
    // captions from above; pairGap leaves the room for it.
    addAll(captions, {"Label17", "N__1", "N__2", "Label20", "Label19", "N__3", "N__4", "Label18"},
           {" 1-2", "3-4", " 5-6", " 7-8", " 9-10", "11-12", "13-14", "15-16"},
           {"R16", "P2", "P28", "P10", "S16", "P6", "P36", "P14"}, Beside::BelowSlot);
    addAll(captions, {"Lbl_Platz_1_8", "Lbl_Platz_9_16"}, {"Plätze  1- 8", "Plätze  9 - 16"}, {"R1", "S2"},
           Beside::OverBlock);
    return captions;
}

std::vector<Caption> rounds8Captions()
{
    std::vector<Caption> captions;
    // Slot labels and most caption names carry the container, so one set of texts serves both
    // brackets.
    for (const QString container : {"Cont_Haupt", "Cont_Trost"}) {
        const bool main = container == "Cont_Haupt";
        QStringList names;
        for (const QString& name : numbered("N1", 1, 8))
            names << qualified(container, name);
        // The texts differ in their padding alone: from 3 on, the main round has no leading space.
        addAll(captions, names,
               main ? QStringList{" 1", " 2", "3", "4", "5", "6", "7", "8"}
                    : QStringList{" 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8"},
               slotsOf(container, 'R', {1, 3, 5, 7, 9, 11, 13, 15}));
        // P12 is the root of the four from 9 to 15, and P6 that of the pair from 5 to 7, as
        // rounds8() lays them out.
        addAll(captions,
               {qualified(container, "N_1"), qualified(container, "N_2"), qualified(container, "N_7"),
                qualified(container, "N_8")},
               {placesText(1), placesText(3), "Platz  5 + 6", placesText(7)},
               {qualified(container, "R8"), qualified(container, "P2"), qualified(container, "P12"),
                qualified(container, "P6")},
               Beside::AboveSlot);
        // These names have no container; they are the ones that rounds8() gives as titles.
        captions.push_back({main ? "Label3" : "Label2", main ? "HAUPTRUNDE" : "TROSTRUNDE",
                            qualified(container, "R1"), Beside::OverBlock});
    }
    return captions;
}

std::vector<Caption> combined8Captions()
{
    std::vector<Caption> captions;
    // The empty container leaves names and labels as they are, which suits the main bracket of
    // combined8().
    for (const QString container : {"", "Cont_Trost"}) {
        QStringList names;
        for (const QString& name : numbered("N1", 1, 8))
            names << qualified(container, name);
        // These eight are the drop-ins of the blocks and stand in the first column, so their
        // captions go into the caption column.
        addAll(captions, names, {" 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8"},
               slotsOf(container, 'R', {2, 6, 10, 14, 18, 22, 26, 30}));
        // The place slots differ from rounds8Captions(): here 5 + 6 is decided in P28 and 7 + 8 in
        // P10, since the blocks run from 25 to 31 and from 9 to 11.
        addAll(captions,
               {qualified(container, "N_1"), qualified(container, "N_2"), qualified(container, "N_7"),
                qualified(container, "N_8")},
               {placesText(1), placesText(3), "Platz  5 + 6", placesText(7)},
               {qualified(container, "R16"), qualified(container, "P2"), qualified(container, "P28"),
                qualified(container, "P10")},
               Beside::AboveSlot);
    }
    // Each title is made of two captions on one line, the second moved 34 to the right to clear
    // the first. They hang on R2, the lowest slot there is.
    captions.push_back({"Label1", " KO", "R2", Beside::OverBlock});
    captions.push_back({"Label49", "-   Haupt", "R2", Beside::OverBlock, 34});
    captions.push_back({"Label8", " KO", "Cont_Trost.R2", Beside::OverBlock});
    captions.push_back({"Label48", "-  Trost", "Cont_Trost.R2", Beside::OverBlock, 34});
    return captions;
}

} // namespace

const FinalRound& finalRound(FinalKind kind)
{
    // Built once, on the first call, and never changed, so callers may keep the reference. The
    // functions that build the rounds must not call finalRound() themselves, as the list would
    // still be under construction.
    static const std::vector<FinalRound> rounds = {top48(),    top24A(),  top24B(),
                                                   rounds16(), rounds8(), combined8()};
    // Relies on every kind being in the list; a new kind without its entry would read past the
    // end.
    return *std::ranges::find(rounds, kind, &FinalRound::kind);
}

std::vector<Caption> captionsOf(FinalKind kind, const View& view)
{
    switch (kind) {
    case FinalKind::Top48:
        // Only the Top 48 looks at the view; the other kinds have one set of captions.
        return top48Captions(view.lowerHalf);
    case FinalKind::Top24A:
        return top24ACaptions();
    case FinalKind::Top24B:
        return top24BCaptions();
    case FinalKind::Rounds16:
        return rounds16Captions();
    case FinalKind::Rounds8:
        return rounds8Captions();
    case FinalKind::Combined8:
        return combined8Captions();
    }
    return {};
}

// Calls can be nested to go down several levels: "Cont_Trost", "Cont_R" and "E8" give
// "Cont_Trost.Cont_R.E8". An empty container adds no dot.
QString qualified(const QString& container, const QString& label)
{
    return container.isEmpty() ? label : container + '.' + label;
}

QString resultLabel(const FinalRound& round, const QString& container, const QString& slot)
{
    // Expects the bare slot, one letter and a number, without its container; an empty string would
    // break front().
    const QChar part = slot.front();
    const int number = slot.mid(1).toInt();
    const QString result = "E" + QString::number(number);
    // Outside the place matches the letter picks the container: R8 becomes "Cont_R.E8", S16
    // "Cont_S.E16".
    if (part != QChar(char(Part::Places)))
        return qualified(qualified(container, QString("Cont_") + part), result);
    // With a place container, the results are inside it except for the listed numbers: in the Top
    // 48, P2 gives "E2" and P14 "Cont_P.E14". Without one, all place results lie directly in
    // `container`, or on the window if that is empty.
    const bool onWindow =
        !round.hasPlaceContainer
        || std::ranges::find(round.placeResultsOnWindow, number) != round.placeResultsOnWindow.end();
    return qualified(container, onWindow ? result : qualified("Cont_P", result));
}

} // namespace finals

/*
 * Holds the constant table of the four bracket windows and answers which labels and results each
 * one has. bracketKind finds a row by its number of entries and hands out a pointer into the
 * table; geometry and windows keep referring to that row, so the table must not change while the
 * program runs.
 */
#include "brackets/bracket_kinds.h"

#include <bit>

namespace brackets {
namespace {

using namespace std::chrono_literals;

// Both captions must stay above the table: objects at namespace scope are initialised from top to
// bottom, and the table copies them.
const Caption ersteRunde{"Label1", "1. Runde"};
const Caption finale{"Lbl_Finale", "Finale"};

// Captions run from left to right, one for each column; the 64 row lists three for the left half,
// then three for the right, as captionBox counts them.
const std::array<BracketKind, 4> kinds = {{
    {.ausschn = 8,
     .smallSize = {514, 171},
     .largeSize = {575, 200},
     .captions = {ersteRunde, {"Label3", "1/2 Finale"}, finale, {"Label5", "Gewinner:"}},
     .missingMessageTime = 1000ms,
     .missingSuffix = " --> fehlt"},
    {.ausschn = 16,
     .smallSize = {637, 280},
     .largeSize = {717, 346},
     .captions =
         {ersteRunde, {"Label2", "1/4 Finale"}, {"Label3", "1/2 Finale"}, finale, {"Label5", "Gewinner:"}},
     .missingMessageTime = 1500ms,
     .missingSuffix = " --> fehlt",
     .winnerBeforeCall = false},
    {.ausschn = 32,
     .smallSize = {636, 545},
     .largeSize = {719, 670},
     .captions = {ersteRunde,
                  {"Label2", "2. Runde"},
                  {"Label3", "1/4 Finale"},
                  {"Label4", "1/2 Finale"},
                  finale,
                  {"Label6", "Gewinner:"}},
     .secondRoundCaptions = {{"Label1", "2. Runde"},
                             {"Label2", "1/8 Finale"},
                             {"Label3", "1/4 Finale"},
                             {"Label4", "1/2 Finale"},
                             finale,
                             {"Label6", "Gewinner:"}},
     .thirdPlaceColumns = 2,
     .missingMessageTime = 1500ms,
     .missingSuffix = " fehlt",
     .notesOnRightClick = true,
     .showsSeeds = true},
    {.ausschn = 64,
     .smallSize = {822, 545},
     .largeSize = {910, 673},
     .captions = {ersteRunde,
                  {"Label2", "2. Runde"},
                  {"Label3", "1/8 Finale"},
                  {"Label11", "1. Runde"},
                  {"Label12", "2. Runde"},
                  {"Label13", "1/8 Finale"}},
     .halves = true,
     .thirdPlaceBox = false,
     .missingMessageTime = 1000ms,
     .missingSuffix = " fehlt",
     .notesOnRightClick = true},
}};

} // namespace

int BracketKind::columns() const
{
    // 16 entries give 4 + 1 = 5 columns. The fixed 4 belongs together with the 16 in hasLabel and
    // the 8 in hasResult.
    return halves ? 4 : std::countr_zero(unsigned(ausschn)) + 1;
}

bool BracketKind::hasLabel(int k) const
{
    // Multiples of 16 would stand in a fifth column, which a half does not show; of 127 numbers,
    // 120 remain.
    return k >= 1 && k <= lastLabel() && !(halves && k % 16 == 0);
}

bool BracketKind::hasResult(int k) const
{
    // Odd labels are entries, with no match behind them. In halves 12 has a result, but 8, a
    // quarter-final slot, has none.
    return hasLabel(k) && k % 2 == 0 && !(halves && k % 8 == 0);
}

const BracketKind* bracketKind(int ausschn)
{
    // Only an exact size matches: 12 gives null, not the next larger window.
    const auto found = std::ranges::find(kinds, ausschn, &BracketKind::ausschn);
    return found == kinds.end() ? nullptr : &*found;
}

} // namespace brackets

/*
 * Builds the match trees of the final rounds from short texts. A block names a tree by its first
 * and last slot, a drop such as R2>S22 sends the loser of the match won at R2 to S22, and the
 * places list the slots that decide places 1, 3, 5 and so on. A layout is built once, at the first
 * call of its function, and shared from then on.
 */
#include "office/final_layout.h"

#include <algorithm>

namespace office {
namespace {

Slot slotNamed(const QString& label)
{
    return {label.front().toLatin1(), label.mid(1).toInt()};
}

std::vector<std::pair<Slot, Slot>> slotPairs(const QString& text, QChar separator)
{
    std::vector<std::pair<Slot, Slot>> pairs;
    // Exactly one space may stand between pairs. A second one would leave an empty piece, and
    // slotNamed needs a first character.
    for (const QString& pair : text.split(' '))
        pairs.emplace_back(slotNamed(pair.section(separator, 0, 0)), slotNamed(pair.section(separator, 1)));
    return pairs;
}

} // namespace

const FinalLayout& FinalLayout::top48()
{
    // Each of R, S and F has 8 entry slots. In F, 4 drops replace two of the 32 odd slots each and
    // 4 replace four each: 32 - 8 - 16 = 8. The P trees are filled by drops alone.
    static const FinalLayout layout(
        "R1-R15 S1-S31 F1-F63 P25-P31 P33-P39 P41-P47 P1-P3 P5-P7 P9-P11 P13-P15 P17-P19 P21-P23",
        "R2>S22 R6>S26 R10>S6 R14>S10 R4>P1 R12>P3 "
        "S2>F38 S14>F58 S18>F6 S30>F26 S4>F52 S12>F44 S20>F20 S28>F12 S8>P5 S24>P7 "
        "F2>P41 F30>P43 F34>P45 F62>P47 F4>P33 F28>P35 F36>P37 F60>P39 "
        "F8>P25 F24>P27 F40>P29 F56>P31 F16>P9 F48>P11 "
        "P26>P13 P30>P15 P34>P17 P38>P19 P42>P21 P46>P23",
        "R8 P2 S16 P6 F32 P10 P28 P14 P36 P18 P44 P22");
    return layout;
}

const FinalLayout& FinalLayout::top24A()
{
    // F is half as large as in top48: S4, S12, S20 and S28 drop into P25 to P31 and not into F.
    // Again 8 enter in each of R, S and F.
    static const FinalLayout layout(
        "R1-R15 S1-S31 F1-F31 P25-P31 P33-P39 P41-P47 P1-P3 P5-P7 P9-P11 P13-P15 P17-P19 P21-P23",
        "R2>S22 R6>S6 R10>S10 R14>S26 R4>P1 R12>P3 "
        "S2>F26 S14>F22 S18>F10 S30>F6 S4>P25 S12>P27 S20>P29 S28>P31 S8>P5 S24>P7 "
        "F2>P41 F14>P43 F18>P45 F30>P47 F4>P33 F12>P35 F20>P37 F28>P39 F8>P9 F24>P11 "
        "P26>P13 P30>P15 P34>P17 P38>P19 P42>P21 P46>P23",
        "R8 P2 S16 P6 P28 P14 F16 P10 P36 P18 P44 P22");
    return layout;
}

const FinalLayout& FinalLayout::roundOf16()
{
    // The losers from R fill S2, S6 and so on to S30, so S has no entries of its own and all 16
    // start in R.
    static const FinalLayout layout("R1-R31 S1-S31 P25-P31 P33-P39 P1-P3 P5-P7 P9-P11 P13-P15",
                                    "R2>S2 R6>S6 R10>S10 R14>S14 R18>S18 R22>S22 R26>S26 R30>S30 "
                                    "R4>P25 R12>P27 R20>P29 R28>P31 R8>P1 R24>P3 "
                                    "S4>P33 S12>P35 S20>P37 S28>P39 S8>P5 S24>P7 "
                                    "P26>P9 P30>P11 P34>P13 P38>P15",
                                    "R16 P2 P28 P10 S16 P6 P36 P14");
    return layout;
}

const FinalLayout& FinalLayout::roundOf8()
{
    static const FinalLayout layout("R1-R15 P9-P15 P1-P3 P5-P7",
                                    "R2>P9 R6>P11 R10>P13 R14>P15 R4>P1 R12>P3 P10>P5 P14>P7",
                                    "R8 P2 P12 P6");
    return layout;
}

FinalLayout::FinalLayout(const QString& blocks, const QString& drops, const QString& places)
    : m_places(places.split(' '))
{
    const auto dropList = slotPairs(drops, '>');
    const std::map<Slot, Slot> dropsByMatch(dropList.begin(), dropList.end());
    for (const auto& [first, last] : slotPairs(blocks, '-')) {
        const Block& block = m_blocks.emplace_back(Block{first, last});
        addTree(block.root(), block.records() / 2, dropsByMatch);
    }
}

/// `reach` is the distance to the two slots that meet for `root`; 0 at an entry slot.
void FinalLayout::addTree(Slot root, int reach, const std::map<Slot, Slot>& drops)
{
    // A slot that a loser fills ends the tree there: S22 takes the loser of R2, so S21 and S23 are
    // not used. This must come before the test for entries, or P1, which a drop fills, would count
    // as one.
    if (std::ranges::any_of(drops, [root](const auto& drop) { return drop.second == root; }))
        return;
    if (reach == 0) {
        m_entries.push_back(root);
        return;
    }
    // From root R8 with reach 4, R4 meets R12. Around R4 the reach is 2, so R2 meets R6, and
    // around R2 it is 1, so R1 meets R3.
    Pairing match{{root.part, root.number - reach}, {root.part, root.number + reach}, root};
    if (drops.contains(root))
        match.loser = drops.at(root);
    // Both halves go first, so a pairing stands behind those of its own tree that feed it.
    addTree(match.first, reach / 2, drops);
    addTree(match.second, reach / 2, drops);
    m_pairings.push_back(match);
}

bool FinalLayout::uses(Slot slot) const
{
    return std::ranges::any_of(m_pairings, [slot](const Pairing& match) {
        return slot == match.first || slot == match.second || slot == match.winner;
    });
}

int FinalLayout::placeOf(Slot slot) const
{
    // In top48 S16 has index 2 and so decides place 5. A slot that decides no place gives 0.
    const int index = int(m_places.indexOf(slot.label()));
    return index < 0 ? 0 : 2 * index + 1;
}

} // namespace office

#pragma once

// The brackets of the final rounds, in which every place is played out. Each is a row of trees
// ("blocks"), and the loser of a match drops into a slot of another tree until he has his place.

#include "office/bracket.h"

namespace office {

struct Block {
    Slot first;
    Slot last;

    /// The slot of the tree's winner.
    Slot root() const { return {first.part, (first.number + last.number) / 2}; }
    int records() const { return (last.number - first.number) / 2 + 1; }
};

class FinalLayout {
public:
    /// A half of the Top 48.
    static const FinalLayout& top48();
    static const FinalLayout& top24A();
    /// The Top 24 B, and a main or consolation round of 16.
    static const FinalLayout& roundOf16();
    static const FinalLayout& roundOf8();

    /// In the order of the table.
    const std::vector<Block>& blocks() const { return m_blocks; }
    const std::vector<Pairing>& pairings() const { return m_pairings; }
    /// The slots on which players start.
    const std::vector<Slot>& entries() const { return m_entries; }

    /// Where a player drops into a later round of a tree, the slots that would lead there are unused.
    bool uses(Slot slot) const;
    /// The place that the winner on this slot takes; 0 when the match decides none.
    int placeOf(Slot slot) const;

private:
    /// Blocks as "R1-R15", drops as "R2>S22" (the loser of the match for R2 goes to S22), and the slots
    /// of places 1, 3, 5 and so on.
    FinalLayout(const QString& blocks, const QString& drops, const QString& places);

    void addTree(Slot root, int reach, const std::map<Slot, Slot>& drops);

    std::vector<Block> m_blocks;
    std::vector<Pairing> m_pairings;
    std::vector<Slot> m_entries;
    QStringList m_places;
};

} // namespace office

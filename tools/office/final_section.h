#pragma once

#include "office/event.h"
#include "office/final_layout.h"
#include "office/roster.h"

namespace office {

/// What tells the sections of one slot table apart. Only the fields that the table has are written.
struct SectionKey {
    int discipline = 0; ///< D_0
    QString side;       ///< D_1: "H" for men or the main round, "D" for women or the consolation round
    QString half;       ///< D_2: "ob" or "un"
    QString title;
    QString ageClass;
};

struct SectionPlan {
    QString name;
    Schedule schedule;
    SectionKey key;
    Players players;     ///< one for each entry of the layout
    int firstNumber = 1; ///< the players are numbered on from here
};

/// One bracket of a final round: a run of records in a slot table.
class FinalSection : public Event {
public:
    FinalSection(SectionPlan plan, const FinalLayout& layout, Hall& hall, Dice dice);

    /// A slot table with the fields that all have, and those particular to one.
    static dbase::Table emptySlotTable(const std::vector<dbase::Field>& ownFields);
    void appendTo(dbase::Table& table) const;

private:
    int matchCount() const override { return int(m_layout.pairings().size()); }
    void enterResult() override { m_bracket.playNext(); }

    void writeKey(dbase::Table& table, int record) const;
    void writeEntrySlot(dbase::Table& table, int record, Slot slot) const;
    void writeWinnerSlot(dbase::Table& table, int record, Slot slot) const;

    SectionPlan m_plan;
    const FinalLayout& m_layout;
    Bracket m_bracket;
};

} // namespace office

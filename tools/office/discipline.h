#pragma once

#include "office/bracket.h"
#include "office/event.h"

namespace office {

/// A knockout discipline. Its byes are entered together with its first result.
class Discipline : public Event {
public:
    Discipline(const DisciplinePlan& plan, std::vector<Entry> entries, Hall& hall, Dice dice);

    const DisciplinePlan& plan() const { return m_plan; }
    /// 16, 32 or 64 (a field of 8 is drawn into 16); 0 while not drawn.
    int field() const;

    static dbase::Table emptyDrawTable();
    void appendTo(dbase::Table& draw) const;

private:
    int matchCount() const override;
    void enterResult() override { m_bracket.playNext(); }
    bool hasThirdPlaceMatch() const;
    std::vector<Pairing> pairings() const;

    DisciplinePlan m_plan;
    Bracket m_bracket;
};

} // namespace office

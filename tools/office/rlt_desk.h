#pragma once

#include "office/desk.h"
#include "office/final_section.h"
#include "office/group.h"

#include <deque>

namespace office {

/// The RLT program: round-robin groups and the final rounds. The players of a final round are drawn
/// for it and have not qualified in the groups, so nothing here ranks a group.
class RltDesk : public Desk {
public:
    RltDesk(const Plan& plan, Dice dice);

    std::vector<Event*> events() override;
    Files files() const override;

private:
    /// The men's or the women's side of a final round.
    struct Side {
        Sex sex = Sex::Male;
        QString letter;
        Schedule schedule;
    };

    struct SlotTable {
        std::vector<dbase::Field> ownFields;
        std::deque<FinalSection> sections;
    };

    void addFinalRound(FinalRound round, const Side& side);
    void addTop16(const Side& side);
    void addTop24A(const Side& side);
    void addTop24B(const Side& side);
    void addTop48(const Side& side);
    void addConsolationRounds(const std::vector<ConsolationPlan>& plans, const QString& file,
                              const FinalLayout& layout);

    /// Draws the players of a section and numbers them in the round's player table.
    SectionPlan enrol(const QString& round, const Side& side, int players);
    void addSection(const QString& file, SectionPlan plan, const FinalLayout& layout);
    /// A group that plays for the places from `firstPlace` on. Answers its name.
    QString addPlaceGroup(const Side& side, int firstPlace, Players players);
    /// A table that no result changes; created at its first use.
    dbase::Table& list(const QString& file, const std::vector<dbase::Field>& fields);

    Dice m_dice;
    Roster m_roster;
    Hall m_hall;
    std::deque<Group> m_groups;
    std::map<QString, SlotTable> m_slotTables;
    Files m_lists;
};

} // namespace office

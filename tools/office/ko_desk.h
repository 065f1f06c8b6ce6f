#pragma once

#include "office/desk.h"
#include "office/discipline.h"
#include "office/roster.h"

#include <deque>

namespace office {

/// The KO program: knockout disciplines, their participants and the occupation of the tables.
class KoDesk : public Desk {
public:
    KoDesk(const Plan& plan, Dice dice);

    std::vector<Event*> events() override;
    Files files() const override;

private:
    std::vector<Entry> enrol(const DisciplinePlan& plan);
    /// Answers the participant's number.
    int enrol(const Player& player);
    dbase::Table disciplineList() const;

    Roster m_roster;
    dbase::Table m_configuration;
    dbase::Table m_participants;
    Hall m_hall;
    std::deque<Discipline> m_disciplines;
};

} // namespace office

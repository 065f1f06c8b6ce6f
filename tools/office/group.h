#pragma once

#include "office/event.h"
#include "office/roster.h"
#include "office/score.h"

namespace office {

/// A round-robin group: everyone plays everyone once.
class Group : public Event {
public:
    /// The players get their start numbers in the order given.
    Group(const GroupPlan& plan, Players players, Dice dice);

    int size() const { return int(m_players.size()); }
    dbase::Table matchTable() const;

private:
    struct Match {
        int round = 0;
        int a = 0; ///< start numbers
        int b = 0;
        bool locked = false;
        Score score;
    };

    int matchCount() const override;
    void enterResult() override;
    const Player& player(int startNumber) const { return m_players[startNumber - 1]; }

    QString m_ageGroup;
    Players m_players;
    std::vector<Match> m_matches;
    Dice m_dice;
};

} // namespace office

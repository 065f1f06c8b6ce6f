#pragma once

#include "office/event.h"
#include "office/roster.h"
#include "office/score.h"

#include <optional>

namespace office {

/// An age class of the Swiss system: in every round players with like numbers of wins meet, and no
/// two meet twice while that can be avoided. The first round is paired with the first result, every
/// other as soon as the one before is over. A bye counts as a win without sets.
class SwissClass : public Event {
public:
    SwissClass(const SwissPlan& plan, Players players, Dice dice);

    int size() const { return int(m_players.size()); }
    /// 0 before the first.
    int currentRound() const { return int(m_rounds.size()); }

    /// The Buchholz numbers are left at 0: readers work them out from the rounds.
    dbase::Table participantTable() const;
    dbase::Table roundTable(int round) const;

private:
    /// Players are given by their numbers, from 1.
    struct Game {
        int a = 0;
        int b = 0; ///< 0 for a bye
        Score score;

        bool isBye() const { return b == 0; }
        bool isOpen() const { return !isBye() && !score.isPlayed(); }
    };
    using Round = std::vector<Game>;

    /// What rounds have brought a player.
    struct Tally {
        int wins = 0;
        int losses = 0;
        int sets = 0;
        int balls = 0;
    };

    /// One round as a player sees it.
    struct Outcome {
        int opponent = 0;
        Tally tally;
    };

    int matchCount() const override { return m_roundCount * (size() / 2); }
    void enterResult() override;

    void pairNextRound();
    std::optional<Round> pairWithoutRematch(const std::vector<int>& ranking) const;
    void record(const Game& game);
    bool haveMet(int number, int opponent) const;
    Tally totalOf(int number) const;
    const Player& player(int number) const { return m_players[number - 1]; }

    Players m_players;
    int m_roundCount;
    std::vector<Round> m_rounds;
    std::vector<std::vector<Outcome>> m_outcomes; ///< by player and round
    Dice m_dice;
};

} // namespace office

#pragma once

// Knockout play. The slots of a tree are numbered from top to bottom, so entries stand on the odd
// numbers and a winner's slot lies midway between the two that meet for it.

#include "office/hall.h"
#include "office/score.h"

#include <compare>
#include <map>

namespace office {

struct Slot {
    char part = 'R';
    int number = 0;

    QString label() const { return QChar(part) + QString::number(number); }
    auto operator<=>(const Slot&) const = default; // NOLINT(modernize-use-nullptr): tidy misreads it
};

/// A player or a pair. The default entry is nobody: whoever meets it has a bye.
struct Entry {
    static constexpr int textWidth = 22;

    QString text;
    int number = 0;
    int partnerNumber = 0;
    int rating = 0;
    int seed = 0; ///< 0 when not seeded

    bool isNobody() const { return number == 0; }
};

struct Pairing {
    Slot first;
    Slot second;
    Slot winner;
    std::optional<Slot> loser; ///< where the loser plays on
};

/// What is known of one slot.
struct Seat {
    std::optional<Entry> entry;
    int round = 0;            ///< the rounds that lie before it
    bool playing = false;     ///< its entry is at a table, for the match that leads on from here
    Score score;              ///< of the match that filled it
    std::optional<int> table; ///< of the running match that will fill it
};

/// Within a tree, record m of a table holds the slots 2m - 1 and 2m. This is the round in which the
/// second is won: 1, 2, 1, 3, 1, 2, 1, 4 …
int levelOfRecord(int record);

class Bracket {
public:
    /// Matches are played round by round, and within a round in the order given.
    Bracket(std::vector<Pairing> pairings, Hall& hall, Dice dice);

    void place(Slot slot, const Entry& entry) { m_seats[slot].entry = entry; }
    Seat seat(Slot slot) const;

    /// Enters the byes and one result, and calls the next matches to their tables.
    void playNext();

private:
    /// The open matches whose two sides are known, in the order of play.
    std::vector<Pairing> readyMatches();
    void enterByes();
    void callMatches();
    void setTable(const Pairing& match, std::optional<int> table);
    void advance(const Pairing& match, bool firstWins);
    const Entry& entryAt(Slot slot) { return m_seats[slot].entry.value(); }

    std::vector<Pairing> m_open;
    std::map<Slot, Seat> m_seats;
    Hall& m_hall;
    Dice m_dice;
};

} // namespace office

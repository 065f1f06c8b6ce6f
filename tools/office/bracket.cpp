/*
 * Plays a knockout from a list of open pairings and a map of seats. Each playNext settles the
 * byes, finishes the match at the head of readyMatches, moves its winner and any loser slot on,
 * and then calls the next matches to tables. A decided pairing leaves m_open, so play is over when
 * none is left.
 */
#include "office/bracket.h"

#include <algorithm>
#include <bit>

namespace office {
namespace {

constexpr int tablesPerBracket = 3;

} // namespace

int levelOfRecord(int record)
{
    // The trailing zero bits give the level: 6 is 110 in binary, has one, and lies on level 2. The
    // record must be above 0.
    return 1 + std::countr_zero(unsigned(record));
}

Bracket::Bracket(std::vector<Pairing> pairings, Hall& hall, Dice dice)
    : m_open(std::move(pairings)),
      m_hall(hall),
      m_dice(dice)
{
}

Seat Bracket::seat(Slot slot) const
{
    const auto found = m_seats.find(slot);
    return found == m_seats.end() ? Seat() : found->second;
}

void Bracket::playNext()
{
    enterByes();
    // front needs a ready match, so playNext must not be called once all are decided. The pairing
    // is a copy because advance erases it from m_open; the reference below stays valid while the
    // map grows.
    const Pairing match = readyMatches().front();
    Seat& won = m_seats[match.winner];
    if (won.table)
        m_hall.release(*won.table);
    setTable(match, std::nullopt);
    won.score = playMatch(entryAt(match.first).rating, entryAt(match.second).rating, m_dice);
    advance(match, won.score.wonByA());
    enterByes();
    callMatches();
}

std::vector<Pairing> Bracket::readyMatches()
{
    std::vector<Pairing> ready = m_open;
    std::erase_if(ready, [this](const Pairing& match) {
        return !m_seats[match.first].entry || !m_seats[match.second].entry;
    });
    // false sorts before true, so matches already at a table come first, then those whose sides
    // have fewer rounds behind them. Ties keep the order given to the constructor.
    std::ranges::stable_sort(ready, {}, [this](const Pairing& match) {
        const bool waits = !m_seats[match.winner].table;
        return std::pair(waits, std::max(m_seats[match.first].round, m_seats[match.second].round));
    });
    return ready;
}

void Bracket::enterByes()
{
    // A bye may lead to the next one.
    for (size_t openBefore = 0; openBefore != m_open.size();) {
        openBefore = m_open.size();
        for (const Pairing& match : readyMatches()) {
            // If both sides are nobody, the first moves on and makes a bye of the next match too.
            if (entryAt(match.first).isNobody() || entryAt(match.second).isNobody())
                advance(match, entryAt(match.second).isNobody());
        }
    }
}

void Bracket::callMatches()
{
    // Running matches head this list and keep their table, so at most three run at once.
    std::vector<Pairing> next = readyMatches();
    next.resize(std::min<size_t>(next.size(), tablesPerBracket));
    for (const Pairing& match : next) {
        if (!m_seats[match.winner].table)
            setTable(match, m_hall.occupy(entryAt(match.first).text, entryAt(match.second).text));
    }
}

void Bracket::setTable(const Pairing& match, std::optional<int> table)
{
    m_seats[match.winner].table = table;
    m_seats[match.first].playing = table.has_value();
    m_seats[match.second].playing = table.has_value();
}

void Bracket::advance(const Pairing& match, bool firstWins)
{
    const int round = 1 + std::max(m_seats[match.first].round, m_seats[match.second].round);
    const auto moveOn = [&](Slot from, Slot to) {
        m_seats[to].entry = entryAt(from);
        m_seats[to].round = round;
    };
    moveOn(firstWins ? match.first : match.second, match.winner);
    if (match.loser)
        moveOn(firstWins ? match.second : match.first, *match.loser);
    // The winner's slot identifies a pairing.
    std::erase_if(m_open, [&](const Pairing& open) { return open.winner == match.winner; });
}

} // namespace office

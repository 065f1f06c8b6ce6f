/*
 * Draws a knockout field and turns its bracket into rows of the draw table. The constructor ranks
 * the entries by rating, marks the seeds and places them in the field, while pairings supplies the
 * tree of matches that the bracket then plays result by result. appendTo reads the seats back,
 * putting an entry slot and a winner's slot into each record.
 */
#include "office/discipline.h"

#include <algorithm>
#include <bit>

namespace office {
namespace {

constexpr int smallestField = 16;
constexpr int entrantsPerSeed = 4;
constexpr int semiFinalists = 4;
constexpr Pairing thirdPlaceMatch{{'P', 1}, {'P', 3}, {'P', 2}};

Slot node(int position)
{
    return {'R', position};
}

/// The ranks from the top of the draw to its bottom: 1, 8, 5, 4, 3, 6, 7, 2. The best meet last and
/// get the byes.
std::vector<int> drawOrder(int field)
{
    // Each pass pairs a rank with the one that completes the sum and turns every second pair over:
    // 1 becomes 1, 2, and with the sum 5 that becomes 1, 4, 3, 2. The field must be a power of
    // two, or more ranks come back than it has places.
    std::vector<int> ranks{1};
    while (std::ssize(ranks) < field) {
        const int sum = 2 * int(ranks.size()) + 1;
        std::vector<int> doubled;
        for (bool upper = true; const int rank : ranks) {
            doubled.insert(doubled.end(), {upper ? rank : sum - rank, upper ? sum - rank : rank});
            upper = !upper;
        }
        ranks = doubled;
    }
    return ranks;
}

/// Red at the table, green for a winner.
QString colourCode(const Seat& seat)
{
    if (seat.playing)
        return "r+";
    return seat.score.isPlayed() ? "g+" : "";
}

/// The seeded are blue on the slots that they did not have to play for.
bool isBlue(const Seat& seat)
{
    // A seeded entry that moved on by a bye stays blue, as no score was played for that slot.
    return seat.entry && seat.entry->seed > 0 && colourCode(seat).isEmpty();
}

} // namespace

// pairings reads m_plan while the members are being set up, so m_plan must stay declared before
// m_bracket.
Discipline::Discipline(const DisciplinePlan& plan, std::vector<Entry> entries, Hall& hall, Dice dice)
    : Event(plan.code, plan.schedule),
      m_plan(plan),
      m_bracket(pairings(), hall, dice)
{
    if (field() == 0)
        return;
    std::ranges::stable_sort(entries, std::greater(), &Entry::rating);
    // 24 entrants give 6 seeds, taken from the top of the sorted list.
    for (int index = 0; index < plan.entrants / entrantsPerSeed; ++index)
        entries[index].seed = index + 1;
    // 12 entries in a field of 16 leave ranks 13 to 16 as nobody. They are drawn against ranks 4
    // to 1, who so have the byes.
    entries.resize(field());
    for (int slot = 1; const int rank : drawOrder(field()))
        m_bracket.place(node(2 * slot++ - 1), entries[rank - 1]);
}

int Discipline::field() const
{
    // 24 entrants make a field of 32. Without the case for 0, a discipline not yet drawn would get
    // 16.
    return m_plan.entrants == 0 ? 0 : std::max(smallestField, int(std::bit_ceil(unsigned(m_plan.entrants))));
}

bool Discipline::hasThirdPlaceMatch() const
{
    // With fewer than four entrants a semi-final is a bye and has no real loser to send on.
    return m_plan.thirdPlaceMatch && m_plan.entrants >= semiFinalists;
}

int Discipline::matchCount() const
{
    // Each match of the tree puts out one entrant, so 12 need 11, and the match for third place is
    // one more.
    return std::max(m_plan.entrants - 1, 0) + int(hasThirdPlaceMatch());
}

std::vector<Pairing> Discipline::pairings() const
{
    std::vector<Pairing> matches;
    // Its sides have as many rounds behind them as the finalists, so standing first in the list
    // puts it before the final.
    if (hasThirdPlaceMatch())
        matches.push_back(thirdPlaceMatch);
    for (int record = 1; record < field(); ++record) {
        const int position = 2 * record;
        // Record 4 is position 8 with a reach of 4: the winners at 4 and 12 meet for it.
        const int reach = 1 << (levelOfRecord(record) - 1);
        Pairing match{node(position - reach), node(position + reach), node(position)};
        // In a field of 16 the semi-finals are the matches with reach 4, at positions 8 and 24;
        // their losers go to P1 and P3.
        if (hasThirdPlaceMatch() && reach == field() / semiFinalists)
            match.loser = position < field() ? thirdPlaceMatch.first : thirdPlaceMatch.second;
        matches.push_back(match);
    }
    return matches;
}

dbase::Table Discipline::emptyDrawTable()
{
    using dbase::Field;
    return dbase::Table({Field::text("Disz", 3), Field::number("Setz_Nr", 2), Field::number("Mal", 1),
                         Field::text("Spi", Entry::textWidth), Field::number("Lfd_Nr", 5),
                         Field::text("Farb1", 3), Field::logical("ss"), Field::text("Gew", Entry::textWidth),
                         Field::number("G_Nr1", 5), Field::number("G_Nr2", 5), Field::text("Farb2", 3),
                         Field::logical("sg"), Field::text("Ergebnis", 24), Field::text("T_1", 3),
                         Field::number("s_nr", 2), Field::text("r1", 1)});
}

void Discipline::appendTo(dbase::Table& draw) const
{
    for (int record = 1; record <= field(); ++record) {
        // The last record has no match in the tree, and so carries the one for third place.
        const bool isLast = record == field();
        const Seat drawn = m_bracket.seat(node(2 * record - 1));
        Seat won = m_bracket.seat(isLast ? thirdPlaceMatch.winner : node(2 * record));
        // No match leads on from the slot for third place, so setTable does not mark it as
        // playing. The table of its running match makes it red instead.
        if (isLast)
            won.playing = won.table.has_value();
        const Entry entrant = drawn.entry.value_or(Entry());
        const Entry winner = won.entry.value_or(Entry());
        // clang-format off
        draw.append({
            name(), record, levelOfRecord(record),
            entrant.text, entrant.number, colourCode(drawn), isBlue(drawn),
            winner.text, winner.number, winner.partnerNumber, colourCode(won), isBlue(won),
            won.score.text(), won.table ? QString::number(*won.table) : QString(),
            winner.seed, QString(isLast && hasThirdPlaceMatch() ? "*" : "")});
        // clang-format on
    }
}

} // namespace office

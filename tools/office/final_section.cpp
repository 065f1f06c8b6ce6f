/*
 * Turns one bracket of a final round into a run of records in a slot table. The constructor seats
 * the players on the entry slots of the layout and gives the bracket the layout's pairings; the
 * bracket then holds all that changes as results come in. appendTo() walks the blocks of the same
 * layout, reads the state of each slot back from the bracket and adds its records behind those of
 * other sections. Layout, player order and first number must therefore stay as they were at
 * construction.
 */
#include "office/final_section.h"

namespace office {
namespace {

using dbase::Field;
using dbase::Table;

/// In place of a player's number: the slot is no part of the bracket.
constexpr int unusedSlot = -99;

QString colourCode(const Seat& seat)
{
    return seat.playing ? "r+" : "g+";
}

/// The RLT program numbers a block by its kind, whether or not the final round has all of them:
/// the three parts, the three blocks of four and the six blocks of two of the Top 48.
int blockNumberOf(const Block& block)
{
    // The position in this list is the number: F1 is third and gives 3, P25 gives 4 and P1 gives
    // 7. A first slot that is not listed gives 0, as indexOf() answers -1.
    static const QStringList firstSlots = {"R1", "S1", "F1", "P25", "P33", "P41",
                                           "P1", "P5", "P9", "P13", "P17", "P21"};
    return int(firstSlots.indexOf(block.first.label())) + 1;
}

} // namespace

// The base class is built before the members, so it copies name and schedule before the plan is
// moved into m_plan. The layout is kept by reference and must outlive the section.
FinalSection::FinalSection(SectionPlan plan, const FinalLayout& layout, Hall& hall, Dice dice)
    : Event(plan.name, plan.schedule),
      m_plan(std::move(plan)),
      m_layout(layout),
      m_bracket(layout.pairings(), hall, dice)
{
    // Players are matched to entries by order alone. With a first number of 17 the third entry
    // gets number 19, and writeEntrySlot() subtracts the first number again to find the player.
    for (int index = 0; const Slot slot : layout.entries()) {
        const Player& player = m_plan.players[index];
        m_bracket.place(
            slot,
            {.text = player.shortName(), .number = m_plan.firstNumber + index, .rating = player.rating});
        ++index;
    }
}

Table FinalSection::emptySlotTable(const std::vector<Field>& ownFields)
{
    // appendTo() fills the first six fields by position, so their order is fixed. A table's own
    // fields go behind the common ones and are set by name.
    Table table({Field::number("D_3", 2), Field::number("Setz_Nr", 3), Field::number("Mal", 1),
                 Field::number("Skp", 3), Field::number("P_Nr", 3), Field::number("G_Nr1", 3),
                 Field::text("D_1", 1), Field::text("FD1", 3), Field::text("Spi", Entry::textWidth),
                 Field::number("Lfd_Nr", 3), Field::text("Farb1", 3), Field::text("FD2", 3),
                 Field::text("Gew", Entry::textWidth), Field::text("Farb2", 3), Field::text("Ergebnis", 24),
                 Field::text("R1", 1)});
    for (const Field& field : ownFields)
        table.addField(field);
    return table;
}

void FinalSection::appendTo(Table& table) const
{
    for (const Block& block : m_layout.blocks()) {
        const int blockNumber = blockNumberOf(block);
        for (int position = 1; position <= block.records(); ++position) {
            const int level = levelOfRecord(position);
            const int distance = 1 << (level - 1);
            const int record = table.append({blockNumber, position, level, distance, 0, 0});
            // Entries stand on every second slot, with the winners between them: in R1-R15, which
            // has 8 records, the third record holds entry R5 and winner slot R6. The last record
            // has no winner slot, so its P_Nr and G_Nr1 stay 0.
            const Slot entry{block.first.part, block.first.number + 2 * (position - 1)};
            writeKey(table, record);
            writeEntrySlot(table, record, entry);
            if (entry != block.last)
                writeWinnerSlot(table, record, {entry.part, entry.number + 1});
        }
    }
}

void FinalSection::writeKey(Table& table, int record) const
{
    table.set(record, u"D_0", m_plan.key.discipline);
    table.set(record, u"D_1", m_plan.key.side);
    table.set(record, u"D_2", m_plan.key.half);
    table.set(record, u"Bemerkung", m_plan.key.title);
    table.set(record, u"Ak", m_plan.key.ageClass);
}

void FinalSection::writeEntrySlot(Table& table, int record, Slot slot) const
{
    const Seat seat = m_bracket.seat(slot);
    const Entry entry = seat.entry.value_or(Entry());
    table.set(record, u"FD1", slot.label());
    table.set(record, u"Spi", entry.text);
    table.set(record, u"Lfd_Nr", m_layout.uses(slot) ? entry.number : unusedSlot);
    table.set(record, u"Farb1", colourCode(seat));
    // Without an entrant there is no number to look up, and the index below would fall outside the
    // players.
    if (entry.isNobody())
        return;
    const Player& player = m_plan.players[entry.number - m_plan.firstNumber];
    table.set(record, u"Verein", player.shortClub());
    table.set(record, u"Bezirk", player.district);
}

void FinalSection::writeWinnerSlot(Table& table, int record, Slot slot) const
{
    const Seat seat = m_bracket.seat(slot);
    const Entry entry = seat.entry.value_or(Entry());
    const int place = m_layout.placeOf(slot);
    table.set(record, u"FD2", slot.label());
    // While the match is on, its table stands in place of the winner's name.
    table.set(record, u"Gew", seat.table ? QString("<Tisch: %1>").arg(*seat.table) : entry.text);
    table.set(record, u"G_Nr1", m_layout.uses(slot) ? entry.number : unusedSlot);
    // A slot that decides a place keeps this colour whether or not its match is being played.
    table.set(record, u"Farb2", place > 0 ? QString("ge") : colourCode(seat));
    table.set(record, u"Ergebnis", seat.score.text());
    table.set(record, u"P_Nr", place);
    // The umpire's slip is printed when the match is called.
    table.set(record, u"R1", QString(seat.table || seat.score.isPlayed() ? "#" : ""));
}

} // namespace office

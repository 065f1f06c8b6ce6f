/*
 * Turns the rows of a bracket table into SlotRecords and works out final places from them.
 * parseSlotTable() resolves the columns once and then fills one record per row it is handed.
 * placementsOf() needs no table, only those records, but it finds the two players of a match by
 * their distance from the match in the list. The records must therefore reach it in parsed order,
 * neither filtered nor sorted.
 */
#include "exchange/slot_table.h"

#include "dbase/field_lookup.h"

namespace exchange {
namespace {

using dbase::Column;
using dbase::Record;

// No section gives away more places than it has players.
constexpr int mostPlaces = 48;

// One set of columns for either slot of a record, so that slotOf() serves entry and winner alike.
struct SlotColumns {
    Column label, name, number, colour;
};

// Only the first two characters count, in lower case. An empty or unknown code gives Plain.
SlotColour colourOf(QByteArrayView code)
{
    if (code.startsWith("g+"))
        return SlotColour::Green;
    if (code.startsWith("r+"))
        return SlotColour::Red;
    return code.startsWith("ge") ? SlotColour::Yellow : SlotColour::Plain;
}

Slot slotOf(Record record, const SlotColumns& columns)
{
    return {record.trimmed(columns.label), record.trimmed(columns.name), record.number(columns.number),
            colourOf(record.bytes(columns.colour))};
}

// The place must stay below mostPlaces because the loser takes the next one: 47 still gives 47 and
// 48. A running match names its table as winner and so decides nothing yet.
bool decidesPlaces(const SlotRecord& match)
{
    return match.place > 0 && match.place < mostPlaces && !match.winner.name.isEmpty()
           && !match.winner.isTableCall();
}

bool inSameSection(const SlotRecord& one, const SlotRecord& other)
{
    return one.discipline == other.discipline && one.side == other.side && one.half == other.half;
}

/// Null when the record's span points outside its section.
const Slot* loserOf(std::span<const SlotRecord> records, qsizetype index)
{
    const SlotRecord& match = records[index];
    const bool firstRound = match.span == 1;
    // A span of 4 at index 5 leads to records 3 and 7. In the first round 1 / 2 is 0, so the
    // players stand in the match's own record and the next one.
    const qsizetype first = index - match.span / 2;
    const qsizetype second = firstRound ? index + 1 : index + match.span / 2;
    // The bounds are tested before records[] is used. A span of 0, as when the table has no such
    // field, ends here too.
    if (match.span < 1 || first < 0 || second >= std::ssize(records) || !inSameSection(match, records[first])
        || !inSameSection(match, records[second]))
        return nullptr;

    // First-round players are entries; later ones are the winners of the matches before.
    const auto player = firstRound ? &SlotRecord::entry : &SlotRecord::winner;
    const Slot& upper = records[first].*player;
    // Two players may share a short name, so the number must agree as well.
    const bool upperWon = upper.name == match.winner.name && upper.number == match.winner.number;
    return upperWon ? &(records[second].*player) : &upper;
}

} // namespace

Result<std::vector<SlotRecord>> parseSlotTable(const dbase::Table& table)
{
    dbase::FieldLookup fields(table);
    const Column side = fields.required(u"D_1");
    const SlotColumns entry{fields.required(u"FD1"), fields.required(u"Spi"), fields.required(u"Lfd_Nr"),
                            fields.optional(u"Farb1")};
    const SlotColumns winner{fields.required(u"FD2"), fields.required(u"Gew"), fields.required(u"G_Nr1"),
                             fields.optional(u"Farb2")};
    // Where discipline or half is missing, all records agree in it, and inSameSection() goes by
    // the rest.
    const Column discipline = fields.optional(u"D_0");
    const Column half = fields.optional(u"D_2");
    const Column block = fields.optional(u"D_3");
    const Column position = fields.optional(u"Setz_Nr");
    const Column result = fields.optional(u"Ergebnis");
    const Column place = fields.optional(u"P_Nr");
    const Column span = fields.optional(u"Skp");
    const Column title = fields.optional(u"Bemerkung");
    const Column ageClass = fields.optional(u"Ak");
    const Column club = fields.optional(u"Verein");
    const Column district = fields.optional(u"Bezirk");
    return fields.mapRecords([&](Record record) {
        return SlotRecord{.discipline = record.number(discipline),
                          .side = record.trimmed(side),
                          .half = record.trimmed(half),
                          .block = record.number(block),
                          .position = record.number(position),
                          .entry = slotOf(record, entry),
                          .winner = slotOf(record, winner),
                          .result = record.trimmed(result),
                          .place = record.number(place),
                          .span = record.number(span),
                          .title = record.trimmed(title),
                          .ageClass = record.trimmed(ageClass),
                          .club = record.trimmed(club),
                          .district = record.trimmed(district)};
    });
}

std::vector<Placement> placementsOf(std::span<const SlotRecord> records)
{
    std::vector<Placement> placements;
    for (int index = 0; index < std::ssize(records); ++index) {
        const SlotRecord& match = records[index];
        // Without a loser the winner gets no place either, so places come in pairs.
        if (const Slot* loser = decidesPlaces(match) ? loserOf(records, index) : nullptr) {
            placements.push_back({index, match.place, match.winner.name, match.winner.number});
            // A match for place 3 gives 3 to the winner and 4 to the loser, both under the index
            // of that match.
            placements.push_back({index, match.place + 1, loser->name, loser->number});
        }
    }
    return placements;
}

} // namespace exchange

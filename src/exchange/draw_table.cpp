/*
 * Turns the rows of the draw table into draws and answers questions about the tree they form.
 * DrawColumns looks the columns up once per table, and both parsers check its failure before they
 * convert a record. The order in which records are appended gives them their number m, on which
 * the arithmetic of isFieldOf8() and loserOf() rests. offeredDisciplines() joins reading, parsing
 * and the test for a field of 8.
 */
#include "exchange/draw_table.h"

#include "dbase/field_lookup.h"
#include "exchange/paths.h"

#include <bit>

namespace exchange {
namespace {

using dbase::Column;
using dbase::Record;

// DrawColumns fills these by position, so their order must match its braces.
struct EntryColumns {
    Column text, number, colour, blue;
};

// Only the first two bytes of the colour count. "r+" and "g+" exclude each other, and other
// content leaves both flags false.
DrawEntry entryOf(Record record, const EntryColumns& columns)
{
    return {.text = record.text(columns.text),
            .number = record.number(columns.number),
            .playing = record.bytes(columns.colour).startsWith("r+"),
            .green = record.bytes(columns.colour).startsWith("g+"),
            .blue = record.flag(columns.blue)};
}

/// The columns of every field that the readers use.
class DrawColumns {
public:
    explicit DrawColumns(const dbase::Table& table)
    {
        dbase::FieldLookup fields(table);
        code = fields.required(u"Disz");
        drawn = {fields.required(u"Spi"), fields.required(u"Lfd_Nr"), fields.optional(u"Farb1"),
                 fields.optional(u"ss")};
        winner = {fields.required(u"Gew"), fields.required(u"G_Nr1"), fields.optional(u"Farb2"),
                  fields.optional(u"sg")};
        level = fields.required(u"Mal");
        result = fields.required(u"Ergebnis");
        partner = fields.optional(u"G_Nr2");
        matchTable = fields.optional(u"T_1");
        seed = fields.optional(u"s_nr");
        slot = fields.optional(u"Setz_Nr");
        thirdPlace = fields.optional(u"r1");
        // Taken after the last lookup, so that it can speak for all of them.
        failure = fields.failure();
    }

    DrawRecord recordOf(Record record) const
    {
        const QByteArrayView mark = record.bytes(thirdPlace);
        return {.drawn = entryOf(record, drawn),
                .winner = entryOf(record, winner),
                .winnersPartner = record.number(partner),
                .level = record.number(level),
                .result = record.text(result),
                .table = record.trimmed(matchTable),
                .seed = record.number(seed),
                .slot = record.number(slot),
                .marksThirdPlace = mark.startsWith('*') || mark.startsWith('#')};
    }

    Column code;
    std::optional<Failure> failure;

private:
    EntryColumns drawn, winner;
    Column level, result, partner, matchTable, seed, slot, thirdPlace;
};

} // namespace

int recordLevel(int m)
{
    // For m = 12, binary 1100, two trailing zeros give level 3.
    return 1 + std::countr_zero(unsigned(m));
}

const DrawRecord& Draw::record(int m) const
{
    static const DrawRecord blank;
    // Any m outside 1 to size() yields the shared blank record, so callers need no range check of
    // their own, not even for an empty draw.
    return m >= 1 && m <= size() ? m_records[m - 1] : blank;
}

bool Draw::isFieldOf8() const
{
    // Goes through the first-round pairs (1, 2), (3, 4) and so on; a single pair with two
    // participants rules out a field of 8.
    for (int m = 1; m < size(); m += 2) {
        if (record(m).drawn.number != 0 && record(m + 1).drawn.number != 0)
            return false;
    }
    return true;
}

const DrawRecord& Draw::loserOf(int m) const
{
    // The lowest set bit of m, halved, is the distance to the two matches that feed it: for m = 12
    // that is 4 / 2 = 2, so records 10 and 14.
    const int distance = (m & -m) / 2;
    const DrawRecord& upper = record(m - distance);
    // When the upper feeder's winner also won match m, the loser came from the lower one.
    return upper.winner.number == record(m).winner.number ? record(m + distance) : upper;
}

const Draw& DrawTable::discipline(const QString& code) const
{
    // Static because a reference to it is returned and must outlive the call.
    static const Draw none;
    const auto found = m_draws.find(code.trimmed());
    return found == m_draws.end() ? none : found->second;
}

Result<DrawTable> parseDrawTable(const dbase::Table& table)
{
    const DrawColumns columns(table);
    if (columns.failure)
        return *columns.failure;

    DrawTable draws;
    for (const Record record : table)
        draws.append(record.trimmed(columns.code), columns.recordOf(record));
    return draws;
}

Result<Draw> parseDiscipline(const dbase::Table& table, const QString& code)
{
    const DrawColumns columns(table);
    if (columns.failure)
        return *columns.failure;

    const QString wanted = code.trimmed();
    Draw draw;
    for (const Record record : table) {
        if (record.trimmed(columns.code) == wanted)
            draw.append(columns.recordOf(record));
    }
    return draw;
}

std::vector<DisciplineEntry> offeredDisciplines(std::vector<DisciplineEntry> listed, const QString& folder)
{
    std::erase_if(listed, [](const DisciplineEntry& entry) { return !entry.active; });

    // A reader of the draw table holds up the KO program's start: it is read only when needed.
    const QString path = inFolder(folder, drawTableFile);
    // Without a listed field of 16 there is nothing to correct, and the table stays unread.
    if (!fileExists(path)
        || std::ranges::none_of(listed, [](const DisciplineEntry& entry) { return entry.fieldSize == 16; }))
        return listed;
    if (const Result<DrawTable> draws = readTableWithRetry(path).then(parseDrawTable)) {
        for (DisciplineEntry& entry : listed) {
            if (entry.fieldSize == 16 && draws->discipline(entry.code).isFieldOf8())
                entry.fieldSize = 8;
        }
    }
    return listed;
}

} // namespace exchange

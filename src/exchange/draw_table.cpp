#include "exchange/draw_table.h"

#include "dbase/field_lookup.h"
#include "exchange/paths.h"

namespace exchange {
namespace {

using dbase::Column;
using dbase::Record;

struct EntryColumns {
    Column text, number, colour, blue;
};

DrawEntry entryOf(Record record, const EntryColumns& columns)
{
    return {.text = record.text(columns.text),
            .number = record.number(columns.number),
            .playing = record.bytes(columns.colour).startsWith("r+"),
            .green = record.bytes(columns.colour).startsWith("g+"),
            .blue = record.flag(columns.blue)};
}

} // namespace

const DrawRecord& Draw::record(int m) const
{
    static const DrawRecord blank;
    return m >= 1 && m <= size() ? m_records[m - 1] : blank;
}

bool Draw::isFieldOf8() const
{
    for (int m = 1; m < size(); m += 2) {
        if (record(m).drawn.number != 0 && record(m + 1).drawn.number != 0)
            return false;
    }
    return true;
}

const DrawRecord& Draw::loserOf(int m) const
{
    const int distance = (m & -m) / 2;
    const DrawRecord& upper = record(m - distance);
    return upper.winner.number == record(m).winner.number ? record(m + distance) : upper;
}

const Draw& DrawTable::discipline(const QString& code) const
{
    static const Draw none;
    const auto found = m_draws.find(code.trimmed());
    return found == m_draws.end() ? none : found->second;
}

Result<DrawTable> parseDrawTable(const dbase::Table& table)
{
    dbase::FieldLookup fields(table);
    const Column code = fields.required(u"Disz");
    const EntryColumns drawn{fields.required(u"Spi"), fields.required(u"Lfd_Nr"), fields.optional(u"Farb1"),
                             fields.optional(u"ss")};
    const EntryColumns winner{fields.required(u"Gew"), fields.required(u"G_Nr1"), fields.optional(u"Farb2"),
                              fields.optional(u"sg")};
    const Column level = fields.required(u"Mal");
    const Column result = fields.required(u"Ergebnis");
    const Column partner = fields.optional(u"G_Nr2");
    const Column matchTable = fields.optional(u"T_1");
    const Column seed = fields.optional(u"s_nr");
    const Column slot = fields.optional(u"Setz_Nr");
    const Column thirdPlace = fields.optional(u"r1");
    if (fields.failure())
        return *fields.failure();

    DrawTable draws;
    for (const Record record : table) {
        const QByteArrayView mark = record.bytes(thirdPlace);
        draws.append(record.trimmed(code), {.drawn = entryOf(record, drawn),
                                            .winner = entryOf(record, winner),
                                            .winnersPartner = record.number(partner),
                                            .level = record.number(level),
                                            .result = record.text(result),
                                            .table = record.trimmed(matchTable),
                                            .seed = record.number(seed),
                                            .slot = record.number(slot),
                                            .marksThirdPlace = mark.startsWith('*') || mark.startsWith('#')});
    }
    return draws;
}

std::vector<DisciplineEntry> offeredDisciplines(std::vector<DisciplineEntry> listed, const QString& folder)
{
    std::erase_if(listed, [](const DisciplineEntry& entry) { return !entry.active; });

    const QString path = inFolder(folder, drawTableFile);
    if (!fileExists(path))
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

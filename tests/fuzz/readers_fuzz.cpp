// Any table given to every typed reader, and a group's matches to the evaluation: a value or a
// failure, never a crash or a read outside the records.

#include "dbase/format.h"
#include "exchange/base_places.h"
#include "exchange/draw_table.h"
#include "exchange/slot_table.h"
#include "exchange/table_occupation.h"
#include "standings/auswertung.h"

#include <cstdint>

// Bytes that do not parse end the run early, so the readers get a real table, though its columns
// may fit none of them. A failed read is a normal outcome.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const Result<dbase::Table> table = dbase::parse(bytes, "fuzz.dbf");
    if (!table)
        return 0;

    std::ignore = exchange::parseGroupList(*table);
    std::ignore = exchange::parseDisciplineList(*table);
    std::ignore = exchange::parseAgeClassList(*table);
    std::ignore = exchange::parseBasePlaces(*table);
    std::ignore = exchange::countGroupPlayers(*table);
    std::ignore = exchange::parseTableConfig(*table);
    std::ignore = exchange::parseTableOccupation(*table);

    if (const auto matches = exchange::parseGroupMatches(*table))
        std::ignore = standings::auswertung(*matches);

    if (const auto slotRecords = exchange::parseSlotTable(*table))
        std::ignore = exchange::placementsOf(*slotRecords);

    // Record 0 is read below, hence the check for an empty table. The code comes from that record,
    // so the lookup is made with a value that the parsed table itself holds.
    if (const auto draws = exchange::parseDrawTable(*table); draws && !table->isEmpty()) {
        const dbase::Record first = (*table)[0];
        const QString code = first.trimmed(table->column(u"Disz"));
        const exchange::Draw& draw = draws->discipline(code);
        std::ignore = draw.isFieldOf8();
        // Match numbers go up in twos: a draw of size 8 is asked for the losers of 2, 4, 6 and 8.
        for (int m = 2; m <= draw.size(); m += 2)
            std::ignore = draw.loserOf(m);
    }
    return 0;
}

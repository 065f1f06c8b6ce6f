// Any bytes: a table or a failure, never a crash. A table that was read is written again and reads
// back with the same fields and records.

#include "dbase/format.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const Result<dbase::Table> table = dbase::parse(bytes, "fuzz.dbf");
    if (!table)
        return 0;

    const Result<dbase::Table> again = dbase::parse(dbase::serialize(*table), "again.dbf");
    if (!again || again->fields().size() != table->fields().size()
        || again->storedRecords() != table->storedRecords())
        std::abort();
    for (size_t index = 0; index < table->fields().size(); ++index) {
        const dbase::Field& before = table->fields()[index];
        const dbase::Field& after = again->fields()[index];
        if (after.type != before.type || after.width != before.width || after.decimals != before.decimals)
            std::abort();
    }
    return 0;
}

/*
 * Turns two dBASE tables into plain structs: columns are first looked up by name, then records are
 * read through them, one record for the configuration and a list for the occupation.
 */
#include "exchange/table_occupation.h"

#include "dbase/field_lookup.h"

#include <algorithm>

namespace exchange {

Result<TableConfig> parseTableConfig(const dbase::Table& table)
{
    dbase::FieldLookup fields(table);
    const dbase::Column tables = fields.required(u"Tisch_Anz");
    const dbase::Column umpires = fields.required(u"Mit_Schiri");
    const dbase::Column callUp = fields.required(u"Mit_Aufruf");
    // Checked before the emptiness test, so an empty table that lacks a field is still a failure.
    if (fields.failure())
        return *fields.failure();
    // Keeps table[0] below from reaching into a table without records.
    if (table.isEmpty())
        return TableConfig();

    const dbase::Record first = table[0];
    // A negative count becomes 0: -3 gives 0, 12 stays 12.
    return TableConfig{std::max(first.number(tables), 0), first.flag(umpires), first.flag(callUp)};
}

Result<std::vector<TableOccupation>> parseTableOccupation(const dbase::Table& table)
{
    dbase::FieldLookup fields(table);
    const dbase::Column number = fields.required(u"Tisch");
    const dbase::Column first = fields.required(u"Na_1");
    const dbase::Column second = fields.required(u"Na_2");
    const dbase::Column umpire = fields.optional(u"Schiri");
    return fields.mapRecords([&](dbase::Record record) {
        return TableOccupation{record.text(number), record.text(first), record.text(second),
                               record.text(umpire)};
    });
}

} // namespace exchange

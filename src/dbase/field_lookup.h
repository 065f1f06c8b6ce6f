#pragma once

#include "dbase/result.h"
#include "dbase/table.h"

#include <optional>

namespace dbase {

/// Finds the columns of a typed reader and remembers the first needed field that the table lacks.
///
///     FieldLookup fields(table);
///     const Column name = fields.required(u"Name");
///     const Column club = fields.optional(u"Verein");
///     return fields.mapRecords([&](Record record) { return Player{record.text(name), record.text(club)}; });
class FieldLookup {
public:
    explicit FieldLookup(const Table& table) : m_table(table) {}

    Column required(QStringView name);
    Column optional(QStringView name) const { return m_table.column(name); }

    const std::optional<Failure>& failure() const { return m_failure; }

    /// One value for each record, those marked as deleted included; or the failure.
    template <typename Convert>
    Result<std::vector<std::invoke_result_t<Convert, Record>>> mapRecords(Convert convert) const
    {
        if (m_failure)
            return *m_failure;
        std::vector<std::invoke_result_t<Convert, Record>> values;
        values.reserve(m_table.size());
        for (const Record record : m_table)
            values.push_back(convert(record));
        return values;
    }

private:
    const Table& m_table;
    std::optional<Failure> m_failure;
};

} // namespace dbase

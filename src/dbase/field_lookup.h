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
///     if (fields.failure())
///         return *fields.failure();
class FieldLookup {
public:
    explicit FieldLookup(const Table& table) : m_table(table) {}

    Column required(QStringView name);
    Column optional(QStringView name) const { return m_table.column(name); }

    const std::optional<Failure>& failure() const { return m_failure; }

private:
    const Table& m_table;
    std::optional<Failure> m_failure;
};

} // namespace dbase

/*
 * A missing field does not stop the lookups; mapRecords() later returns the first failure kept
 * here.
 */
#include "dbase/field_lookup.h"

namespace dbase {

Column FieldLookup::required(QStringView name)
{
    const Column column = m_table.column(name);
    if (!column && !m_failure)
        m_failure = {Failure::Kind::Damaged, m_table.source(), QString("Das Feld '%1' fehlt.").arg(name)};
    return column;
}

} // namespace dbase

/*
 * Refreshes a local copy of a polled table, writing it only after the read succeeds and any review
 * accepts.
 */
#include "exchange/local_copy.h"

namespace exchange {

Poll LocalCopy::update(const QString& source, const Review& review)
{
    if (!fileExists(m_file))
        forget();
    return m_watch.poll(source, [&] {
        Result<dbase::Table> table = m_policy.read(source);
        return table && (!review || review(*table)) && m_policy.write(m_file, *table);
    });
}

} // namespace exchange

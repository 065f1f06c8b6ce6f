/*
 * Keeps the last good row of one age class, so a failed poll leaves round and participants as they
 * were.
 */
#include "swiss/age_class_watch.h"

#include "exchange/paths.h"
#include "exchange/swiss_tables.h"

namespace swiss {

QString AgeClassWatch::listPath(const QString& folder) const
{
    return exchange::inFolder(folder, exchange::ageClassListFile);
}

bool AgeClassWatch::poll(const QString& folder)
{
    const QString list = listPath(folder);
    const exchange::Poll poll = m_ftime_ausw.poll(list, [this, &list] {
        const auto entries = exchange::readTable(list).then(exchange::parseAgeClassList);
        const auto entry = entries ? exchange::uniqueAgeClass(*entries, m_ageClass) : std::nullopt;
        if (entry)
            m_entry = *entry;
        return entry.has_value();
    });
    m_pending = poll == exchange::Poll::Pending;
    // Missing, Pending and Failed all answer false; pending() then tells the caller whether to
    // wait for the share.
    return poll == exchange::Poll::Updated || poll == exchange::Poll::Unchanged;
}

} // namespace swiss

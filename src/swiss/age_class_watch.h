#pragma once

#include "exchange/change_watch.h"
#include "exchange/selection_lists.h"

namespace swiss {

/// Follows the row of one age class in the CH program's age-class list, which tells its current
/// round and its number of participants. The list is read only when it has changed.
class AgeClassWatch {
public:
    explicit AgeClassWatch(QString ageClass) : m_ageClass(std::move(ageClass)) {}

    /// False while the list is missing, cannot be read, has not yet come from its share or does
    /// not name the class exactly once; then it is read again at the next call.
    bool poll(const QString& folder);
    /// The last poll found the list not yet come.
    bool pending() const { return m_pending; }
    QString listPath(const QString& folder) const;

    /// 0 before round 1.
    int currentRound() const { return m_entry.currentRound; }
    int participants() const { return m_entry.participants; }

private:
    QString m_ageClass;
    exchange::AgeClassEntry m_entry;
    exchange::ChangeWatch m_ftime_ausw;
    bool m_pending = false;
};

} // namespace swiss

#pragma once

#include "exchange/change_watch.h"
#include "exchange/retry.h"

namespace exchange {

/// How often the two steps of a copy are tried.
struct CopyPolicy {
    Result<dbase::Table> (*read)(const QString& path) = readTableWithRetry;
    Status (*write)(const QString& path, const dbase::Table& table) = writeCopyWithRetry;
};

/// Copy-on-change: an exchange table's copy in the working folder, with all its fields and records.
/// It outlives the run and stays in use while the exchange table cannot be read.
class LocalCopy {
public:
    /// Sees the table before it is written: may amend it, or refuse it by answering false.
    using Review = std::function<bool(dbase::Table&)>;

    explicit LocalCopy(QString file, CopyPolicy policy = {}) : m_file(std::move(file)), m_policy(policy) {}

    const QString& file() const { return m_file; }

    /// Copies the table if it has changed since the last successful copy of this run.
    Poll update(const QString& source, const Review& review = {});
    /// Makes the next update copy in any case.
    void forget() { m_watch.forget(); }

private:
    QString m_file;
    CopyPolicy m_policy;
    ChangeWatch m_watch;
};

/// The review that lets through what a typed reader can read.
template <typename Reader>
LocalCopy::Review readableBy(Reader reader)
{
    return [reader](const dbase::Table& table) { return bool(reader(table)); };
}

} // namespace exchange

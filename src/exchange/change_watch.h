#pragma once

#include "exchange/files.h"

#include <tuple>

namespace exchange {

enum class Poll {
    Missing,
    Unchanged,
    Updated,
    Failed,
    Pending, ///< the file's state has not come from its share yet: keep the picture and wait
};

/// The change test of everything that polls a table. The stamp is taken before the read, so that a
/// rewrite during the read shows at the next poll, and kept only after a good read, so that a failed
/// one is repeated. A file that has not come yet is no failure: the poll is Pending, and whenKnown()
/// tells when to poll again.
class ChangeWatch {
public:
    /// Calls `update()` when the file is not the one that was last read with success; `update`
    /// answers whether it succeeded.
    template <typename Update>
    Poll poll(const QString& path, Update update)
    {
        switch (lookAt(path)) {
        case Known::Missing:
            return Poll::Missing;
        case Known::Pending:
            // Nothing read yet: the read comes with the first look, not one wait after it.
            if (!m_read)
                std::ignore = hasArrived(path);
            return Poll::Pending;
        case Known::Present:
            break;
        }
        const std::optional<Stamp> current = stampOf(path);
        if (current == m_read)
            return Poll::Unchanged;
        if (!hasArrived(path))
            return Poll::Pending;
        // A read that met a newer state than the one looked at waits for that one.
        if (!update())
            return hasArrived(path) ? Poll::Failed : Poll::Pending;
        m_read = current;
        return Poll::Updated;
    }

    /// Makes the next poll read in any case.
    void forget() { m_read.reset(); }

private:
    std::optional<Stamp> m_read;
};

} // namespace exchange

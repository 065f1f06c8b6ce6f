#pragma once

#include "exchange/files.h"

namespace exchange {

enum class Poll { Missing, Unchanged, Updated, Failed };

/// The change test of everything that polls a table. The stamp is taken before the read, so that a
/// rewrite during the read shows at the next poll, and kept only after a good read, so that a failed
/// one is repeated.
class ChangeWatch {
public:
    /// Calls `update()` when the file is not the one that was last read with success; `update`
    /// answers whether it succeeded.
    template <typename Update>
    Poll poll(const QString& path, Update update)
    {
        const std::optional<Stamp> current = stampOf(path);
        if (!current)
            return Poll::Missing;
        if (current == m_read)
            return Poll::Unchanged;
        if (!update())
            return Poll::Failed;
        m_read = current;
        return Poll::Updated;
    }

    /// Makes the next poll read in any case.
    void forget() { m_read.reset(); }

private:
    std::optional<Stamp> m_read;
};

} // namespace exchange

#pragma once

// The office rewrites its tables in place, so an access that fails now will mostly succeed a moment
// later. It gets one more try; after that the caller gives up until its next tick. A file of an
// exchange folder that is read by its poller has had its tries there, off the one thread: a pause
// here would only hold the program.

#include "exchange/files.h"
#include "exchange/share_reading.h"

#include <chrono>
#include <functional>

namespace exchange {

inline constexpr std::chrono::milliseconds pauseBeforeReread{100};
inline constexpr std::chrono::milliseconds pauseBeforeRecopy{300};

/// Holds up the program; no event is handled meanwhile.
void pause(std::chrono::milliseconds duration);

/// While it lives, pause() calls the function instead of sleeping: the place where a test lets the
/// office finish its rewrite.
class PauseOverride {
public:
    using Function = std::function<void(std::chrono::milliseconds)>;

    explicit PauseOverride(Function replacement = [](std::chrono::milliseconds) {});
    ~PauseOverride();
    Q_DISABLE_COPY_MOVE(PauseOverride)

private:
    Function m_former;
};

template <typename Attempt>
auto withRetry(std::chrono::milliseconds wait, Attempt attempt)
{
    if (auto result = attempt(); result || isReadByPoller(result.failure().file))
        return result;
    pause(wait);
    return attempt();
}

Result<dbase::Table> readTableWithRetry(const QString& path);
/// Writes the local copy of an exchange table.
Status writeCopyWithRetry(const QString& path, const dbase::Table& table);

} // namespace exchange

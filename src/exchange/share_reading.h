#pragma once

// The exchange folders lie on the office's laptops, behind a WLAN: one look at a file may take a
// tenth of a second, and a laptop that leaves takes every access with it for many seconds. The
// programs have one thread, which must never wait for that. While a ShareReading lives, each
// exchange folder gets a poller: threads of its own that take the stamps of every file that was
// asked for, read each changed file whole that someone wants to read, and keep what they found.
// The one thread asks files.h, which answers from that at once, and learns from whenKnown() when
// something it waits for has come.
//
// A slow answer is no answer yet (Known::Pending), never a missing file. A file is missing when the
// share said so. A folder that has answered nothing for silenceLimit is taken as gone: all its files
// are missing until it answers again.

#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>

namespace exchange {

/// How long a folder may answer nothing before its files count as missing: two of the group table
/// windows' periods as they come (8 s), and more than the 20 s that an SMB client of a vanished
/// server takes before it gives up on its first access.
inline constexpr std::chrono::seconds silenceLimit{20};

/// The programs hold one for their whole run; tests that are not about shares hold none.
class ShareReading {
public:
    struct Settings {
        /// How often a file that was asked for is looked at again.
        std::chrono::milliseconds lookPeriod{1000};
        std::chrono::milliseconds silence{silenceLimit};
        /// Accesses to one folder on their way at a time.
        int inFlight = 8;
    };

    explicit ShareReading(Settings settings);
    ShareReading() : ShareReading(Settings{}) {}
    ~ShareReading();
    Q_DISABLE_COPY_MOVE(ShareReading)
};

/// Whether looks and reads of the file are made by a poller, never by the caller.
bool isReadByPoller(const QString& path);

/// Calls `then` once on the one thread, when none of `paths` is pending any more (lookAt(),
/// hasArrived()), or when their folder has fallen silent; queued at once when none is pending now.
/// Nothing is called once `receiver` is gone. A second call with the same receiver and paths
/// replaces the first, so that a window that meets the same wait at every tick waits once.
void whenKnown(QObject* receiver, const QStringList& paths, std::function<void()> then);

} // namespace exchange

#pragma once

// An operator's click that needs the exchange folders may meet answers that are still on their way
// over the WLAN. It then waits for them instead of taking them as missing: the click is tried again
// once they have come, and finishes only when it needs nothing that is not yet known.

#include "exchange/files.h"

#include <QObject>

#include <functional>

namespace exchange {

/// What one try of an action still waits for: the files and folders whose answer has not come.
class Awaited {
public:
    /// lookAt(), noting the file when its answer is still on its way.
    Known look(const QString& path);
    Known lookFolder(const QString& path);
    /// Whether the file is known to be present and a read would answer its present state now. A file
    /// that is still to come is noted; one that is known to be missing needs no wait.
    bool read(const QString& path);
    void note(const QString& path);

    bool isEmpty() const { return m_paths.isEmpty(); }
    const QStringList& paths() const { return m_paths; }

private:
    QStringList m_paths;
};

/// Runs `attempt` now and, for as long as it answers that it waits for something, again when that
/// has come. A try that waits must leave nothing behind that the next try would repeat. `name`
/// tells an owner's actions apart: a second start of the same action replaces the one that waits,
/// and nothing runs once `owner` is gone. Each is an action of the operator's: while it waits between
/// its tries, it is an OperatorWait.
void untilKnown(QObject* owner, const QString& name, std::function<Awaited()> attempt);

/// Drops the action of that name that waits, if any.
void stopWaiting(QObject* owner, const QString& name);

} // namespace exchange

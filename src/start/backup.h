#pragma once

// A hidden gesture saves the tournament office's tables into two folders beside the program:
// COPY_RLT for the RLT program's groups and final rounds, COPY_KO for the KO program's tables.
// From the copied groups it can also make a list of all players with their age classes.

#include "display/shared_state.h"
#include "exchange/operator_wait.h"
#include "start/backup_copies.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QTimer;

namespace start {

/// Each part of the backup is put together in a folder of its own beside it, COPY_RLT_neu or
/// COPY_KO_neu, on a thread of its own, while the control window goes on answering; the boxes come
/// on the one thread as the copying gets on. A table that cannot be copied keeps its copy from the
/// earlier backup; a disk that takes no more leaves the earlier backup whole. A folder that is not
/// set or cannot be reached leaves the earlier backup as it is. The knockout refresh pauses while
/// its tables are copied. While a folder is waited for or copied, the operator sees that the program
/// is busy; not while a box is up.
class Sicherung : public QObject {
    Q_OBJECT

public:
    Sicherung(const display::SharedState& state, QTimer& refreshTimer, QObject* parent);

    /// Asks first; does nothing while a backup runs.
    void start();
    bool isRunning() const { return m_running; }

signals:
    void finished();

private:
    /// Runs `part` once the folder is known to be there, `otherwise` once it is known not to be.
    void whenReachable(const QString& folder, std::function<void()> part, std::function<void()> otherwise);
    void backUpRlt();
    void completeRlt(const PartCopy& copied);
    void backUpKo();
    void report(const QString& program, const PartCopy& part);
    void end();

    void pauseRefresh();
    void resumeRefresh();

    const display::SharedState& m_state;
    QPointer<QTimer> m_refreshTimer;
    bool m_refreshRan = false;
    bool m_running = false;
    QString m_rltFolder;
    QString m_koFolder;
    exchange::OperatorWait m_copying;
};

} // namespace start

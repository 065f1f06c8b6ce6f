#pragma once

#include <QStringList>

class QObject;

namespace start {

/// What Tavlora does before its first window: clears away the last run's scratch tables and creates
/// or upgrades its 25 tables. Returns what the operator must be told.
QStringList prepareLocalFiles();

/// This computer's exchange folders, C:\Quendrix and its CH-TURNIER, when they are missing; returns
/// what could not be made. Waits as long as that folder takes to answer: someone may have mapped the
/// office's laptop there.
QStringList createExchangeFolders();
/// The same on a thread of its own, as the control window `window` opens, so that a share there that
/// hangs keeps no window away; the folders are made once it answers, and what could not be made is
/// told then.
void createExchangeFoldersAside(QObject* window);

} // namespace start

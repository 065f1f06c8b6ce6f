#pragma once

#include <QStringList>

namespace start {

/// What Tavlora does before its first window: clears away the last run's scratch tables and creates
/// or upgrades its 25 tables. Returns what the operator must be told.
QStringList prepareLocalFiles();

/// This computer's exchange folders, C:\Quendrix and its CH-TURNIER, when they are missing; returns
/// what could not be made. Waits as long as that folder takes to answer: someone may have mapped the
/// office's laptop there.
QStringList createExchangeFolders();

} // namespace start

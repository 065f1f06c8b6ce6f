#pragma once

#include <QStringList>

namespace start {

/// What Tavlora does before its first window: clears away the last run's scratch tables, creates or
/// upgrades its 25 tables, and creates this computer's exchange folder. Returns what the operator
/// must be told.
QStringList prepareLocalFiles();

} // namespace start

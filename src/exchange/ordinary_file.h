#pragma once

// Opening for reading can wait for ever: a pipe that has taken the name of a table waits for a
// writer, and another program may put one there between our look at the name and the open.

#include "dbase/result.h"

#include <QFile>

namespace exchange {

/// Opens `file`, unbuffered, for reading, without waiting for anything. What opened is kept only
/// when it is an ordinary file; anything else under the name is taken as missing.
Status openOrdinaryFile(QFile& file, const QString& path);

} // namespace exchange

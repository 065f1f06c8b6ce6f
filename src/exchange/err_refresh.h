#pragma once

// Webrana's guard of a read from an exchange folder: one attempt and no wait. A read that fails is
// skipped, and the next run of the cycle tries again, so that a dropped network never holds up a
// run.

#include "exchange/copy_err_t16.h"
#include "exchange/local_copy.h"

namespace exchange {

Result<dbase::Table> err_refresh(const QString& path);

/// How Webrana copies its lists: each step guarded as above.
inline constexpr CopyPolicy firstAttemptCopy{err_refresh, writeCopyAtFirstAttempt};

} // namespace exchange

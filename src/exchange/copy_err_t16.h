#pragma once

// Webrana's guard of the copy of an exchange list into the working folder. A copy that is refused
// because another program holds the file is tried again at once, up to 100 attempts in all; any
// other failure ends it at once.

#include "exchange/local_copy.h"

#include <functional>

namespace exchange {

inline constexpr int copyAttempts = 100;

/// Runs the copy and answers `kurzvari`: the number of failed attempts. 0 means that the first
/// attempt succeeded.
int copy_err_t16(const std::function<Status()>& copy);

/// Writes the local copy under copy_err_t16. Only a copy that succeeded at its first attempt
/// counts, so that one which met the office at work is copied again at the next call.
Status writeCopyAtFirstAttempt(const QString& path, const dbase::Table& table);

/// How Webrana copies its lists: the list is read once and with no wait, so that a dropped network
/// holds up no run, and the copy is written as above.
inline constexpr CopyPolicy firstAttemptCopy{readTable, writeCopyAtFirstAttempt};

} // namespace exchange

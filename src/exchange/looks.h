#pragma once

// One look at a file or folder, made at once. A share whose server, or the way to it, is away fails
// an access only after a while, and with an error of its own; that is no answer, and a missing file
// is only one that the share said is not there.

#include "dbase/result.h"

#include <QDateTime>

namespace exchange {

struct LookedAt {
    enum class Kind { File, Folder, Other };
    Kind kind = Kind::Other;
    QDateTime modified;
    qint64 size = 0;
};

/// Fails with Failure::Kind::Missing when there is no such entry, and with Kind::Pending when the
/// share did not answer. `native` is a path of this machine (paths.h).
Result<LookedAt> lookNow(const QString& native, const QString& path);

/// What an error of the operating system means for an access to `path`: a missing entry, a refusal,
/// or no answer.
Failure failureOf(int error, const QString& path);

} // namespace exchange

#pragma once

// The operator's work is saved whole or not at all: a save killed at any step, or failed by the disk
// at any file, leaves the old files or the new ones, never a mix. These checks run a save through
// every such moment; each test program brings the saves of its own programs.

#include "dbase/result.h"

#include <QString>

#include <functional>

namespace support {

/// One of the saves of the operator's work, as its program makes it, and the program's start,
/// which is the first thing that runs after the process was killed.
struct Save {
    std::function<Status(int edition)> save;
    std::function<void()> start;
    /// The files belong together: all of them are of one edition. Else each file is of one.
    bool together = true;
    /// The files that the disk fails: those whose failure the save reports.
    std::function<bool(const QString& path)> reported = [](const QString&) { return true; };
    /// The save tries a file once more after a failure; the disk then refuses it again.
    bool retries = false;
};

/// The process is killed at any step of the save: every step of every file's replacement is a
/// moment at which the disk holds what it leaves, and the program starts again on that.
void killedAtEveryStep(const Save& work);

/// The disk fills up in the middle of any one file, or a file cannot be replaced, perhaps
/// because another program holds it.
void failingAtEveryFile(const Save& work);

} // namespace support

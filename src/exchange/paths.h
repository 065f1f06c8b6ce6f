#pragma once

// Paths are stored, shown and passed around as the operator knows them from Windows. Only the
// functions that touch a file turn them into paths of this machine. A relative path lies in the
// working folder; an empty path names nothing.

#include <QString>

namespace exchange {

/// The path by which this machine reaches the file. Off Windows, "C:\" is the home folder, "\"
/// separates like "/", and a name that does not exist as written is matched without regard to case.
QString nativePath(const QString& path);
/// The same from the text alone, without asking the disk: letters keep their case as written.
QString nativeSpelling(const QString& path);

/// Whether a text from a table may become (part of) a file name: it holds no path separator, no
/// drive colon and no control character.
bool isPlainFileName(QStringView name);

/// The path of a file in a folder. Empty, and thus a missing file, when the folder is not set or
/// the name is not a plain one.
QString inFolder(const QString& folder, const QString& name);

} // namespace exchange

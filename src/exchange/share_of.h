#pragma once

#include <QString>

namespace exchange {

/// What the folder lies on, for the accesses that one client makes to it: on Windows the
/// `//server` of a network path or the drive, elsewhere the file system mounted there. Folders of
/// one share name the same; answered from the path and this computer's own tables, without an
/// access to the folder, which may be one that hangs. The folder is written as nativeSpelling() has it.
QString shareOf(const QString& folder);

} // namespace exchange

#pragma once

// Apart from the local tables, so that the tests of those, which need no windows, run as Windows
// programs without Qt's GUI libraries.

class QObject;

namespace start {

/// createExchangeFolders() on a thread of its own, as the control window `window` opens, so that a
/// share there that hangs keeps no window away; the folders are made once it answers, and what could
/// not be made is told then.
void createExchangeFoldersAside(QObject* window);

} // namespace start

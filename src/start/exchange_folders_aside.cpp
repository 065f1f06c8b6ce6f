/*
 * Runs createExchangeFolders off the one thread, tied to the window, with showNotes as receiver.
 */
#include "start/exchange_folders_aside.h"

#include "desktop/application.h"
#include "desktop/off_thread.h"
#include "start/create_tables.h"

namespace start {

void createExchangeFoldersAside(QObject* window)
{
    desktop::offTheOneThread(window, createExchangeFolders, desktop::showNotes);
}

} // namespace start

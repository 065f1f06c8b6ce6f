#include "start/backup_folders.h"

#include "exchange/files.h"

namespace start {

QString stagingOf(const QString& folder)
{
    return folder + "_neu";
}

void recoverBackups()
{
    for (const QString& folder : {rltBackupFolder, koBackupFolder}) {
        exchange::recoverFolder(folder);
        exchange::removeFolder(stagingOf(folder));
    }
}

} // namespace start

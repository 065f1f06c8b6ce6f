/*
 * Names the folder in which a new backup is assembled, turns file paths of either folder into the
 * operator's spelling, and settles both backups at start-up.
 */
#include "start/backup_folders.h"

#include "exchange/files.h"

#include <QDirIterator>

namespace start {

QString stagingOf(const QString& folder)
{
    return folder + "_neu";
}

QString shownName(const QString& path)
{
    QString shown = path;
    for (const QString& folder : {rltBackupFolder, koBackupFolder}) {
        // COPY_RLT_neu/08.DBF becomes COPY_RLT/08.DBF here. The slashes are turned last because
        // this test needs them forward.
        if (shown.startsWith(stagingOf(folder) + '/'))
            shown.replace(0, stagingOf(folder).size(), folder);
    }
    return shown.replace('/', '\\');
}

QString heldFileIn(const QString& folder)
{
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    return files.hasNext() ? shownName(files.next()) : QString();
}

void recoverBackups()
{
    for (const QString& folder : {rltBackupFolder, koBackupFolder}) {
        exchange::recoverFolder(folder);
        exchange::removeFolder(stagingOf(folder));
    }
}

} // namespace start

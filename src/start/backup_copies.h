#pragma once

// The copying of a backup, on a thread of its own: the reads of the share may take as long as the
// share takes, and a copy that failed waits before its second try. Nothing here shows a box; what
// happened goes back to the one thread, which tells the operator.

#include <QStringList>

#include <optional>

namespace start {

/// One part of the backup, COPY_RLT or COPY_KO, as far as it has come.
struct PartCopy {
    QString folder;
    /// What each copy that failed twice reported, in order.
    QStringList failures;
    /// Files of the new backup that could not be copied and hold the earlier backup's copy.
    QStringList earlierCopies;
    /// Files that could not be copied and that the earlier backup lacked as well.
    QStringList lacking;
    /// Why the part cannot be done, perhaps without more to say; the earlier backup stays whole.
    std::optional<QString> broken;
    /// The player list stands in the backup.
    bool playerList = false;
    /// The earlier backup could not be removed after the new one took its place; the file that a
    /// program holds, when one is left.
    std::optional<QString> heldAside;
};

/// The group list, the groups and the RLT program's other tables, and the age classes, into a new
/// backup beside COPY_RLT.
PartCopy copyRlt(const QString& rltFolder);
/// The KO program's tables, under their short names, into a new backup beside COPY_KO.
PartCopy copyKo(const QString& koFolder);

/// The player list when wanted, and whatever else lay in the earlier backup; then the new backup
/// takes the earlier one's place. A part that cannot be done only leaves the earlier backup.
PartCopy completePart(PartCopy part, bool withPlayerList);

} // namespace start

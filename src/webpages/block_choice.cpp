/*
 * Supplies the block dialog's lists from the local copies of the office's group and discipline
 * lists, and converts its rows to and from the saved blocks. Both reload functions look each saved
 * entry up in today's list by its shortened name and keep it with a note when nothing matches.
 * groupBlocksOf and knockoutBlocksOf go the other way and leave the note out, so it is not stored.
 * An unreadable list copy counts as an empty one.
 */
#include "webpages/block_choice.h"

#include "dbase/table.h"
#include "exchange/draw_table.h"
#include "exchange/folders.h"
#include "exchange/group_table.h"
#include "exchange/paths.h"
#include "standings/auswertung.h"

#include <QDir>

namespace webpages {
namespace {

using exchange::DisciplineEntry;
using exchange::GroupEntry;
using standings::figureText;

/// What a block keeps of a group's name.
constexpr int storedNameLength = 4;
constexpr int storedTitleLength = 17;

// Beside an entry that today's list copy lacks. The office rewrites its lists all day, so the entry
// stays and is saved as it was, until the operator removes it.
const QString missingGroupNote =
    "Dieser Eintrag fehlt zurzeit in der Liste des RLT-Programms. Er bleibt im Block, bis er entfernt wird.";
const QString missingDisciplineNote =
    "Dieser Eintrag fehlt zurzeit in der Liste des KO-Programms. Er bleibt im Block, bis er entfernt wird.";

// Table texts may be padded to their field's width, and padding must not make two names differ.
bool sameText(const QString& a, const QString& b)
{
    return dbase::withoutPadding(a) == dbase::withoutPadding(b);
}

std::vector<GroupEntry> copiedGroups()
{
    std::vector<GroupEntry> groups =
        exchange::readTable(groupListCopy).then(exchange::parseGroupList).valueOr({});
    // A listed group that cannot be shown is dropped too, so reloadGroupBlocks finds it missing.
    std::erase_if(groups, [](const GroupEntry& group) { return !group.canBeShown(); });
    return groups;
}

std::vector<DisciplineEntry> activeDisciplines()
{
    std::vector<DisciplineEntry> disciplines =
        exchange::readTable(disciplineListCopy).then(exchange::parseDisciplineList).valueOr({});
    std::erase_if(disciplines, [](const DisciplineEntry& discipline) { return !discipline.active; });
    return disciplines;
}

bool isWorkingFolder(const QString& folder)
{
    if (folder.isEmpty())
        return false;
    const QString canonical = QDir(exchange::nativePath(folder)).canonicalPath();
    // Canonical paths resolve links and relative parts, so two spellings of one folder compare
    // equal. A folder that does not exist has an empty canonical path and never matches.
    return !canonical.isEmpty() && canonical == QDir::current().canonicalPath();
}

bool workingInAnExchangeFolder(const Paths& paths)
{
    return isWorkingFolder(paths.extern_path) || isWorkingFolder(paths.extern_path_2)
           || isWorkingFolder(exchange::localExchangeFolder);
}

} // namespace

Rows offeredGroups()
{
    Rows rows;
    for (const GroupEntry& group : copiedGroups())
        rows.append({group.name, figureText(group.size, 2), QString()});
    return rows;
}

Rows offeredDisciplines(const QString& koFolder)
{
    Rows rows;
    for (const DisciplineEntry& discipline : exchange::offeredDisciplines(activeDisciplines(), koFolder))
        rows.append({discipline.title, figureText(discipline.fieldSize, 3), discipline.code});
    return rows;
}

BlockRows reloadGroupBlocks(const Paths& paths)
{
    const bool listCopied = exchange::fileExists(groupListCopy);
    const std::vector<GroupEntry> groups = copiedGroups();
    // Asked only where there is a file to remove: the answer may have to come from a share.
    std::optional<bool> mayRemove;
    BlockRows blocks;
    for (int i = 0; i < blocksOfAKind; ++i) {
        for (const GroupBlockEntry& entry : readGroupBlock(i + 1)) {
            const QString stored = exchange::groupOfTableName(entry.fgruppe).left(storedNameLength);
            // The block keeps four characters of the name, so the list's names are cut alike
            // before comparing; of two that share them, the first listed one wins.
            const auto group = std::ranges::find_if(groups, [&stored](const GroupEntry& candidate) {
                return sameText(candidate.name.left(storedNameLength), stored);
            });
            if (group != groups.end()) {
                blocks[i].append({stored, figureText(group->size, 2), QString()});
                continue;
            }
            blocks[i].append({stored, figureText(entry.grsys, 2), QString(), missingGroupNote});
            const QString leftOver = exchange::inFolder(".", entry.fgruppe + ".dbf");
            // Without the check for the list copy, a missing copy would make every saved group
            // look withdrawn and cost its file.
            if (!listCopied || !exchange::fileExists(leftOver))
                continue;
            // The first answer serves the files that follow.
            if (!mayRemove)
                mayRemove = !workingInAnExchangeFolder(paths);
            if (*mayRemove)
                exchange::removeFile(leftOver);
        }
    }
    return blocks;
}

BlockRows reloadKnockoutBlocks()
{
    const std::vector<DisciplineEntry> disciplines = activeDisciplines();
    BlockRows blocks;
    for (int i = 0; i < blocksOfAKind; ++i) {
        // The knockout blocks are numbered on from the group blocks, so index 0 reads block 7.
        for (const KnockoutBlockEntry& entry : readKnockoutBlock(blocksOfAKind + i + 1)) {
            const auto titled = [&entry](const DisciplineEntry& discipline) {
                return sameText(discipline.title, entry.fbemerkung.left(storedTitleLength));
            };
            // Title and code together come first, which tells apart disciplines of equal title. If
            // the code has changed since, the title alone finds the entry and supplies the current
            // code.
            auto found = std::ranges::find_if(disciplines, [&](const DisciplineEntry& discipline) {
                return titled(discipline) && discipline.code == entry.fdisz;
            });
            if (found == disciplines.end())
                found = std::ranges::find_if(disciplines, titled);
            // The title and field size stay as saved in both branches; the list contributes the
            // code alone.
            if (found != disciplines.end())
                blocks[i].append({entry.fbemerkung, figureText(entry.ffeld, 3), found->code});
            else
                blocks[i].append(
                    {entry.fbemerkung, figureText(entry.ffeld, 3), entry.fdisz, missingDisciplineNote});
        }
    }
    return blocks;
}

GroupBlocks groupBlocksOf(const BlockRows& rows)
{
    GroupBlocks blocks;
    for (int i = 0; i < blocksOfAKind; ++i) {
        // The size comes back from padded text, " 8" as 8, and a text that is no number becomes 0.
        for (const QStringList& row : rows[i])
            blocks[i].push_back({exchange::groupTableName(row.value(0)), row.value(1).trimmed().toInt()});
    }
    return blocks;
}

KnockoutBlocks knockoutBlocksOf(const BlockRows& rows)
{
    KnockoutBlocks blocks;
    for (int i = 0; i < blocksOfAKind; ++i) {
        // The entry wants title, code, size, whereas the row holds title, size, code.
        for (const QStringList& row : rows[i])
            blocks[i].push_back({row.value(0).trimmed().left(storedTitleLength), row.value(2).trimmed(),
                                 row.value(1).trimmed().toInt()});
    }
    return blocks;
}

} // namespace webpages

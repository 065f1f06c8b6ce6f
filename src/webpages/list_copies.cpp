/*
 * Keeps the local copies of the two lists up to date and tells which exchange tables must arrive
 * before that can be done. tablesNotYetKnown() names what is outstanding, and load_auswahl() then
 * copies and picks at most one warning. The two are tied by m_counted, the stamp of the group list
 * at its last recount, which spares the groups' tables while the list is unchanged.
 */
#include "webpages/list_copies.h"

#include "desktop/list_warnings.h"
#include "exchange/draw_table.h"
#include "exchange/group_table.h"
#include "exchange/paths.h"

namespace webpages {
namespace {

using exchange::ListSighting;

std::optional<QString> staleDataText(const ListSighting& rlt, const ListSighting& ko)
{
    if (rlt.staleDate && ko.staleDate) {
        return QString("Daten nicht von heute.   RLT vom: %1   u. KO vom: %2\n"
                       "RLT/KO-Programm wurde vermutlich noch nicht gestartet\noder Pfadeingabe fasch !")
            .arg(desktop::shortDate(*rlt.staleDate), desktop::shortDate(*ko.staleDate));
    }
    if (ko.staleDate)
        return desktop::staleListText("KO-Daten", "KO", *ko.staleDate);
    if (rlt.staleDate)
        return desktop::staleListText("RLT-Daten", "RLT", *rlt.staleDate);
    return std::nullopt;
}

/// Webrana's boxes show no sign.
desktop::Message withoutSign(desktop::Message message)
{
    message.icon = QMessageBox::NoIcon;
    return message;
}

} // namespace

QStringList ListCopies::tablesNotYetKnown(const Paths& paths, bool Path_Wechsel) const
{
    using namespace exchange;
    QStringList waiting;
    // Notes a path that has not arrived and answers whether its table can be read now.
    const auto ask = [&waiting](const QString& path) {
        if (!hasArrived(path))
            waiting << path;
        return !waiting.contains(path);
    };
    // The group tables can be named only once the list itself has arrived. An answer that holds
    // just the list may therefore be followed by one with its groups, so the question has to be
    // repeated until nothing is waiting.
    if (const QString& folder = paths.extern_path; !folder.isEmpty()) {
        // The recount reads the table of every group that the list names.
        if (const QString list = inFolder(folder, groupListFile);
            ask(list) && (Path_Wechsel || !m_counted || stampOf(list) != m_counted)) {
            for (const GroupEntry& group : readTable(list).then(parseGroupList).valueOr({}))
                ask(groupTablePath(folder, group.name));
        }
    }
    if (const QString& folder = paths.extern_path_2; !folder.isEmpty()) {
        ask(inFolder(folder, disciplineListFile));
        ask(inFolder(folder, drawTableFile));
    }
    // A folder's own answer comes with its files'; it is waited for alone only where none is asked.
    for (const QString& folder : {paths.extern_path, paths.extern_path_2}) {
        if (waiting.isEmpty() && !folder.isEmpty() && lookAtFolder(folder) == Known::Pending)
            waiting << folder;
    }
    // A path can be noted twice, for instance when the list names a group twice.
    waiting.removeDuplicates();
    return waiting;
}

std::optional<desktop::Message> ListCopies::load_auswahl(const Paths& paths, bool Path_Wechsel)
{
    using namespace exchange;
    if (Path_Wechsel)
        m_groups.forget();
    const ListSighting ko = updateListCopy(m_disciplines, paths.extern_path_2, disciplineListFile,
                                           readableBy(parseDisciplineList));
    const ListSighting rlt = updateListCopy(m_groups, paths.extern_path, groupListFile,
                                            withRecountedSizes(paths.extern_path, PairSize::Four));
    m_counted = stampOf(inFolder(paths.extern_path, groupListFile));

    // Returning here leaves m_date_rlt_ko untouched, so the one check of the dates is still to
    // come when a list turns up. If only one list is missing, the dates are judged at once.
    if (ko.missing && rlt.missing)
        return withoutSign(desktop::missingListsWarning(paths.extern_path));
    // std::exchange() hands back the old flag while setting it: the first call passes, later ones
    // stop here, whether or not the dates were stale.
    if (std::exchange(m_date_rlt_ko, true))
        return std::nullopt;
    if (const std::optional<QString> text = staleDataText(rlt, ko))
        return withoutSign(desktop::staleDataWarning(*text));
    return std::nullopt;
}

} // namespace webpages

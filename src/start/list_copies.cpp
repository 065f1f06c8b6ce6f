/*
 * Brings the three local list copies up to date and decides which single warning the operator
 * gets. Each list is compared with its exchange folder, and whatever has not answered is passed to
 * the caller, who repeats the update. Missing lists come before stale dates.
 */
#include "start/list_copies.h"

#include "desktop/list_warnings.h"

namespace start {
namespace {

using exchange::ListSighting;

// Only one text is given: both dates if RLT and KO are stale, otherwise KO, then RLT. CH is named
// only when neither of them is stale.
std::optional<QString> staleDataText(const ListSighting& rlt, const ListSighting& ko, const ListSighting& ch)
{
    if (rlt.staleDate && ko.staleDate) {
        return QString("Daten nicht von heute !\nRLT vom: %1   u. KO vom: %2\n\n"
                       "RLT/KO-Programm wurde vermutlich noch nicht gestartet\noder Pfadeingabe fasch !")
            .arg(desktop::shortDate(*rlt.staleDate), desktop::shortDate(*ko.staleDate));
    }
    if (ko.staleDate)
        return desktop::staleListText("KO-Daten", "KO", *ko.staleDate);
    if (rlt.staleDate)
        return desktop::staleListText("RLT-Daten", "RLT", *rlt.staleDate);
    if (ch.staleDate)
        return desktop::staleListText("CH-Turnier Daten", "CH", *ch.staleDate);
    return std::nullopt;
}

} // namespace

std::optional<desktop::Message> ListCopies::update(const display::SharedState& state,
                                                   exchange::Awaited& waits)
{
    using namespace exchange;
    // Kept apart from waits, which may already hold the caller's own folders and so cannot show
    // whether the lists are complete.
    Awaited lists;
    const ListSighting ko = updateListCopy(m_disciplines, state.extern_path_2, disciplineListFile,
                                           readableBy(parseDisciplineList), &lists);
    const ListSighting rlt =
        updateListCopy(m_groups, state.extern_path, groupListFile,
                       withRecountedSizes(state.extern_path, PairSize::Two, &lists), &lists);
    const ListSighting ch = updateListCopy(m_ageClasses, state.extern_path_ch, ageClassListFile,
                                           readableBy(parseAgeClassList), &lists);
    // The warning is judged on all three lists at once.
    for (const QString& path : lists.paths())
        waits.note(path);
    if (!lists.isEmpty())
        return std::nullopt;

    if (ko.missing && rlt.missing)
        return desktop::missingListsWarning(state.extern_path);
    // The first judgement finds false and goes on; later ones find true and stop. Two missing
    // lists return earlier, so they are told each time and do not use up the date check.
    if (std::exchange(m_date_rlt_ko, true))
        return std::nullopt;
    if (const std::optional<QString> text = staleDataText(rlt, ko, ch))
        return desktop::staleDataWarning(*text);
    return std::nullopt;
}

} // namespace start

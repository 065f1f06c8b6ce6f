/*
 * Brings the tables of the shared folder into memory and turns them into places, for the knockout
 * list and for the final rounds. Files that have not answered go into found.pending and messages
 * into found.panels, so that a later refresh can go on where this one had to stop.
 * KnockoutData::load must run before rebuild, which works on the copies and on the m_found flag
 * that load leaves. In the final rounds, brackets are filled from copies in memory, while groups
 * are evaluated from their files. RunNotes keeps messages such as the one on stale data from
 * repeating.
 */
#include "winners/loads.h"

#include "exchange/paths.h"
#include "exchange/retry.h"
#include "standings/sorted_table.h"

namespace winners {
namespace {

using exchange::Known;
using exchange::Poll;
using namespace std::chrono_literals;

constexpr PathPanelTimes knockoutPathTimes{3500ms, 3500ms, 5000ms};
constexpr PathPanelTimes bracketPathTimes{2500ms, 2500ms, 2500ms};
constexpr PathPanelTimes top16PathTimes{2500ms, 2500ms, 3000ms};

bool onLocalDrive(const QString& folder)
{
    // Exactly so: a lower-case drive letter counts as another computer's path.
    return folder.startsWith("C:");
}

// On the local drive a broken network cannot be the cause, so the text names only the program and
// stays for a fixed 3000 ms. shownFor and topNote count only for other paths.
PanelMessage missingTable(const QString& folder, const QString& program, milliseconds shownFor,
                          const QString& topNote)
{
    if (onLocalDrive(folder))
        return {
            PanelId::Mdg3, {QString("Vermutlich %1-Prg. noch nicht gestartet.").arg(program), ""}, 3000ms};
    return {PanelId::Mdg2,
            {"LAN / WLAN  Unterbruch", QString("oder %1-Prg. noch nicht gestartet.").arg(program), topNote},
            shownFor};
}

PanelMessage staleData(const QString& program)
{
    return {PanelId::Mdg2,
            {"Daten nicht von Heute:", QString("Vermutlich %1-Prg. noch nicht gestartet.").arg(program),
             "oder Pfadeingabe falsch !"},
            5000ms};
}

// The first load that gets here settles the question for these notes, also when the data is fresh;
// later calls add no panel while staleDecided is set.
void decideStaleness(RunNotes& notes, bool stale, const QString& program, Findings& found)
{
    if (notes.staleDecided)
        return;
    notes.staleDecided = true;
    if (stale)
        found.panels.push_back(staleData(program));
}

bool isToday(const exchange::Stamp& stamp)
{
    return stamp.date() == QDate::currentDate();
}

/// Copies the table when it has changed; `keep` takes what was read. Answers whether it did.
template <typename Parse, typename Keep>
bool copy(exchange::LocalCopy& localCopy, const QString& path, Findings& found, Parse parse, Keep keep)
{
    // A table that does not parse never reaches keep, so what was read before stays in use.
    const Poll poll = localCopy.update(path, [&](const dbase::Table& table) {
        auto parsed = parse(table);
        if (!parsed)
            return false;
        keep(std::move(*parsed));
        return true;
    });
    if (poll == Poll::Pending)
        found.pending << path;
    return poll == Poll::Updated;
}

/// What is known of the file: a file whose look has not come yet is waited for.
Known lookAt(const QString& path, Findings& found)
{
    const Known known = exchange::lookAt(path);
    if (known == Known::Pending)
        found.pending << path;
    return known;
}

} // namespace

bool reachable(const QString& folder, const PathPanelTimes& times, Findings& found)
{
    if (folder.isEmpty()) {
        found.panels.push_back({PanelId::Mdg1, {}, times.empty});
        return false;
    }
    // A pending folder gets no panel, because it may still answer. Only one known to be missing
    // does, and a path that begins with two backslashes gets the network panel.
    switch (exchange::lookAtFolder(folder)) {
    case Known::Present:
        return true;
    case Known::Pending:
        found.pending << folder;
        return false;
    case Known::Missing:
        break;
    }
    if (folder.startsWith("\\\\"))
        found.panels.push_back({PanelId::Mdg4, {}, times.network});
    else
        found.panels.push_back({PanelId::Mdg1, {}, times.other});
    return false;
}

// True means that there is nothing left to wait for, which includes a missing file. Callers that
// need the table have to test for Missing themselves.
bool ready(const QString& path, Findings& found)
{
    switch (lookAt(path, found)) {
    case Known::Missing:
        return true;
    case Known::Pending:
        std::ignore = exchange::hasArrived(path); // the read comes with the look
        return false;
    case Known::Present:
        break;
    }
    if (exchange::hasArrived(path))
        return true;
    found.pending << path;
    return false;
}

bool KnockoutData::load(const QString& folder, RunNotes& notes, Findings& found)
{
    const QString listPath = exchange::inFolder(folder, exchange::disciplineListFile);
    const QString drawPath = exchange::inFolder(folder, exchange::drawTableFile);
    const QString participantPath = exchange::inFolder(folder, participantFile);
    const QString longNamePath = exchange::inFolder(folder, knockoutLongNameFile);
    // Everything is asked for at once: over a slow share the answers come side by side, not one
    // after the other. The rebuild reads the long names in place and waits for them too.
    const bool folderKnown = reachable(folder, knockoutPathTimes, found);
    if (folder.isEmpty())
        return false;
    const Known known = lookAt(listPath, found);
    const Known draw = lookAt(drawPath, found);
    const Known participants = lookAt(participantPath, found);
    std::ignore = ready(longNamePath, found);
    if (!folderKnown || known == Known::Pending)
        return false;
    const std::optional<exchange::Stamp> list = exchange::stampOf(listPath);
    // rebuild gives no list while m_found is false, so a discipline list that has vanished leaves
    // the shown places and their ticks alone.
    m_found = bool(list);
    if (!list) {
        found.panels.push_back(missingTable(folder, "KO", 5000ms, "(bei Top24/Top48 das RLT-Prg.)"));
        return false;
    }

    bool changed = copy(m_disciplineCopy, list->path, found, exchange::parseDisciplineList,
                        [this](auto disciplines) { m_disciplines = std::move(disciplines); });
    // Only a table known to be present is copied; otherwise m_draw keeps its former content and
    // the rebuild uses that. copy stands left of the || so that it runs even when the discipline
    // list has changed already.
    if (draw == Known::Present)
        changed = copy(m_drawCopy, drawPath, found, exchange::parseDrawTable,
                       [this](auto draws) { m_draw = std::move(draws); })
                  || changed;
    if (participants == Known::Present)
        changed = copy(m_participantCopy, participantPath, found, parseParticipants,
                       [this](auto table) { m_participants = std::move(table); })
                  || changed;
    decideStaleness(notes, !isToday(*list), "KO", found);
    return changed;
}

std::optional<WinnersList> KnockoutData::rebuild(const QString& folder, const WinnersList& former,
                                                 RunNotes& notes, Findings& found)
{
    // With no disciplines to build from, the caller gets no list and keeps the one it has, instead
    // of replacing it and its ticks by an empty one.
    if (!m_found || !m_disciplines || m_disciplines->empty())
        return std::nullopt;

    const Participants participants = m_participants.value_or(Participants{});
    // The state goes from Untested to Missing, with a single panel, and from either of them to
    // Present, where it then stays. Without a participant table it is not touched.
    if (m_participants && notes.clubs != RunNotes::Clubs::Present) {
        if (participants.hasClubs) {
            notes.clubs = RunNotes::Clubs::Present;
        } else if (notes.clubs == RunNotes::Clubs::Untested) {
            notes.clubs = RunNotes::Clubs::Missing;
            found.panels.push_back(
                {PanelId::Mdg2,
                 {"Alte KO-Prg. Version vor 3.4", "Übergabe der Daten: 'Verein' fehlt dort !", ""},
                 5000ms});
        }
    }

    WinnersList list = knockoutPlaces(*m_disciplines, m_draw.value_or(exchange::DrawTable()), participants);
    WinnersList ticked = former;
    // carryTicks takes the first entry of a code, so the current list goes before the ticks that
    // waited. A discipline that has come back is absent from former and finds its ticks in the
    // appended part. Whatever still finds no place becomes the new m_missingTicks.
    ticked.insert(ticked.end(), m_missingTicks.begin(), m_missingTicks.end());
    m_missingTicks = carryTicks(list, ticked, m_draw);

    // The long names are read in place: only the KO program writes them, and only Podiva reads them.
    const QString longNameFile = exchange::inFolder(folder, knockoutLongNameFile);
    // A missing or empty file clears m_longNames. A pending or unreadable one leaves the flag as
    // it was, and so does a file that has none of the players' numbers.
    if (const Known known = exchange::lookAt(longNameFile); known == Known::Missing) {
        m_longNames = false;
    } else if (const auto longNames =
                   known == Known::Present
                       ? exchange::readTable(longNameFile).then(parseLongNames)
                       : Result<std::vector<LongName>>(Failure{Failure::Kind::Pending, longNameFile, ""})) {
        if (longNames->empty())
            m_longNames = false;
        else if (addLongNames(list, *longNames))
            m_longNames = true;
    }
    return list;
}

// With the watches gone, each group starts with a fresh one at its next poll. The records and
// rosters in memory stay until new copies replace them.
void FinalRoundData::forgetAll()
{
    for (BracketCopies* copies : {&m_top48, &m_top24B, &m_top24A}) {
        copies->bracket.forget();
        copies->players.forget();
    }
    m_groupWatches.clear();
}

// Top16 has no bracket copies of its own and is answered like Top24B; its groups go through
// loadTop16List instead.
FinalRoundData::BracketCopies& FinalRoundData::copiesOf(FinalRound round)
{
    switch (round) {
    case FinalRound::Top48:
        return m_top48;
    case FinalRound::Top24A:
        return m_top24A;
    case FinalRound::Top24B:
    case FinalRound::Top16:
        break;
    }
    return m_top24B;
}

bool FinalRoundData::loadBracket(FinalRound round, const QString& folder, RunNotes& notes, Findings& found)
{
    const bool folderKnown = reachable(folder, bracketPathTimes, found);
    if (folder.isEmpty())
        return false;
    const QString bracketPath = exchange::inFolder(folder, bracketFileOf(round));
    const QString players = exchange::inFolder(folder, playerFileOf(round));
    // Both are asked for at once, as in the knockout load.
    const Known bracketKnown = lookAt(bracketPath, found);
    const Known playersKnown = lookAt(players, found);
    if (!folderKnown || bracketKnown == Known::Pending)
        return false;
    const std::optional<exchange::Stamp> bracket = exchange::stampOf(bracketPath);
    if (!bracket) {
        found.panels.push_back(missingTable(folder, "RLT", 3000ms, ""));
        return false;
    }
    BracketCopies& copies = copiesOf(round);
    bool changed = copy(copies.bracket, bracket->path, found, exchange::parseSlotTable,
                        [&copies](auto records) { copies.records = std::move(records); });
    if (playersKnown == Known::Present) {
        // Both Top24 rounds share one flag. Once a roster with long names has been read it stays
        // set, even if a later roster has none.
        bool& longNames = round == FinalRound::Top48 ? m_longNames48 : m_longNames24;
        changed = copy(copies.players, players, found, exchange::parseFinalPlayers,
                       [&](exchange::FinalPlayers roster) {
                           longNames = longNames || roster.hasLongNames;
                           copies.roster = std::move(roster);
                       })
                  || changed;
    }
    decideStaleness(notes, !isToday(*bracket), "RLT", found);
    return changed;
}

bool FinalRoundData::refreshBracket(FinalRound round, const QString& folder, PlaceLists& lists,
                                    RunNotes& notes, Findings& found)
{
    bool changed = false;
    BracketCopies& copies = copiesOf(round);
    // Bracket and players may arrive in different refreshes. If only the bracket has come so far,
    // there is no roster and nothing is filled; when the players follow, their change fills the
    // lists from the bracket already in memory.
    if (loadBracket(round, folder, notes, found) && copies.records && copies.roster) {
        const bool longNames = round == FinalRound::Top48 ? m_longNames48 : m_longNames24;
        fillFromBracket(lists, *copies.records, *copies.roster, longNames, round);
        changed = true;
    }
    if (round == FinalRound::Top24B)
        changed = refreshTop24BGroups(folder, lists, found) || changed;
    return changed;
}

bool FinalRoundData::refreshTop24BGroups(const QString& folder, PlaceLists& lists, Findings& found)
{
    bool changed = false;
    for (const NamedPlaceGroup& named : top24BGroups()) {
        const QString path = exchange::inFolder(folder, named.file);
        // ready answers true for a missing file, hence the separate test. No watch is used here: a
        // group that can be evaluated is filled anew on every call and reported as changed.
        if (exchange::lookAt(path) == Known::Missing || !ready(path, found))
            continue;
        if (const std::optional<standings::Standings> standings = evaluateGroup(path)) {
            fillFromGroup(lists.of(named.group.women), named.group, *standings);
            changed = true;
        }
    }
    return changed;
}

bool FinalRoundData::refreshTop16(const QString& folder, PlaceLists& lists, RunNotes& notes, Findings& found)
{
    // Two separate calls, because joining them directly with || would skip the women's list
    // whenever the men's had changed.
    const bool men = loadTop16List(folder, top16MenFile, false, lists, notes, found);
    const bool women = loadTop16List(folder, top16WomenFile, true, lists, notes, found);
    return men || women;
}

bool FinalRoundData::loadTop16List(const QString& folder, const QString& file, bool women, PlaceLists& lists,
                                   RunNotes& notes, Findings& found)
{
    if (!reachable(folder, top16PathTimes, found))
        return false;
    const QString listPath = exchange::inFolder(folder, file);
    if (!ready(listPath, found))
        return false;
    if (exchange::lookAt(listPath) == Known::Missing) {
        // One counter serves both lists. If both are missing and it starts at 0, the men's call
        // shows the panel and sets 2, the women's call makes it 1, the next men's call 0, and the
        // women's call after that shows the panel again.
        if (m_missingListPause > 0) {
            --m_missingListPause;
            return false;
        }
        m_missingListPause = 2;
        if (onLocalDrive(folder))
            found.panels.push_back({PanelId::Mdg3,
                                    {"Endrunden-Gruppen verm. noch nicht erzeugt !",
                                     "Nach RLT-Start, Urkunden-Daten neu übertragen !"},
                                    6000ms,
                                    women});
        else
            found.panels.push_back(
                {PanelId::Mdg2,
                 {"LAN / WLAN  Unterbruch   oder", "Endrunden-Gruppen verm. noch nicht erzeugt.",
                  "Nach RLT-Start,Urkunden-Daten neu übertr."},
                 6000ms});
        return false;
    }
    const auto groups = exchange::readTable(listPath).then(parseTop16Groups);
    if (!groups) {
        if (groups.failure().kind == Failure::Kind::Pending)
            found.pending << listPath;
        return false;
    }

    // Filled at most once per call, when the first group needs it, and then shared by the groups
    // that follow.
    std::optional<std::vector<LongName>> longNames;
    const QString longNamePath = exchange::inFolder(folder, rltLongNameFile);
    bool changed = false;
    bool stale = false;
    bool allKnown = true;
    for (const Top16Group& group : *groups) {
        const QString path = exchange::groupTablePath(folder, group.name);
        const Known known = lookAt(path, found);
        allKnown = allKnown && known != Known::Pending;
        const std::optional<exchange::Stamp> stamp = exchange::stampOf(path);
        if (!stamp)
            continue;
        stale = stale || !isToday(*stamp);
        // operator[] creates the watch when a path is met for the first time. The callback answers
        // true only after the group has been filled.
        const Poll poll = m_groupWatches[path].poll(path, [&] {
            // A group waits for the long names rather than being filled without them.
            if (!longNames && !ready(longNamePath, found))
                return false;
            const std::optional<standings::Standings> standings = evaluateGroup(path);
            if (!standings)
                return false;
            if (!longNames) {
                // ready has let this pass, so the file need not be waited for. A missing or
                // unreadable one gives an empty list, which is kept for the other groups of this
                // call as well.
                longNames = exchange::lookAt(longNamePath) == Known::Present
                                ? exchange::readTableWithRetry(longNamePath).then(parseLongNames).valueOr({})
                                : std::vector<LongName>();
            }
            fillTop16Group(lists.of(group.group.women), group.group, *standings, *longNames);
            changed = true;
            return true;
        });
        if (poll == Poll::Pending)
            found.pending << path;
    }
    // Whether the groups are from today is known once every one of them has answered.
    if (allKnown)
        decideStaleness(notes, stale, "RLT", found);
    return changed;
}

// Besides computing the standings this writes them out as a sorted table. If the writing fails the
// standings are withheld too, and the callers fill no places from that group.
std::optional<standings::Standings> evaluateGroup(const QString& path)
{
    const auto matches = exchange::readTableWithRetry(path).then(exchange::parseGroupMatches);
    if (!matches)
        return std::nullopt;
    standings::Standings standings = standings::auswertung(*matches);
    if (!standings::writeSortedTable(standings, standings::PlayerDetail::InternalNumber))
        return std::nullopt;
    return standings;
}

} // namespace winners

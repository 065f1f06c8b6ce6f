#include "winners/loads.h"

#include "exchange/paths.h"
#include "exchange/retry.h"
#include "standings/sorted_table.h"

namespace winners {
namespace {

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

void decideStaleness(RunNotes& notes, bool stale, const QString& program, Panels& panels)
{
    if (notes.staleDecided)
        return;
    notes.staleDecided = true;
    if (stale)
        panels.push_back(staleData(program));
}

bool isToday(const exchange::Stamp& stamp)
{
    return stamp.date() == QDate::currentDate();
}

/// Copies the table when it has changed; `keep` takes what was read.
template <typename Parse, typename Keep>
Poll copy(exchange::LocalCopy& localCopy, const QString& path, Parse parse, Keep keep)
{
    return localCopy.update(path, [&](const dbase::Table& table) {
        auto parsed = parse(table);
        if (!parsed)
            return false;
        keep(std::move(*parsed));
        return true;
    });
}

} // namespace

std::optional<PanelMessage> unreachableFolder(const QString& folder, const PathPanelTimes& times)
{
    if (!folder.isEmpty() && exchange::folderExists(folder))
        return std::nullopt;
    if (folder.isEmpty())
        return PanelMessage{PanelId::Mdg1, {}, times.empty};
    if (folder.startsWith("\\\\"))
        return PanelMessage{PanelId::Mdg4, {}, times.network};
    return PanelMessage{PanelId::Mdg1, {}, times.other};
}

bool KnockoutData::load(const QString& folder, RunNotes& notes, Panels& panels)
{
    if (const std::optional<PanelMessage> panel = unreachableFolder(folder, knockoutPathTimes)) {
        panels.push_back(*panel);
        return false;
    }
    const std::optional<exchange::Stamp> list =
        exchange::stampOf(exchange::inFolder(folder, exchange::disciplineListFile));
    m_found = bool(list);
    if (!list) {
        panels.push_back(missingTable(folder, "KO", 5000ms, "(bei Top24/Top48 das RLT-Prg.)"));
        return false;
    }

    bool changed = false;
    const auto read = [&changed](Poll poll) { changed = poll == Poll::Updated || changed; };
    read(copy(m_disciplineCopy, list->path, exchange::parseDisciplineList,
              [this](auto disciplines) { m_disciplines = std::move(disciplines); }));
    if (const QString draw = exchange::inFolder(folder, exchange::drawTableFile); exchange::fileExists(draw))
        read(copy(m_drawCopy, draw, exchange::parseDrawTable,
                  [this](auto draws) { m_draw = std::move(draws); }));
    if (const QString participants = exchange::inFolder(folder, participantFile);
        exchange::fileExists(participants))
        read(copy(m_participantCopy, participants, parseParticipants,
                  [this](auto table) { m_participants = std::move(table); }));
    decideStaleness(notes, !isToday(*list), "KO", panels);
    return changed;
}

std::optional<WinnersList> KnockoutData::rebuild(const QString& folder, const WinnersList& former,
                                                 RunNotes& notes, Panels& panels)
{
    if (!m_found || !m_disciplines || m_disciplines->empty())
        return std::nullopt;

    const Participants participants = m_participants.value_or(Participants{});
    if (m_participants && notes.clubs != RunNotes::Clubs::Present) {
        if (participants.hasClubs) {
            notes.clubs = RunNotes::Clubs::Present;
        } else if (notes.clubs == RunNotes::Clubs::Untested) {
            notes.clubs = RunNotes::Clubs::Missing;
            panels.push_back(
                {PanelId::Mdg2,
                 {"Alte KO-Prg. Version vor 3.4", "Übergabe der Daten: 'Verein' fehlt dort !", ""},
                 5000ms});
        }
    }

    WinnersList list = knockoutPlaces(*m_disciplines, m_draw.value_or(exchange::DrawTable()), participants);
    WinnersList ticked = former;
    ticked.insert(ticked.end(), m_missingTicks.begin(), m_missingTicks.end());
    m_missingTicks = carryTicks(list, ticked, m_draw);

    // The long names are read in place: only the KO program writes them, and only Podiva reads them.
    const QString longNameFile = exchange::inFolder(folder, knockoutLongNameFile);
    if (!exchange::fileExists(longNameFile)) {
        m_longNames = false;
    } else if (const auto longNames = exchange::readTable(longNameFile).then(parseLongNames)) {
        if (longNames->empty())
            m_longNames = false;
        else if (addLongNames(list, *longNames))
            m_longNames = true;
    }
    return list;
}

void FinalRoundData::forgetAll()
{
    for (BracketCopies* copies : {&m_top48, &m_top24B, &m_top24A}) {
        copies->bracket.forget();
        copies->players.forget();
    }
    m_groupWatches.clear();
}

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

bool FinalRoundData::loadBracket(FinalRound round, const QString& folder, RunNotes& notes, Panels& panels)
{
    if (const std::optional<PanelMessage> panel = unreachableFolder(folder, bracketPathTimes)) {
        panels.push_back(*panel);
        return false;
    }
    const std::optional<exchange::Stamp> bracket =
        exchange::stampOf(exchange::inFolder(folder, bracketFileOf(round)));
    if (!bracket) {
        panels.push_back(missingTable(folder, "RLT", 3000ms, ""));
        return false;
    }
    BracketCopies& copies = copiesOf(round);
    bool changed = copy(copies.bracket, bracket->path, exchange::parseSlotTable,
                        [&copies](auto records) { copies.records = std::move(records); })
                   == Poll::Updated;
    if (const QString players = exchange::inFolder(folder, playerFileOf(round));
        exchange::fileExists(players)) {
        bool& longNames = round == FinalRound::Top48 ? m_longNames48 : m_longNames24;
        changed = copy(copies.players, players, exchange::parseFinalPlayers,
                       [&](exchange::FinalPlayers roster) {
                           longNames = longNames || roster.hasLongNames;
                           copies.roster = std::move(roster);
                       })
                      == Poll::Updated
                  || changed;
    }
    decideStaleness(notes, !isToday(*bracket), "RLT", panels);
    return changed;
}

bool FinalRoundData::refreshBracket(FinalRound round, const QString& folder, PlaceLists& lists,
                                    RunNotes& notes, Panels& panels)
{
    bool changed = false;
    BracketCopies& copies = copiesOf(round);
    if (loadBracket(round, folder, notes, panels) && copies.records && copies.roster) {
        const bool longNames = round == FinalRound::Top48 ? m_longNames48 : m_longNames24;
        fillFromBracket(lists, *copies.records, *copies.roster, longNames, round);
        changed = true;
    }
    if (round == FinalRound::Top24B)
        changed = refreshTop24BGroups(folder, lists) || changed;
    return changed;
}

bool FinalRoundData::refreshTop24BGroups(const QString& folder, PlaceLists& lists)
{
    bool changed = false;
    for (const NamedPlaceGroup& named : top24BGroups()) {
        const QString path = exchange::inFolder(folder, named.file);
        if (!exchange::fileExists(path))
            continue;
        if (const std::optional<standings::Standings> standings = evaluateGroup(path)) {
            fillFromGroup(lists.of(named.group.women), named.group, *standings);
            changed = true;
        }
    }
    return changed;
}

bool FinalRoundData::refreshTop16(const QString& folder, PlaceLists& lists, RunNotes& notes, Panels& panels)
{
    const bool men = loadTop16List(folder, top16MenFile, false, lists, notes, panels);
    const bool women = loadTop16List(folder, top16WomenFile, true, lists, notes, panels);
    return men || women;
}

bool FinalRoundData::loadTop16List(const QString& folder, const QString& file, bool women, PlaceLists& lists,
                                   RunNotes& notes, Panels& panels)
{
    if (const std::optional<PanelMessage> panel = unreachableFolder(folder, top16PathTimes)) {
        panels.push_back(*panel);
        return false;
    }
    const QString listPath = exchange::inFolder(folder, file);
    if (!exchange::fileExists(listPath)) {
        if (m_missingListPause > 0) {
            --m_missingListPause;
            return false;
        }
        m_missingListPause = 2;
        if (onLocalDrive(folder))
            panels.push_back({PanelId::Mdg3,
                              {"Endrunden-Gruppen verm. noch nicht erzeugt !",
                               "Nach RLT-Start, Urkunden-Daten neu übertragen !"},
                              6000ms,
                              women});
        else
            panels.push_back({PanelId::Mdg2,
                              {"LAN / WLAN  Unterbruch   oder", "Endrunden-Gruppen verm. noch nicht erzeugt.",
                               "Nach RLT-Start,Urkunden-Daten neu übertr."},
                              6000ms});
        return false;
    }
    const auto groups = exchange::readTable(listPath).then(parseTop16Groups);
    if (!groups)
        return false;

    std::optional<std::vector<LongName>> longNames;
    bool changed = false;
    bool stale = false;
    for (const Top16Group& group : *groups) {
        const QString path = exchange::groupTablePath(folder, group.name);
        const std::optional<exchange::Stamp> stamp = exchange::stampOf(path);
        if (!stamp)
            continue;
        stale = stale || !isToday(*stamp);
        m_groupWatches[path].poll(path, [&] {
            const std::optional<standings::Standings> standings = evaluateGroup(path);
            if (!standings)
                return false;
            if (!longNames) {
                const QString longNamePath = exchange::inFolder(folder, rltLongNameFile);
                longNames = exchange::fileExists(longNamePath)
                                ? exchange::readTableWithRetry(longNamePath).then(parseLongNames).valueOr({})
                                : std::vector<LongName>();
            }
            fillTop16Group(lists.of(group.group.women), group.group, *standings, *longNames);
            changed = true;
            return true;
        });
    }
    decideStaleness(notes, stale, "RLT", panels);
    return changed;
}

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

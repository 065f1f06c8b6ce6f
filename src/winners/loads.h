#pragma once

// What each refresh of the winners window reads from the exchange folder: copies of the office's
// tables, made only when they have changed, and the places rebuilt from them. What the operator
// must be told comes back as panels; the window shows them.

#include "exchange/local_copy.h"
#include "winners/final_places.h"

#include <QStringList>

#include <chrono>
#include <map>

namespace winners {

using std::chrono::milliseconds;

/// The four message panels of the window; Mdg3 names the folder "C:\Quendrix".
enum class PanelId { Mdg1, Mdg2, Mdg3, Mdg4 };

struct PanelMessage {
    PanelId panel = PanelId::Mdg1;
    /// The lines that the load sets; Mdg1 and Mdg4 have their own.
    QStringList lines;
    milliseconds shownFor{0};
    /// Stands over the women's list.
    bool overWomen = false;

    bool operator==(const PanelMessage&) const = default;
};

using Panels = std::vector<PanelMessage>;

/// What a refresh found besides its data: what the operator must be told, and the files and
/// folders of the share whose answer is still on its way. A share that is slow has not said that
/// anything is missing; the refresh keeps what it shows and finishes when they have come.
struct Findings {
    Panels panels;
    QStringList pending;

    bool waits() const { return !pending.isEmpty(); }
};

/// What lasts for the whole run, whatever the mode.
struct RunNotes {
    /// The stale-data test has been made.
    bool staleDecided = false;
    enum class Clubs { Untested, Missing, Present } clubs = Clubs::Untested;
};

/// How long each path panel stays for the kind of load.
struct PathPanelTimes {
    milliseconds network, other, empty;
};

/// Whether the folder is known to be there; else the panel that says it cannot be reached, or
/// nothing while its share has not answered yet.
bool reachable(const QString& folder, const PathPanelTimes& times, Findings& found);

/// Whether a file's present state can be read now; else it is waited for. A missing file is ready:
/// its reader says so.
bool ready(const QString& path, Findings& found);

/// The KO program's three tables and the places of every discipline.
class KnockoutData {
public:
    /// Copies what has changed. Answers whether there is anything new to rebuild.
    bool load(const QString& folder, RunNotes& notes, Findings& found);
    /// The discipline list was found by the last load that reached the folder.
    bool found() const { return m_found; }

    /// Places from the last copies, with the ticks of `former`. Nothing while no discipline is
    /// known: a list that the office is rewriting must not cost the ticks. The ticks of a
    /// discipline that the list lacks for a while wait until it returns (carryTicks()).
    std::optional<WinnersList> rebuild(const QString& folder, const WinnersList& former, RunNotes& notes,
                                       Findings& found);
    /// Some player's names come from the long-name table.
    bool hasLongNames() const { return m_longNames; }

    /// The draw table is copied again at the next load.
    void forgetDraw() { m_drawCopy.forget(); }
    /// The ticked disciplines that the last rebuild did not find in the list, and that wait for it.
    const WinnersList& waitingTicks() const { return m_missingTicks; }
    /// At the start: what an earlier run left waiting.
    void restoreWaitingTicks(WinnersList waiting) { m_missingTicks = std::move(waiting); }
    /// The winners table of an earlier day was emptied: its ticks go too.
    void forgetTicks() { m_missingTicks.clear(); }

private:
    exchange::LocalCopy m_disciplineCopy{"ko_disz_S.dbf"};
    exchange::LocalCopy m_drawCopy{"ko_zeit_S.dbf"};
    exchange::LocalCopy m_participantCopy{"ko_Teiln_S.dbf"};
    std::optional<std::vector<exchange::DisciplineEntry>> m_disciplines;
    std::optional<exchange::DrawTable> m_draw;
    std::optional<Participants> m_participants;
    /// The ticked disciplines that the last rebuild did not find in the list.
    WinnersList m_missingTicks;
    bool m_found = false;
    bool m_longNames = false;
};

/// The RLT program's final rounds: brackets, players and the groups that play for places.
class FinalRoundData {
public:
    /// After a switch into a mode everything is read again.
    void forgetAll();

    /// One refresh of Top 48 or either Top 24: answers whether the lists changed.
    bool refreshBracket(FinalRound round, const QString& folder, PlaceLists& lists, RunNotes& notes,
                        Findings& found);
    /// One refresh of the Top 16: the groups whose tables changed are evaluated again.
    bool refreshTop16(const QString& folder, PlaceLists& lists, RunNotes& notes, Findings& found);

    /// "JA": a player table with long names has been read in this run.
    bool top48LongNames() const { return m_longNames48; }
    bool top24LongNames() const { return m_longNames24; }

private:
    struct BracketCopies {
        exchange::LocalCopy bracket;
        exchange::LocalCopy players;
        std::optional<std::vector<exchange::SlotRecord>> records;
        std::optional<exchange::FinalPlayers> roster;
    };

    BracketCopies& copiesOf(FinalRound round);
    bool loadBracket(FinalRound round, const QString& folder, RunNotes& notes, Findings& found);
    bool refreshTop24BGroups(const QString& folder, PlaceLists& lists, Findings& found);
    bool loadTop16List(const QString& folder, const QString& file, bool women, PlaceLists& lists,
                       RunNotes& notes, Findings& found);

    BracketCopies m_top48{exchange::LocalCopy("Top48_S.dbf"), exchange::LocalCopy("Top48Spi_S.dbf"), {}, {}};
    BracketCopies m_top24B{exchange::LocalCopy("Top24_S.dbf"), exchange::LocalCopy("Top24Spi_S.dbf"), {}, {}};
    BracketCopies m_top24A{exchange::LocalCopy("Top24_S.dbf"), exchange::LocalCopy("Top24Spi_S.dbf"), {}, {}};
    bool m_longNames48 = false;
    bool m_longNames24 = false;
    /// Each group table by its path: a stamp per table, whichever list names it.
    std::map<QString, exchange::ChangeWatch> m_groupWatches;
    int m_missingListPause = 0;
};

/// The group evaluation of one match table, with the standings written beside the program.
/// Nothing when the table cannot be read or the standings cannot be written. Ask ready() first.
std::optional<standings::Standings> evaluateGroup(const QString& path);

} // namespace winners

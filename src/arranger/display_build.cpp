#include "arranger/display_build.h"

#include "arranger/openers.h"
#include "arranger/saved_rows.h"
#include "arranger/stacking.h"
#include "desktop/placement.h"
#include "exchange/awaited.h"
#include "exchange/draw_table.h"
#include "exchange/files.h"
#include "exchange/group_table.h"
#include "exchange/paths.h"
#include "exchange/selection_lists.h"
#include "exchange/swiss_tables.h"
#include "exchange/table_occupation.h"
#include "finals/final_rounds.h"
#include "standings/tabelle16.h"
#include "swiss/swiss_entry.h"

#include <QPointer>

namespace arranger {
namespace {

using namespace std::chrono_literals;
using display::TournamentMode;
using exchange::Awaited;

/// Stands for the build that waits for its tables; a new build, or a cleared display, drops it.
const QString waitingBuild = "waitingBuild";

class Build {
public:
    Build(display::Hall& hall, const Arrangement& arrangement, const Monitors& monitors, ScrollPlan& plan)
        : m_hall(hall),
          m_state(hall.state),
          m_arrangement(arrangement),
          m_stack(monitors),
          m_plan(plan)
    {
    }

    /// What the windows of the rows read when they open, and what has not come of it yet. The build
    /// waits for all of it, so that a table that is only slow gives no box, every window opens with
    /// its timer, and each takes the place, by its size, that it would take on a fast folder.
    Awaited awaited() const;
    void run();

private:
    void ko_anzeigen(int row, const Row& entries);
    void ch_anzeigen(int row, const Row& entries);
    void tab_anzeigen(int row, const Row& groups);

    /// Names the window with the build's next number.
    void name(display::DisplayWindow& window, const QString& prefix);
    void stack(display::DisplayWindow& window, int row, Stacked kind);

    display::Hall& m_hall;
    const display::SharedState& m_state;
    const Arrangement& m_arrangement;
    Stack m_stack;
    ScrollPlan& m_plan;
    int m_xFormNr = 0;
    /// Windows of missing group files cascade over the whole build.
    int m_fZaehler = 0;
};

Awaited Build::awaited() const
{
    using namespace exchange;
    Awaited waits;
    const bool swiss = m_arrangement.mode() == TournamentMode::Swiss;
    const QString& rlt = m_state.extern_path;
    const QString& ko = m_state.extern_path_2;
    const QString& ch = m_state.extern_path_ch;
    for (const Row& row : m_arrangement.rows) {
        if (!rlt.isEmpty()) {
            for (const Item& group : row.groups)
                waits.read(groupTablePath(rlt, group.text.trimmed()));
            if (!row.groups.isEmpty())
                m_hall.awaitBasePlaces(waits);
        }
        for (const Item& entry : row.entries) {
            if (swiss) {
                const std::optional<swiss::SwissEntry> parsed = swiss::SwissEntry::parse(entry.text);
                if (ch.isEmpty() || !parsed)
                    continue;
                waits.read(inFolder(ch, ageClassListFile));
                if (parsed->view == swiss::SwissView::Standings)
                    waits.read(participantTablePath(ch, parsed->ageClass));
            } else if (kind::isTableOccupation(entry.code) && !ko.isEmpty()) {
                waits.read(inFolder(ko, tableConfigFile));
                waits.read(inFolder(ko, tableOccupationFile));
            } else if (kind::isBracket(entry.code) && !ko.isEmpty()) {
                waits.read(inFolder(ko, drawTableFile));
            } else if (kind::isFinalRound(entry.code) && !rlt.isEmpty()) {
                waits.read(inFolder(rlt, finals::finalRound(finals::FinalKind(entry.code)).table));
            }
        }
    }
    return waits;
}

void Build::run()
{
    if (m_state.extern_path.isEmpty() && m_state.extern_path_2.isEmpty() && m_state.extern_path_ch.isEmpty())
        return;
    const bool swiss = m_arrangement.mode() == TournamentMode::Swiss;
    for (int r = 0; r < rowCount; ++r) {
        const Row row = shownPart(m_arrangement.rows[r]);
        m_stack.beginRow(r);
        // A row counts as used when it holds anything, also when no folder lets it open a window.
        bool used = false;
        if (!row.entries.isEmpty()) {
            swiss ? ch_anzeigen(r, row) : ko_anzeigen(r, row);
            m_stack.monitor2_abfrage(m_plan);
            used = true;
        }
        if (!row.groups.isEmpty()) {
            tab_anzeigen(r, row);
            m_stack.monitor2_abfrage(m_plan);
            used = true;
        }
        m_stack.endRow(used);
    }
}

void Build::name(display::DisplayWindow& window, const QString& prefix)
{
    window.setObjectName(prefix + QString::number(++m_xFormNr));
}

void Build::stack(display::DisplayWindow& window, int row, Stacked kind)
{
    window.setRow(row);
    window.place(m_stack.place(kind, window.size()));
}

void Build::ko_anzeigen(int row, const Row& entries)
{
    const QList<Item> stored = storedOrder(entries.entries);
    // Brackets and the table occupation first, the final rounds below them.
    if (!m_state.extern_path_2.isEmpty()) {
        for (const Item& entry : stored) {
            if (kind::isTableOccupation(entry.code)) {
                if (display::DisplayWindow* window = openTableOccupation(m_hall, entry.code))
                    stack(*window, row, Stacked::TableOccupation);
            } else if (kind::isBracket(entry.code)) {
                if (display::DisplayWindow* window = openBracket(m_hall, entry, entries.smallOrOneColumn)) {
                    name(*window, "FORM__KO_");
                    stack(*window, row, Stacked::Bracket);
                }
            }
        }
    }
    if (!m_state.extern_path.isEmpty()) {
        for (const Item& entry : stored) {
            if (!kind::isFinalRound(entry.code))
                continue;
            if (display::DisplayWindow* window = openFinalRound(m_hall, entry)) {
                name(*window, "FORM__KO_S");
                stack(*window, row, entry.code == kind::top48 ? Stacked::Top48 : Stacked::FinalRound);
            }
        }
    }
}

void Build::ch_anzeigen(int row, const Row& entries)
{
    if (m_state.extern_path_ch.isEmpty())
        return;
    for (const Item& entry : entries.entries) {
        // The window is told the number that its name will end in.
        display::DisplayWindow* window =
            openSwissWindow(m_hall, entry, entries.smallOrOneColumn, m_xFormNr + 1, m_arrangement.freilos);
        if (!window)
            continue;
        name(*window, "FORM__CH_TURNIER_");
        stack(*window, row, Stacked::Swiss);
    }
}

void Build::tab_anzeigen(int row, const Row& groups)
{
    if (m_state.extern_path.isEmpty())
        return;
    using standings::GroupVersion;
    for (const Item& group : groups.groups) {
        const QString name = group.text.trimmed();
        QPointer window = m_hall.displays.open<standings::Form_Tabelle>(m_hall, groups.big);
        this->name(*window, "FORM__RLT_");
        if (!window->openGroup(name, groups.kurz ? GroupVersion::Short : GroupVersion::Full)) {
            // Out of the row until the next build; it fills at its first poll that finds the table.
            window->place(window->position() + QPoint(m_fZaehler, 2 * m_fZaehler));
            m_fZaehler += 10;
            desktop::showMessage(window->missingFileMessage(QMessageBox::Critical, 2700ms));
            continue;
        }
        stack(*window, row, Stacked::GroupTable);
    }
}

} // namespace

void anzeige_neu(display::Hall& hall, const Arrangement& arrangement, const Monitors& monitors,
                 ScrollPlan& plan)
{
    exchange::untilKnown(&hall, waitingBuild, [&hall, arrangement, monitors, &plan] {
        Build build(hall, arrangement, monitors, plan);
        Awaited waits = build.awaited();
        if (waits.isEmpty())
            build.run();
        return waits;
    });
}

void stopBuilding(display::Hall& hall)
{
    exchange::stopWaiting(&hall, waitingBuild);
}

} // namespace arranger

#include "brackets/ko_feld_refresh.h"

#include "brackets/ko_feld.h"
#include "exchange/draw_table.h"
#include "exchange/paths.h"
#include "exchange/share_reading.h"

namespace brackets {
namespace {

/// Bracket windows and final-round windows, once their opener has named them.
bool isKnockoutWindow(const QWidget& window)
{
    return window.objectName().contains("FORM__KO_");
}

bool isBracketWindow(const QWidget& window)
{
    return isKnockoutWindow(window) && !window.objectName().contains("FORM__KO_S");
}

} // namespace

void KoFeldRefresh::ko_feld_refresh()
{
    const display::SharedState& state = m_hall.state;
    const QString path = exchange::inFolder(state.extern_path_2.trimmed(), exchange::drawTableFile);
    switch (exchange::lookAt(path)) {
    case exchange::Known::Missing:
        for (const auto& window : m_hall.displays.all()) {
            if (window && isKnockoutWindow(*window))
                window->signalMissingDrawTable();
        }
        return;
    case exchange::Known::Pending:
        return waitFor(path);
    case exchange::Known::Present:
        break;
    }

    const std::optional<exchange::Stamp> stamp = exchange::stampOf(path);
    const bool changed = stamp != m_ftime_zeit;
    // Every bracket reads the table that has changed: it is fetched first, and then they all draw
    // at once from what has come.
    if (changed && !exchange::hasArrived(path))
        return waitFor(path);
    m_ftime_zeit = stamp;
    // From the last opened to the first: a replacing window is added behind the walk. A window may
    // close while a message box is open.
    QList<QPointer<KoFeld>> windows = m_hall.displays.all<KoFeld>();
    std::ranges::reverse(windows);
    for (const QPointer<KoFeld>& window : windows) {
        if (!window || !isBracketWindow(*window))
            continue;
        const bool is64 = window->ausschn() == 64;
        if (changed || !m_walked.contains(window) || window->redrawFailed()) {
            window->feld_anzeigen();
            if (window && is64 && (window->umsch_32er() || window->quarterFinalReached()))
                replaceBySecondRound(m_hall, *window);
        } else if (is64 && (window->umsch_32er() || window->quarterFinalReached())) {
            // A redraw of its own, once a slow share had answered, found the round of 16 decided.
            replaceBySecondRound(m_hall, *window);
        }
    }
    m_walked = m_hall.displays.all<KoFeld>();
}

/// Not yet known is no loss: the brackets keep their pictures and lamps, and the refresh runs again
/// as soon as the share has answered, not only at the next tick. It stands still in Swiss mode, as
/// its timer does.
void KoFeldRefresh::waitFor(const QString& path)
{
    exchange::whenKnown(&m_waiting, {path}, [this] {
        if (m_hall.state.ch_turnier_aktiv == display::TournamentMode::Knockout)
            ko_feld_refresh();
    });
}

KoFeld* replaceBySecondRound(display::Hall& hall, KoFeld& window)
{
    const QString name = window.objectName();
    const std::optional<int> row = window.row();
    const QPoint position = window.position();
    const exchange::DisciplineEntry discipline = window.discipline();
    const BracketFont font = window.font();
    window.close();

    KoFeld* replacement = KoFeld::openSecondRound(hall, discipline, font);
    replacement->setObjectName(name);
    replacement->setRow(row);
    replacement->place(position);
    replacement->feld_anzeigen();
    return replacement;
}

} // namespace brackets

/*
 * Fills two grids with the games of the current and the previous round. Each grid_fuellen() stops
 * the timer, learns the round from the age-class list, lets readRound() replace the grids it can,
 * and then sizes and draws the window. Tables still pending gather in m_waiting, which is emptied
 * at the start of a fill and handed to whenKnown() at its end. Both ways out arm the timer, so a
 * failed fill is tried again.
 */
#include "swiss/form_ch_spiele2.h"

#include "desktop/controls.h"
#include "exchange/share_reading.h"
#include "swiss/window_number.h"

namespace swiss {

Form_Spiele::Form_Spiele(display::Hall& hall, const QString& altersklasse, GamesLayout vert_horz,
                         std::chrono::seconds spinvalue, Byes freilosanzeige)
    : DisplayWindow("Form_Spiele"),
      m_extern_path(hall.state.extern_path_ch),
      m_altersklasse(altersklasse.trimmed()),
      m_vert_horz(vert_horz),
      m_spinvalue(spinvalue),
      m_freilosanzeige(freilosanzeige),
      m_ageClassList(m_altersklasse),
      m_timer(desktop::makeTimer(this, "Timer1", [this] { grid_fuellen(windowNumberOf(objectName())); }))
{
    setFullSize(gamesSize(m_vert_horz, 0));
    showBoard(gamesBoard({}, {}, m_vert_horz, 0));
}

void Form_Spiele::open(int windowNumber)
{
    grid_fuellen(windowNumber);
    setWindowTitle(m_altersklasse + "  Spiele-Liste");
}

void Form_Spiele::setRefreshPeriod(std::chrono::seconds period)
{
    m_timer->start(period);
}

void Form_Spiele::grid_fuellen(int windowNumber)
{
    m_timer->stop();
    m_waiting.clear();
    const auto armTimer = [this] {
        // Not yet known is no loss: the grids stay, and fill as soon as the share has answered.
        if (!m_waiting.isEmpty())
            exchange::whenKnown(this, m_waiting, [this] { grid_fuellen(windowNumberOf(objectName())); });
        m_timer->start(m_spinvalue + staggerOf(objectName()));
    };
    if (!m_ageClassList.poll(m_extern_path)) {
        if (m_ageClassList.pending())
            m_waiting << m_ageClassList.listPath(m_extern_path);
        return armTimer();
    }
    const int round = m_ageClassList.currentRound();

    int rows = 0;
    // Round 1 has no predecessor. The second grid is emptied only after a good read, so a failed
    // one leaves both grids as they were.
    if (round == 1) {
        if (readRound(1, GamesGrid::Current, windowNumber))
            m_previous.clear();
        rows = m_anz_alt;
    } else if (round > 1) {
        readRound(round, GamesGrid::Current, windowNumber);
        readRound(round - 1, GamesGrid::Previous, windowNumber);
        // Both grids get the same height, that of the longer list: 8 current and 7 previous games
        // make 8 rows each. After a failed read the count of the last good one still holds.
        rows = std::max(m_anz_alt, m_anz_neu);
    } else {
        m_current.clear();
        m_previous.clear();
        // No games exist yet, so the empty grids get room for half the participants, rounded down:
        // 17 make 8 rows.
        rows = m_ageClassList.participants() / 2;
    }

    setFullSize(gamesSize(m_vert_horz, rows));
    showBoard(gamesBoard(m_current, m_previous, m_vert_horz, rows));
    armTimer();
}

bool Form_Spiele::readRound(int round, GamesGrid grid, int windowNumber)
{
    const QString path = exchange::roundTablePath(m_extern_path, m_altersklasse, round);
    const Result<dbase::Table> table = exchange::readTable(path);
    if (!table) {
        if (table.failure().kind == Failure::Kind::Pending)
            m_waiting << path;
        return false;
    }
    Result<std::vector<exchange::SwissGame>> games = exchange::parseRoundTable(*table);
    if (!games)
        return false;
    // Removed before the scratch table is written and the games are counted, so a hidden bye takes
    // no row: 9 records with one bye size the grid for 8.
    if (m_freilosanzeige == Byes::Hidden)
        std::erase_if(*games, &exchange::SwissGame::isBye);

    // Depends on the current round, not on the one being read: in round 3 the tables of rounds 3
    // and 2 are both written with Kept.
    const GameNumbers numbers = m_ageClassList.currentRound() >= 2 ? GameNumbers::Kept : GameNumbers::Left;
    // Nothing reads them back; a failure to write leaves the picture right.
    std::ignore = writeScratchTable(gamesScratchFile(grid, windowNumber, m_altersklasse),
                                    gamesScratchTable(*table, *games, numbers));
    // Counted before the move below, which gives the games away.
    const int count = int(games->size());
    if (grid == GamesGrid::Current) {
        m_current = std::move(*games);
        m_anz_alt = count;
    } else {
        m_previous = std::move(*games);
        m_anz_neu = count;
    }
    return true;
}

} // namespace swiss

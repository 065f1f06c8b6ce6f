#pragma once

#include "display/hall.h"
#include "swiss/age_class_watch.h"
#include "swiss/games_board.h"
#include "swiss/scratch_tables.h"

namespace swiss {

/// Whether the games list shows the round's bye, the record of the player without an opponent. The
/// values are stored.
enum class Byes { Hidden = 0, Shown = 1 };

/// The games of one age class of the Swiss system: the current round and the one before it. It
/// reads both round tables on every tick of its refresh period, staggered by its number; the
/// age-class list, which tells the round, only when that has changed. A round table that is missing
/// or cannot be read leaves its grid as it was; one that has not yet come from its share too, and
/// the window fills again as soon as it has.
///
/// Its opener constructs it, calls open() with the number that it then puts at the end of the
/// window's name, "FORM__CH_TURNIER_" and the number, and places it. The window times itself.
class Form_Spiele : public display::DisplayWindow {
    Q_OBJECT

public:
    /// The age class as the age-class list names it.
    Form_Spiele(display::Hall& hall, const QString& altersklasse, GamesLayout vert_horz,
                std::chrono::seconds spinvalue, Byes freilosanzeige);

    /// The first fill, which gives the window its size and starts its timer; the scratch tables
    /// carry `windowNumber`.
    void open(int windowNumber);

    /// Delays the next fill only: every fill sets the window's own period again.
    void setRefreshPeriod(std::chrono::seconds period) override;

private:
    void grid_fuellen(int windowNumber);
    /// Reads a round for a grid; answers whether the grid took it.
    bool readRound(int round, GamesGrid grid, int windowNumber);

    const QString m_extern_path;
    const QString m_altersklasse;
    const GamesLayout m_vert_horz;
    const std::chrono::seconds m_spinvalue;
    const Byes m_freilosanzeige;
    AgeClassWatch m_ageClassList;
    /// What the grids show: the current round, and the one before it.
    std::vector<exchange::SwissGame> m_current;
    std::vector<exchange::SwissGame> m_previous;
    // The number of games of each grid's last good read; they size the window.
    int m_anz_alt = 0;
    int m_anz_neu = 0;
    /// The tables that the fill under way found not yet come from their share.
    QStringList m_waiting;

    QTimer* m_timer;
};

} // namespace swiss

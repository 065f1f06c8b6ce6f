#pragma once

#include "display/hall.h"
#include "swiss/age_class_watch.h"
#include "swiss/standings_board.h"

namespace swiss {

/// The standings of one age class of the Swiss system. Every 6 s, staggered by its number, it looks
/// at the age-class list and at the class's participant table, and works the standings out afresh
/// when that table has changed. A failed read keeps the last good picture; so does a share that has
/// not yet answered, and the window refreshes as soon as it has.
///
/// Its opener constructs it, calls open() with the number that it then puts at the end of the
/// window's name, "FORM__CH_TURNIER_" and the number, and places it. The window times itself.
class Form_Bilanz : public display::DisplayWindow {
    Q_OBJECT

public:
    /// The age class as the age-class list names it.
    Form_Bilanz(display::Hall& hall, const QString& altersklasse, StandingsGrids vert_horz);

    /// The first refresh, which gives the window its size and starts its timer; the scratch table
    /// carries `windowNumber`. Answers false when the class has neither a participant table nor
    /// participants: then the window has closed itself.
    [[nodiscard]] bool open(int windowNumber);

    /// Delays the next refresh only: every refresh sets the window's own period again.
    void setRefreshPeriod(std::chrono::seconds period) override;

private:
    enum class Outcome { Polling, Closed };

    void refresh();
    void refreshWhenKnown(const QString& path);
    Outcome bilanz_refresh(int windowNumber);
    bool recompute(int windowNumber);
    void armTimer();

    const QString m_extern_path;
    const QString m_altersklasse;
    const StandingsGrids m_vert_horz;
    AgeClassWatch m_ageClassList;
    exchange::ChangeWatch m_file_time;
    Standings m_standings;

    QTimer* m_timer;
};

} // namespace swiss

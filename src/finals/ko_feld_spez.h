#pragma once

#include "display/hall.h"
#include "exchange/local_copy.h"
#include "finals/final_board.h"
#include "finals/top24a_places.h"

namespace desktop {
class Lamp;
}

namespace finals {

class OptionGroup;

/// A final round of the RLT program, drawn slot by slot from its table. It polls the table and
/// flashes its lamp: green after a redraw, red while the table is missing; while the share has not
/// yet answered, neither, and it draws as soon as the answer is there.
///
/// An opener constructs it, places it, selects the section (setOption_M_W(), setOption_ob_un(),
/// setDiscipline() and feld_anzeigen()) and sets its poll period with setRefreshPeriod().
class Form_KO_Feld_Spez : public display::DisplayWindow {
    Q_OBJECT

public:
    /// Shows the default section at once: men, upper half, or the main round of the first discipline.
    Form_KO_Feld_Spez(display::Hall& hall, FinalKind kind);

    FinalKind kind() const { return m_round.kind; }
    QString tablePath() const;

    /// Draws the section shown.
    void feld_anzeigen();

    /// 1 men or main round, 2 women or consolation round; recolours and draws.
    void setOption_M_W(int value);
    int option_M_W() const;
    /// Top 48 only: 1 the places 1 to 24, 2 the places 25 to 48; draws.
    void setOption_ob_un(int value);
    /// The main and consolation windows show the discipline of this number; call feld_anzeigen() after.
    void setDiscipline(int number) { m_aktiv_d_0 = number; }
    int discipline() const { return m_aktiv_d_0; }

    /// The first call, the opener's, sets the poll period: the refresh period times the kind's factor,
    /// in milliseconds. A later one, a period chosen in the arranger, delays the next poll only: every
    /// poll re-arms the timer with the window's own period.
    void setRefreshPeriod(std::chrono::seconds period) override;
    std::chrono::milliseconds refreshInterval() const { return m_refresh_interval; }
    void signalMissingDrawTable() override;

    /// The Top 24 A's places of the sex shown.
    const PlaceList& places() const { return m_places; }

private:
    enum class Drawing { Missing, Pending, Failed, Drawn };

    void addControls();
    void addSwitches(int left);
    void top_refresh();
    Drawing draw();
    Drawing waitToDraw();
    void showPicture();
    BoardExtras extras() const;
    void addHeader(BoardExtras& extras) const;
    int sideNameLeft() const;
    void addPlaceList(BoardExtras& extras) const;
    void flash(QColor colour, std::chrono::milliseconds duration);
    void applySide(int value);

    const FinalRound& m_round;
    const QString m_extern_path;
    std::chrono::milliseconds m_refresh_interval{8000};
    bool m_refreshIntervalSet = false;
    int m_aktiv_d_0;
    View m_view;
    FinalPicture m_picture;
    PlaceList m_places;
    exchange::ChangeWatch m_ftime;
    exchange::LocalCopy m_players{top24aPlayersCopy};

    // The colours that the side switch sets.
    QColor m_headingColour;
    QColor m_sideLabelColour;
    QColor m_sideLabelGround;
    QColor m_placeHeadingsGround;
    QString m_sideText;

    QTimer* m_timer;
    QTimer* m_lampTimer;
    desktop::Lamp* m_lamp = nullptr;
    OptionGroup* m_sides = nullptr;
    OptionGroup* m_halves = nullptr;
};

} // namespace finals

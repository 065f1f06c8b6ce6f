#pragma once

#include "brackets/bracket_fill.h"
#include "brackets/bracket_geometry.h"
#include "display/hall.h"
#include "exchange/selection_lists.h"

namespace desktop {
class Lamp;
}

namespace brackets {

/// A knockout discipline of the KO program as a bracket: one window class for the four sizes. It has
/// no timer that reads: its opener has it draw once, and the control window's knockout refresh
/// redraws it whenever the draw table changes (ko_feld_refresh.h).
///
///     KoFeld* window = KoFeld::open(hall, discipline, BracketFont::Small);
///     window->setObjectName("FORM__KO_7");
///     window->setRow(row);
///     window->place(position);
///     window->feld_anzeigen();
class KoFeld : public display::DisplayWindow {
    Q_OBJECT

public:
    /// The window for a discipline of its listed size (8, 16, 32 or 64), with the KO folder and the
    /// table-call switch as they are now; none for another size. It shows nothing until it is asked
    /// to draw.
    static KoFeld* open(display::Hall& hall, const exchange::DisciplineEntry& discipline, BracketFont font);
    /// The 32 window that shows a field of 64 from its second round.
    static KoFeld* openSecondRound(display::Hall& hall, const exchange::DisciplineEntry& discipline,
                                   BracketFont font);

    KoFeld(display::Hall& hall, const BracketKind& kind, const exchange::DisciplineEntry& discipline,
           BracketFont font, View view);

    /// Reads the discipline and redraws it.
    void feld_anzeigen();
    void feld_leeren();

    /// Code, title and size of the discipline, as the opener listed it.
    const exchange::DisciplineEntry& discipline() const { return m_discipline; }
    /// The entries of the first column: 8, 16, 32 or 64.
    int ausschn() const { return m_kind.ausschn; }
    BracketFont font() const { return m_font; }
    View view() const { return m_options.view; }

    /// The operator has asked the 64 window for the 32 view, which the next refresh tick brings.
    bool umsch_32er() const { return m_umsch_32er; }
    /// The last redraw found a winner from the round of 16 on, which the 64 window cannot show.
    bool quarterFinalReached() const { return m_quarterFinalReached; }
    /// The last redraw could not read the draw table, and still shows what it showed before.
    bool redrawFailed() const { return m_redrawFailed; }

    void signalMissingDrawTable() override;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void addControls();
    void flash(QColor colour, std::chrono::milliseconds duration);

    const BracketKind& m_kind;
    const BracketGeometry m_geometry;
    const BracketFont m_font;
    exchange::DisciplineEntry m_discipline;
    const QString m_extern_path;
    FillOptions m_options;
    BracketFace m_face;

    int m_zeit_fehlt = 0; ///< redraws in a row that found no draw table, counted 0 to 5
    bool m_umsch_32er = false;
    bool m_quarterFinalReached = false;
    bool m_redrawFailed = false;

    desktop::Lamp* m_lamp = nullptr;
    QTimer* m_lampTimer;
};

} // namespace brackets

#pragma once

#include "arranger/hall_plan.h"
#include "brackets/ko_feld_refresh.h"
#include "display/hall.h"
#include "exchange/awaited.h"
#include "start/list_copies.h"
#include "start/office_program.h"

class QLayout;

namespace start {

class PathPanel;

/// Tavlora's small control window in the corner of the laptop's screen. It owns the hall and the two
/// timers that drive the display; the program ends when it closes.
class Haupt_Form : public QWidget {
    Q_OBJECT

public:
    Haupt_Form();

    display::Hall& hall() { return m_hall; }

private:
    void measureScreens();
    void addControls();
    QLayout* makeTitleRow();

    void openArranger();
    exchange::Awaited tryToOpenArranger();
    void t1_scrollen();
    void openPicker(OfficeProgram program);
    exchange::Awaited tryToOpenPicker(OfficeProgram program);
    /// The arranger or a picker.
    bool dialogIsOpen() const;
    void load_auswahl();
    void onPathChosen(OfficeProgram program);
    void toggleTableHints();
    void ko_feld_refresh();
    void armRefreshTimer();
    void clearDisplay();
    void quit();

    display::Hall m_hall;
    arranger::HallPlan m_plan;
    ListCopies m_lists;
    PathPanel* m_paths = nullptr;
    QTimer* m_scrollTimer;
    QTimer* m_refreshTimer;
    brackets::KoFeldRefresh m_koRefresh{m_hall};
    /// Counts the clearings of the display, which a refresh held up by a message box must not undo.
    int m_clearings = 0;
};

} // namespace start

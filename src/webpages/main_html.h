#pragma once

#include "exchange/operator_wait.h"
#include "webpages/list_copies.h"
#include "webpages/page_run.h"

#include <QWidget>

class QLayout;
class QPushButton;

namespace desktop {
class Lamp;
}

namespace webpages {

/// Webrana's only permanent window, near the lower right corner of the screen. It keeps the two
/// exchange paths, opens the block dialog and runs the generation cycle, whose lamps show whether it
/// runs and when pages were just written. The program ends when it closes.
class Haupt_Form : public QWidget {
    Q_OBJECT

public:
    Haupt_Form();

    /// The period of the cycle in minutes, 1 to 15.
    int spin_value() const { return m_spin_value; }
    void setSpinValue(int minutes) { m_spin_value = minutes; }
    /// Before the blocks are saved, so that no run reads them half written.
    void stopTimer();
    /// One run of the cycle. Every run arms the timer for the next one. A run waits until the tables
    /// that it reads have come from their shares; a run asked for meanwhile is that same run.
    void tabellen_erzeugen();
    /// A run that the operator asked for: it shows that it waits until its pages have been written.
    void runOnRequest();

    const Paths& paths() const { return m_paths; }

private:
    void addControls();
    QLayout* makeTitleRow();
    QLayout* makeCycleRow();
    QLayout* makePathRows();
    QLayout* makePageButtons();
    QPushButton* makePageButton(int block);

    void runWhenKnown();
    void writePages();
    void toggleCycle(bool running);
    void showCycleRunning(bool running);
    void choosePath(bool rlt);
    void showPath(bool rlt);
    void clearPaths();
    void openBlockDialog();
    void showBlockDialog();
    /// Calls `then` once the lists, and what their copies and the block dialog read, have come.
    void whenListsKnown(std::function<void()> then);
    void listsKnown();
    void openPage(int block);
    void toggleAutoRefresh();
    void load_auswahl(bool Path_Wechsel);

    Paths m_paths;
    int m_spin_value = 2;
    bool m_auto_refresh = false;
    ReloadControl m_button_link = ReloadControl::Button;
    PageRun m_run;
    ListCopies m_lists;
    /// Stands for the run that waits for its tables; none while no run waits.
    QObject* m_runWaiting = nullptr;
    /// The run that waits was asked for by the operator.
    exchange::OperatorWait m_requestedRun;
    /// Stands for the clicks that wait for the lists, done in their order once they have come.
    QObject* m_listsWaiting = nullptr;
    std::vector<std::function<void()>> m_afterLists;
    /// Those clicks, shown while they wait.
    exchange::OperatorWait m_clicksOnLists;
    bool m_dialogWanted = false;
    /// A path was chosen whose lists are not yet copied.
    bool m_pathChanged = false;

    QPushButton* m_check1 = nullptr;
    desktop::Lamp* m_shapeGruen = nullptr;
    desktop::Lamp* m_shapeLed = nullptr;
    QList<QPushButton*> m_pageButtons;
    QTimer* m_timer1;
    QTimer* m_timerLed;
};

} // namespace webpages

#pragma once

#include "exchange/operator_wait.h"
#include "winners/export_source.h"
#include "winners/loads.h"

#include <QWidget>

#include <functional>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QTimer;

namespace desktop {
class Lamp;
}

namespace winners {

class FinalRoundLists;
class KnockoutMode;
class MessagePanels;

/// Podiva's one window: the knockout list with places 1 to 4 of every discipline or, in one of four
/// final-round modes, the men's and the women's place list side by side. It polls the exchange folder
/// every 10 s after the end of the previous refresh, and the program ends when it closes. The two
/// kinds of mode and the message panels are parts of their own, which the window wires to its
/// controls and timers.
class Form_Siegerliste : public QWidget {
    Q_OBJECT

public:
    Form_Siegerliste();
    ~Form_Siegerliste() override;

    /// Nothing in knockout mode.
    std::optional<FinalRound> mode() const { return m_mode; }
    const WinnersList& winners() const;
    PlaceLists placeLists() const;

private:
    void addControls();
    QLayout* makeButtonRow();
    QLayout* makePathAndModeRow();
    QLayout* makeFilterRow();
    QLayout* makeCommandRow();

    /// The refresh of the active mode.
    void refresh();
    void aktualisieren();
    void plaetze(FinalRound round);
    void startRefresh();
    /// Shows the panels and, while the share has not answered all that the refresh needs, waits
    /// for it and refreshes again when it has come.
    void finishRefresh(const Findings& found);
    void endRefresh(std::chrono::milliseconds next = std::chrono::milliseconds(10000));
    /// Runs an export or print at once, or after the refresh that waits for the share.
    void whenCurrent(std::function<void()> action);

    void switchMode(FinalRound round, bool on);
    /// At the opening: each box as the folder's tables say, once its share has said so.
    void enableModes(const std::vector<FinalRound>& rounds);
    /// After a refresh: the boxes of the modes whose tables have appeared.
    void enableAppearedModes();
    /// After a path change: the Top 48 and Top 24 B boxes follow the new folder, and a mode whose
    /// tables it lacks is left. Answers whether it was.
    bool followModesOfFolder();
    void showModeView();
    void choosePath();
    void showPath();
    void applyFilter();

    void exportMailMerge();
    void exportSpreadsheetFiles();
    void exportSpreadsheetList();
    void printList();
    ExportSource exportSource() const;
    void showHelp();
    void quit();

    void closeEvent(QCloseEvent* event) override;

    QString m_folder;
    std::optional<FinalRound> m_mode;
    RunNotes m_notes;

    KnockoutMode* m_knockout = nullptr;
    FinalRoundLists* m_placeLists = nullptr;
    MessagePanels* m_panels = nullptr;
    QLabel* m_thirdPlaceNote = nullptr;
    QCheckBox* m_filterSwitch = nullptr;
    QButtonGroup* m_filterOption = nullptr;
    QCheckBox* m_autoRefresh = nullptr;
    std::map<FinalRound, QCheckBox*> m_modeBoxes;
    desktop::Lamp* m_lamp = nullptr;
    desktop::Lamp* m_refreshOffLamp = nullptr;
    ListFilter m_knockoutFilter = ListFilter::WithPlaces;
    QTimer* m_refreshTimer;
    QTimer* m_lampTimer;
    /// What waits for the share, each for itself (exchange::whenKnown() keeps one wait per receiver
    /// and files).
    QObject* m_refreshWait;
    QObject* m_modesWait;
    QObject* m_warningWait;
    QObject* m_exportWait;
    /// The last refresh waits for the share.
    bool m_waiting = false;
    /// An export or print clicked meanwhile.
    std::function<void()> m_afterRefresh;
    /// Shown while it waits for the refresh, and while the mail merge waits for its files.
    exchange::OperatorWait m_waitingExport;
    exchange::OperatorWait m_waitingMailMerge;
};

} // namespace winners

#pragma once

#include "winners/export_source.h"
#include "winners/loads.h"

#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QTableView;
class QTimer;

namespace desktop {
class Lamp;
}

namespace winners {

class KnockoutModel;
class PlaceListModel;

/// Podiva's one window: the knockout list with places 1 to 4 of every discipline or, in one of four
/// final-round modes, the men's and the women's place list side by side. It polls the exchange folder
/// every 10 s after the end of the previous refresh, and the program ends when it closes.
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
    QWidget* makeKnockoutList();
    QWidget* makePlaceLists();
    QLayout* makeButtonRow();
    QLayout* makePathAndModeRow();
    QLayout* makeFilterRow();
    QLayout* makeCommandRow();
    void makePanels();

    /// The refresh of the active mode.
    void refresh();
    void aktualisieren();
    void plaetze(FinalRound round);
    void startRefresh();
    void endRefresh(std::chrono::milliseconds next = std::chrono::milliseconds(10000));
    void showPanels(const Panels& panels);
    void hidePanels();

    void switchMode(FinalRound round, bool on);
    /// After a refresh: the boxes of the modes whose tables have appeared.
    void enableAppearedModes();
    void choosePath();
    void showPath();
    void applyFilter();
    void onKnockoutTicked();
    void onPlaceTicked();
    /// Tells the operator when the place lists cannot be saved.
    bool saveLists();

    void exportMailMerge();
    void exportSpreadsheetFiles();
    void exportSpreadsheetList();
    void printList();
    ExportSource exportSource() const;
    void showHelp();
    void quit();

    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    QString m_folder;
    std::optional<FinalRound> m_mode;
    bool m_changed = true; ///< the knockout list waits to be rebuilt
    /// The list in memory is newer than its table: the last save failed.
    bool m_winnersUnsaved = false;
    bool m_placesUnsaved = false;
    RunNotes m_notes;
    KnockoutData m_knockout;
    FinalRoundData m_finals;

    KnockoutModel* m_knockoutModel;
    PlaceListModel* m_menModel;
    PlaceListModel* m_womenModel;
    QTableView* m_knockoutView = nullptr;
    QTableView* m_menView = nullptr;
    QWidget* m_placeLists = nullptr;
    QLabel* m_placeNote = nullptr;
    QLabel* m_menTitle = nullptr;
    QLabel* m_womenTitle = nullptr;
    QLabel* m_thirdPlaceNote = nullptr;
    QCheckBox* m_filterSwitch = nullptr;
    QButtonGroup* m_filterOption = nullptr;
    QCheckBox* m_autoRefresh = nullptr;
    std::map<FinalRound, QCheckBox*> m_modeBoxes;
    desktop::Lamp* m_lamp = nullptr;
    desktop::Lamp* m_refreshOffLamp = nullptr;
    std::map<PanelId, QWidget*> m_panels;
    ListFilter m_knockoutFilter = ListFilter::WithPlaces;
    QTimer* m_refreshTimer;
    QTimer* m_lampTimer;
    QTimer* m_panelTimer;
};

} // namespace winners

#pragma once

#include "arranger/hall_plan.h"
#include "arranger/prediction.h"
#include "arranger/source_lists.h"
#include "desktop/controls.h"
#include "display/hall.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QSpinBox;
class QTimer;

namespace desktop {
class ColumnList;
class Lamp;
class ListGestures;
} // namespace desktop

namespace arranger {

/// What the arranger works on in the control window.
struct ControlWindow {
    QWidget& window;
    display::Hall& hall;
    HallPlan& plan;
    QTimer& scrollTimer;  ///< `Timer1`
    QTimer& refreshTimer; ///< `Timer_Refresh`
};

/// The display arranger: the operator puts groups, brackets, final rounds, the table occupation or
/// Swiss windows into eight display rows, sees how big each row will be, and builds the display.
/// A view over an Arrangement: every action changes the model, and the lists show it again.
class Gruppe_KO : public QDialog {
    Q_OBJECT

public:
    explicit Gruppe_KO(const ControlWindow& control);
    ~Gruppe_KO() override;

    const Arrangement& arrangement() const { return m_arrangement; }

private:
    struct RowControls {
        desktop::ColumnList* groups = nullptr;
        desktop::ColumnList* entries = nullptr;
        desktop::Lamp* groupLamp = nullptr;
        desktop::Lamp* entryLamp = nullptr;
        QLabel* groupLabel = nullptr;
        QLabel* entryLabel = nullptr;
        QCheckBox* kurz = nullptr;
        QComboBox* big = nullptr;
        QCheckBox* smallOrOneColumn = nullptr;
        // In the preview panel.
        QLabel* preview = nullptr;
        QLabel* width = nullptr;
        QLabel* height = nullptr;
    };

    // The controls and how they stand (gruppe_ko_layout.cpp).
    void addControls();
    QWidget* makeSourceLists();
    QWidget* makeRowStrip(int row);
    QWidget* makePreviewPanel();
    QWidget* makeMonitorPanel();
    QLayout* makeBottomRows();
    desktop::ColumnList* makeList(const QString& name, const QList<int>& narrowColumns, bool several);
    void addMovers(QGridLayout* grid, int column, const QStringList& names,
                   const QList<desktop::Control>& controls);

    void fillLists();
    void placeBesideControlWindow();

    // What the mouse and the movers do to the rows (gruppe_ko_gestures.cpp).
    bool eventFilter(QObject* watched, QEvent* event) override;
    void activate(Side side, int row);
    void moveGroups(const QString& button);
    void moveEntries(const QString& button);
    /// The mouse on the lists works the same movers as the buttons, and drags entries within a row.
    void addListGestures();
    std::optional<std::pair<Side, int>> rowOf(const desktop::ColumnList* list) const;
    void dropOnto(desktop::ColumnList* from, const QList<int>& rows, desktop::ColumnList* onto, int before);

    // The preview's and the monitors' settings.
    void scroll_hand_abschalten(int row);
    void onMonitorGesture(Qt::MouseButton button);
    void setRefreshPeriod(int seconds);
    void pickMonitor2(const QString& resolution);
    void pickMonitor1(const QString& resolution);
    void toDummy();
    void showHelp();

    // Closing: "Anzeigen" saves the rows and builds the display from them, "Abbruch" leaves the
    // display as it was; either way the control window's timers run again (gruppe_ko_commit.cpp).
    void cmdAnzeigen();
    void cmdAbbruch();

    /// Shows the model again: lists, marks, colours and the prediction.
    void refresh();
    void refreshPreview();
    Monitors monitors() const;

    ControlWindow m_control;
    display::SharedState& m_state;
    Arrangement m_arrangement;

    // The monitor settings while the arranger is open.
    QString m_monitor2_reihe;
    QString m_monitor2_hv;
    int m_monitor2_rechts = 0;
    int m_vertical_15plus = 0;
    bool m_win10 = true;
    int m_monitor1_h = 0;

    desktop::ColumnList* m_groupSource = nullptr;
    desktop::ColumnList* m_entrySource = nullptr;
    desktop::ColumnList* m_finalSource = nullptr;
    std::vector<RowControls> m_rows;
    desktop::ListGestures* m_gestures = nullptr;
    QSpinBox* m_spinner = nullptr;
    QSpinBox* m_shift = nullptr;
    QComboBox* m_firstRow2 = nullptr;
    QComboBox* m_resolution2 = nullptr;
    QComboBox* m_resolution1 = nullptr;
    QComboBox* m_tableColumns = nullptr;
    QLabel* m_tableRow = nullptr;
    QWidget* m_preview = nullptr;
    QWidget* m_dummy = nullptr;
    std::array<QLabel*, 2> m_monitorLabels{};
    std::array<QLabel*, 2> m_sumLabels{};
    std::array<desktop::Lamp*, 2> m_wideLamps{};
    QWidget* m_sumLine1 = nullptr;
};

} // namespace arranger

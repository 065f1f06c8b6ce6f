#pragma once

#include "start/office_program.h"

#include <QWidget>

class QCheckBox;
class QGridLayout;
class QPushButton;

namespace start {

/// The part of the control window in which the operator chooses, looks up and clears the three
/// exchange folders, and says whether a knockout or a Swiss-system tournament is shown.
class PathPanel : public QWidget {
    Q_OBJECT

public:
    PathPanel(QWidget* parent, display::SharedState& state);

    /// Once anything may be on the display, the RLT path can no longer be cleared.
    void lockRltPath();

signals:
    void pathChosen(start::OfficeProgram program);

private:
    struct Row;

    QPushButton* addRow(QGridLayout* grid, const Row& row);
    void addModeBoxes(QGridLayout* grid);
    void choosePath(const Row& row);
    void takeChosenFolder(const Row& row, const QString& chosen);
    void showPath(const Row& row);
    void clearPath(const Row& row);
    bool store(const Row& row, const QString& path);

    display::SharedState& m_state;
    QPushButton* m_clearRltPath = nullptr;
};

} // namespace start

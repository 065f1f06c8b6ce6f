#pragma once

// The few controls that stand on display windows, in the colours of the board. They never take the
// keyboard's focus.

#include "desktop/controls.h"

#include <QComboBox>

namespace display {

class BoardButton : public QPushButton {
    Q_OBJECT

public:
    BoardButton(QWidget* parent, const desktop::Control& control);

private:
    void paintEvent(QPaintEvent*) override;
};

/// A drop-down list that shows its choice as a title, big enough for the hall.
class BoardComboBox : public QComboBox {
    Q_OBJECT

public:
    BoardComboBox(QWidget* parent, const QString& name);

    /// What the box shows, whether or not the list holds it.
    void setShownText(const QString& text);

    void showPopup() override;

signals:
    void aboutToShowPopup();

private:
    void paintEvent(QPaintEvent*) override;
    void wheelEvent(QWheelEvent* event) override;

    QString m_shownText;
};

} // namespace display

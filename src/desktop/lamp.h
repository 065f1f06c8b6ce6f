#pragma once

#include <QWidget>

namespace desktop {

/// A round signal lamp, as big as fits into the middle of the widget.
class Lamp : public QWidget {
    Q_OBJECT

public:
    Lamp(QWidget* parent, const QString& name, QColor color);

    QColor color() const { return m_color; }
    void setColor(QColor color);

    QSize sizeHint() const override { return {16, 16}; }

private:
    void paintEvent(QPaintEvent*) override;

    QColor m_color;
};

} // namespace desktop

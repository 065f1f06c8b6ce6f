/*
 * Paints a shaded disc in the middle of a fixed-size widget and repaints it when its colour
 * changes.
 */
#include "desktop/lamp.h"

#include <QPainter>

namespace desktop {

Lamp::Lamp(QWidget* parent, const QString& name, QColor color) : QWidget(parent), m_color(color)
{
    setObjectName(name);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void Lamp::setColor(QColor color)
{
    if (std::exchange(m_color, color) != color)
        update();
}

void Lamp::paintEvent(QPaintEvent*)
{
    const QPointF centre = QRectF(rect()).center();
    // At 16 by 16 the radius is 6.5; half the 1.5 wide pen adds 0.75, so the rim ends at 7.25 and
    // is not clipped at 8.
    const qreal radius = std::min(width(), height()) / 2.0 - 1.5;
    QRadialGradient glow(centre, radius, centre - QPointF(radius, radius) / 2.5);
    glow.setColorAt(0, m_color.lighter(170));
    glow.setColorAt(0.5, m_color);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_color.darker(220), 1.5));
    painter.setBrush(glow);
    painter.drawEllipse(centre, radius, radius);
}

} // namespace desktop

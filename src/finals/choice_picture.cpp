/*
 * Paints two motifs side by side and reports which half is clicked. The constructor lays two
 * transparent child widgets over the halves, and these turn a mouse release into chosen(1) or
 * chosen(2), while paintEvent() draws beneath them and knows nothing of clicks. The areas are
 * placed once, from a fixed half width, whereas the painting halves the current width; the two
 * agree as long as the widget keeps its size of 60 by 38.
 */
#include "finals/choice_picture.h"

#include "desktop/theme.h"

#include <QMouseEvent>
#include <QPainter>

namespace finals {
namespace {

constexpr int areaHeight = 38;

/// A transparent area that tells when it is clicked.
class ClickArea : public QWidget {
public:
    ClickArea(QWidget* parent, const QString& name, std::function<void()> onClick)
        : QWidget(parent),
          m_onClick(std::move(onClick))
    {
        setObjectName(name);
        setAttribute(Qt::WA_NoSystemBackground);
        setCursor(Qt::PointingHandCursor);
    }

private:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // Qt sends the release to the widget that was pressed, even when the pointer has left it;
        // the test lets a user drag away to call the click off.
        if (rect().contains(event->position().toPoint()))
            m_onClick();
    }

    std::function<void()> m_onClick;
};

} // namespace

ChoicePicture::ChoicePicture(QWidget* parent, SidePicture motif) : QWidget(parent), m_motif(motif)
{
    setObjectName("Image1");
    constexpr int halfWidth = 30;
    // The children belong to this widget and die with it, so the `this` that their lambdas capture
    // stays valid as long as they can be clicked.
    resize(2 * halfWidth, areaHeight);
    (new ClickArea(this, "Shape_man", [this] { emit chosen(1); }))->setGeometry(0, 0, halfWidth, areaHeight);
    (new ClickArea(this, "Shape_fem", [this] {
        emit chosen(2);
    }))->setGeometry(halfWidth, 0, halfWidth, areaHeight);
}

void ChoicePicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int half = width() / 2;
    const bool faces = m_motif == SidePicture::GladAndSad;
    const std::array<QColor, 2> colours = {faces ? QColor(255, 255, 0) : QColor(90, 170, 255),
                                           faces ? QColor(255, 128, 64) : QColor(255, 140, 190)};
    for (int i = 0; i < 2; ++i) {
        const QRectF area(i * half, 0, half, height());
        painter.setPen(QPen(colours[i], 2.5));
        painter.setBrush(Qt::NoBrush);
        if (faces) {
            // A circle of 26 in the middle of a half of 30 leaves 2 on either side, room for the
            // pen.
            const QRectF face = QRectF(0, 0, 26, 26).translated(area.center() - QPointF(13, 13));
            painter.drawEllipse(face);
            painter.setBrush(colours[i]);
            painter.drawEllipse(face.center() + QPointF(-5, -4), 2, 2);
            painter.drawEllipse(face.center() + QPointF(5, -4), 2, 2);
            painter.setBrush(Qt::NoBrush);
            const QRectF mouth =
                QRectF(-7, -4, 14, 10).translated(face.center() + QPointF(0, i == 0 ? 2 : 8));
            // Angles count in sixteenths of a degree, anticlockwise from three o'clock: 200 to 340
            // degrees is the lower arc, a smile, and 20 to 160 the upper one, a frown. The frown's
            // box sits 6 lower, so that its arc still falls below the eyes.
            painter.drawArc(mouth, i == 0 ? 200 * 16 : 20 * 16, 140 * 16);
            continue;
        }
        // A head over a body: square shoulders for the man, a skirt for the woman.
        const QPointF head = area.center() - QPointF(0, 10);
        painter.setBrush(colours[i]);
        painter.drawEllipse(head, 5, 5);
        // At a height of 38 the head's centre is at 9 and the body runs from 17 to 37, just inside
        // the widget.
        const qreal top = head.y() + 8;
        const qreal x = area.center().x();
        const QPolygonF body =
            i == 0 ? QPolygonF({{x - 7, top}, {x + 7, top}, {x + 5, top + 20}, {x - 5, top + 20}})
                   : QPolygonF({{x - 4, top}, {x + 4, top}, {x + 9, top + 20}, {x - 9, top + 20}});
        painter.drawPolygon(body);
    }
}

} // namespace finals

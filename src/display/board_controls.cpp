#include "display/board_controls.h"

#include "display/text_fit.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QWheelEvent>

namespace display {
namespace {

namespace theme = desktop::theme;

void styleAsBoardControl(QWidget& widget, const QString& name)
{
    widget.setObjectName(name);
    widget.setFocusPolicy(Qt::NoFocus);
    widget.setAttribute(Qt::WA_Hover);
}

void paintFace(QPainter& painter, const QWidget& widget)
{
    constexpr int radius = 4;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(widget.underMouse() ? theme::control.lighter(130) : theme::control);
    painter.drawRoundedRect(widget.rect(), radius, radius);
}

void paintText(QPainter& painter, const Text& text)
{
    const FittedText fitted = fit(text);
    painter.setPen(text.style.color);
    painter.setFont(fitted.font);
    painter.drawStaticText(fitted.place.topLeft(), fitted.glyphs);
}

} // namespace

BoardButton::BoardButton(QWidget* parent, const desktop::Control& control)
    : QPushButton(control.caption, parent)
{
    styleAsBoardControl(*this, control.name);
    setToolTip(desktop::plainToolTip(control.toolTip));
}

void BoardButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintFace(painter, *this);

    // A button too narrow for a word shows its initial.
    constexpr int narrowestForAWord = 24;
    paintText(painter, {.text = width() < narrowestForAWord ? text().left(1) : text(),
                        .box = rect().adjusted(2, 0, -2, 0),
                        .style = {9, theme::heading, Align::Centre}});
}

BoardComboBox::BoardComboBox(QWidget* parent, const QString& name) : QComboBox(parent)
{
    styleAsBoardControl(*this, name);
    // The dropped-down list is in the hall's sight as well. A palette does not reach it through the
    // styles' own frame around it, a style sheet does. Some styles would also spread it over the
    // screen, whatever the number of rows.
    setStyleSheet(
        QString("QComboBox { combobox-popup: 0; } "
                "QAbstractItemView { background: %1; color: %2; "
                "selection-background-color: %3; selection-color: %4; }")
            .arg(theme::ground.name(), theme::text.name(), theme::control.name(), theme::title.name()));
}

void BoardComboBox::setShownText(const QString& text)
{
    m_shownText = text;
    update();
}

void BoardComboBox::showPopup()
{
    constexpr int listPoints = 11;
    emit aboutToShowPopup();
    view()->setFont(theme::font(listPoints));
    QComboBox::showPopup();
}

void BoardComboBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintFace(painter, *this);

    const QPointF tip(width() - 9, height() / 2.0 + 3);
    painter.setBrush(theme::heading);
    painter.drawPolygon(QPolygonF({tip, tip + QPointF(-4, -5), tip + QPointF(4, -5)}));
    paintText(painter, {.text = m_shownText,
                        .box = rect().adjusted(4, 0, -15, 0),
                        .style = {15, theme::title, Align::Centre, QFont::Bold}});
}

void BoardComboBox::wheelEvent(QWheelEvent* event)
{
    // A stray turn of the wheel must not change what the hall sees.
    event->ignore();
}

} // namespace display

/*
 * Paints a board and keeps repaints small. setBoard() compares the old board with the new one, and
 * the rectangle that results comes back to paintEvent(), which fills it with the ground and draws
 * panels, lines and texts over it. Both sides measure a text with reachOf(), so what is marked as
 * changed is also what gets painted.
 */
#include "display/board_view.h"

#include "desktop/controls.h"
#include "display/text_fit.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace display {
namespace {

/// Umlauts and descenders may reach beyond a low box.
QRect reachOf(const Text& text)
{
    // Fifteen points in a box 20 pixels high give 15 - 10 + 1 = 6 pixels above and below; a high
    // box still gets 1.
    const int overhang = std::max(0, text.style.points - text.box.height() / 2) + 1;
    return text.box.adjusted(-1, -overhang, 1, overhang);
}

QRect changedArea(const Board& before, const Board& after)
{
    // Texts are compared pairwise by index, which needs equal counts. A changed panel or line
    // repaints everything.
    if (before.size != after.size || before.texts.size() != after.texts.size()
        || before.panels != after.panels || before.lines != after.lines)
        return {QPoint(), after.size};

    QRect area;
    for (size_t i = 0; i < after.texts.size(); ++i) {
        // The old place must be erased and the new one painted. Without any difference the area
        // stays empty, and update() then does nothing.
        if (before.texts[i] != after.texts[i])
            area |= reachOf(before.texts[i]) | reachOf(after.texts[i]);
    }
    return area;
}

void paint(QPainter& painter, const Panel& panel)
{
    if (panel.radius == 0 && panel.border.alpha() == 0) {
        painter.fillRect(panel.box, panel.fill);
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(panel.border);
    painter.setBrush(panel.fill);
    // Half a pixel inwards puts the one-pixel border on pixel centres, where smoothing does not
    // smear it over two.
    painter.drawRoundedRect(QRectF(panel.box).adjusted(0.5, 0.5, -0.5, -0.5), panel.radius, panel.radius);
    painter.setRenderHint(QPainter::Antialiasing, false);
}

/// Level and upright strokes are filled as rectangles: sharp, quick, and with closed corners.
void paint(QPainter& painter, const Line& line)
{
    // A width of 2 gives 1 before and 0 after: a level stroke at y = 5 fills rows 4 and 5. The
    // ends grow by the same amounts, which closes the corners.
    const int before = line.width / 2;
    const int after = line.width - before - 1;
    for (qsizetype i = 1; i < line.points.size(); ++i) {
        const QPoint from = line.points[i - 1];
        const QPoint to = line.points[i];
        if (from.x() == to.x() || from.y() == to.y()) {
            painter.fillRect(QRect::span(from, to).adjusted(-before, -before, after, after), line.color);
        } else {
            painter.setPen(QPen(line.color, line.width));
            painter.drawLine(from, to);
        }
    }
}

void paint(QPainter& painter, const Text& text)
{
    painter.setPen(text.style.color);
    if (text.style.align == Align::Wrapped) {
        painter.setFont(desktop::theme::font(text.style.points, text.style.weight));
        painter.drawText(text.box, Qt::AlignCenter | Qt::TextWordWrap, text.text.trimmed());
        return;
    }
    const FittedText fitted = fit(text);
    if (painter.font() != fitted.font)
        painter.setFont(fitted.font);
    painter.drawStaticText(fitted.place.topLeft(), fitted.glyphs);
}

} // namespace

BoardView::BoardView(QWidget* parent) : QWidget(parent)
{
    // Qt no longer clears the background, so paintEvent() has to fill the whole exposed rectangle
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BoardView::setBoard(Board board)
{
    // Must come before the move, while m_board still holds the old picture.
    const QRect changed = changedArea(m_board, board);
    m_board = std::move(board);
    resize(m_board.size);
    update(changed);
}

bool BoardView::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);

    const auto* help = static_cast<QHelpEvent*>(event);
    const auto pointedAt = std::ranges::find_if(m_board.texts, [help](const Text& text) {
        return !text.toolTip.isEmpty() && text.box.contains(help->pos());
    });
    // Texts are no widgets, so the view finds the tip itself. Handing over the box makes the tip
    // vanish when the pointer leaves it.
    if (pointedAt == m_board.texts.end())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), desktop::plainToolTip(pointedAt->toolTip), this,
                           pointedAt->box);
    return true;
}

void BoardView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), desktop::theme::ground);
    for (const Panel& panel : m_board.panels) {
        if (event->rect().intersects(panel.box))
            paint(painter, panel);
    }
    for (const Line& line : m_board.lines)
        paint(painter, line);
    for (const Text& text : m_board.texts) {
        if (!text.text.isEmpty() && event->rect().intersects(reachOf(text)))
            paint(painter, text);
    }
}

} // namespace display

/*
 * Measures a painted board and reports what it finds as lists of strings, an empty list meaning
 * that nothing was found. The ink and shortening checks pass over blank and wrapped texts with
 * isOneLine and rely on display::fit for the font and glyphs that really get drawn. The contrast
 * check needs only colours and boxes, so it takes in wrapped texts too.
 */
#include "support/boards.h"

#include "display/text_fit.h"

#include <QFontMetricsF>

#include <cmath>

namespace support {
namespace {

bool isOneLine(const display::Text& text)
{
    return !text.text.trimmed().isEmpty() && text.style.align != display::Align::Wrapped;
}

// The height is that of the letters, the width that of the fitted place. The bounds of the letters
// count from the baseline, upwards negative, so the ascent is added first: place at y 10, ascent
// 12 and letters from -9 put the ink's top at 13.
QRectF inkOf(const display::Text& text)
{
    const display::FittedText fitted = display::fit(text);
    const QFontMetricsF metrics(fitted.font);
    const QRectF letters = metrics.tightBoundingRect(fitted.glyphs.text());
    return {fitted.place.x(), fitted.place.y() + metrics.ascent() + letters.y(), fitted.place.width(),
            letters.height()};
}

// Undoes the sRGB curve of each channel before weighting it. The weights add up to 1, so black
// gives 0 and white 1.
double luminance(QColor color)
{
    const auto linear = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

} // namespace

QString textsOf(const display::Board& board, const QStringList& names)
{
    QStringList texts;
    for (const QString& name : names)
        texts << board.text(name);
    return texts.join('|');
}

QStringList blemishesOf(const display::Board& board)
{
    QStringList blemishes;
    std::vector<std::pair<QString, QRectF>> earlier;
    for (const display::Text& text : board.texts) {
        if (!isOneLine(text))
            continue;
        const QRectF ink = inkOf(text);
        if (!QRectF(QPointF(), board.size).contains(ink))
            blemishes << text.name + " leaves the board";
        // Only earlier texts are compared, so each pair is reported once. Rectangles that merely
        // share an edge do not intersect.
        for (const auto& [name, otherInk] : earlier) {
            if (ink.intersects(otherInk))
                blemishes << text.name + " touches " + name;
        }
        earlier.emplace_back(text.name, ink);
    }
    return blemishes;
}

QStringList textsOnLinesOf(const display::Board& board)
{
    QStringList touching;
    for (const display::Text& text : board.texts) {
        if (!isOneLine(text))
            continue;
        const QRectF ink = inkOf(text);
        for (const display::Line& line : board.lines) {
            // The pixels of each stroke as the board view fills them; a slanted one by its bounds.
            const int before = line.width / 2;
            // An even width has its extra pixel before the point: width 2 gives 1 before and 0
            // after, width 3 gives 1 and 1.
            const int after = line.width - before - 1;
            for (qsizetype i = 1; i < line.points.size(); ++i) {
                const QRectF stroke(
                    QRect::span(line.points[i - 1], line.points[i]).adjusted(-before, -before, after, after));
                if (stroke.intersects(ink)) {
                    touching << text.name + " touches " + line.name;
                    // Leaves only the strokes of this line, so that a line of many strokes is
                    // named once for a text.
                    break;
                }
            }
        }
    }
    return touching;
}

QStringList shortenedTextsOf(const display::Board& board)
{
    QStringList names;
    for (const display::Text& text : board.texts) {
        if (isOneLine(text) && display::fit(text).glyphs.text() != text.text.trimmed())
            names << text.name;
    }
    return names;
}

double contrast(QColor one, QColor other)
{
    const double first = luminance(one);
    const double second = luminance(other);
    // The order of the colours does not matter, and 0.05 keeps the divisor above zero: white on
    // black gives 1.05 / 0.05 = 21.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QStringList faintTextsOf(const display::Board& board)
{
    constexpr double least = 7;
    QStringList faint;
    for (const display::Text& text : board.texts) {
        if (text.text.trimmed().isEmpty())
            continue;
        QColor ground = desktop::theme::ground;
        // Runs through all panels without a break, because a later one covers an earlier one.
        for (const display::Panel& panel : board.panels) {
            if (panel.box.contains(text.box.center()))
                ground = panel.fill;
        }
        const double ratio = contrast(text.style.color, ground);
        if (ratio < least)
            faint << QString("%1 %2 on %3 %4:1")
                         .arg(text.name, text.style.color.name(), ground.name())
                         .arg(ratio, 0, 'f', 2);
    }
    return faint;
}

} // namespace support

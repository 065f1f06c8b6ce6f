/*
 * Fits a text into its box on one line. fit() cleans the text and asks shapedOnce() for its shape,
 * which shape() works out on first use by narrowing the font and then cutting the text. Only the
 * position is worked out anew on each call.
 */
#include "display/text_fit.h"

#include <QCache>
#include <QCoreApplication>
#include <QFontMetricsF>

#include <cmath>

namespace display {
namespace {

constexpr int narrowingStep = 5;
constexpr int narrowest = 80; // percent of the font's own width

// Holds everything that shape() depends on. Colour and alignment are left out, so texts that
// differ only in these share an entry.
struct Key {
    QString text;
    int points;
    int weight;
    int room;

    bool operator==(const Key&) const = default;
};

size_t qHash(const Key& key, size_t seed)
{
    return qHashMulti(seed, key.text, key.points, key.weight, key.room);
}

struct Shaped {
    QFont font;
    QStaticText glyphs;
    QSizeF size;
    // Measured from the text's left edge; half the width when there is no colon, which centres
    // such a text.
    qreal colonCentre;
};

Shaped shape(const Key& key)
{
    QFont font = desktop::theme::font(key.points, QFont::Weight(key.weight));
    QFontMetricsF metrics(font);
    // The full width is measured first, then 95, 90, 85 and 80 percent until the text fits. What
    // is still too wide at 80 is cut with an ellipsis.
    for (int stretch = QFont::Unstretched - narrowingStep;
         stretch >= narrowest && metrics.horizontalAdvance(key.text) > key.room; stretch -= narrowingStep) {
        font.setStretch(stretch);
        metrics = QFontMetricsF(font);
    }
    const bool fits = metrics.horizontalAdvance(key.text) <= key.room;
    const QString shown = fits ? key.text : metrics.elidedText(key.text, Qt::ElideRight, key.room);

    QStaticText glyphs(shown);
    glyphs.setTextFormat(Qt::PlainText);
    const qreal width = metrics.horizontalAdvance(shown);
    const qsizetype colon = shown.indexOf(':');
    const qreal colonCentre =
        colon < 0 ? width / 2
                  : metrics.horizontalAdvance(shown.left(colon)) + metrics.horizontalAdvance(':') / 2;
    return {font, glyphs, {width, metrics.height()}, colonCentre};
}

/// Shaping costs more than painting, and a hall shows the same few thousand texts all day.
const Shaped& shapedOnce(const Key& key)
{
    constexpr int textsOfAFullHall = 6000;
    static QCache<Key, Shaped> cache(textsOfAFullHall);
    if (cache.isEmpty())
        qAddPostRoutine([] { cache.clear(); }); // fonts must not outlive the application
    if (!cache.contains(key))
        cache.insert(key, new Shaped(shape(key)));
    // A later insertion may evict this entry, so the reference must be used up before the next
    // call; fit() copies from it at once.
    return *cache[key];
}

qreal indent(const Shaped& shaped, Align align, int room)
{
    const qreal spare = std::max<qreal>(0, room - shaped.size.width());
    switch (align) {
    case Align::Left:
        return 0;
    case Align::Right:
        return spare;
    case Align::Colon:
        // With room 100, width 40 and the colon at 10, the indent is 40 and the colon stands at
        // 50. The clamp keeps lopsided texts inside the box.
        return std::clamp<qreal>(room / 2.0 - shaped.colonCentre, 0, spare);
    default:
        return spare / 2;
    }
}

/// A stray control character in a table must not break the line.
QString onOneLine(const QString& text)
{
    QString line = text.trimmed();
    std::ranges::replace_if(
        line, [](QChar c) { return c < QChar::Space; }, QChar(QChar::Space));
    return line;
}

} // namespace

FittedText fit(const Text& text)
{
    const QRect& box = text.box;
    const Shaped& shaped =
        shapedOnce({onOneLine(text.text), text.style.points, text.style.weight, box.width()});
    // Whole pixels keep the letters sharp. In a box lower than the font the vertical offset is
    // negative, and the text overhangs evenly.
    const QPointF topLeft(box.x() + std::floor(indent(shaped, text.style.align, box.width())),
                          box.y() + std::round((box.height() - shaped.size.height()) / 2));
    return {shaped.font, shaped.glyphs, {topLeft, shaped.size}};
}

} // namespace display

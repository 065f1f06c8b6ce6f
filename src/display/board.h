#pragma once

// The picture of a display window as data. Layout functions make boards, BoardView paints them, and
// tests read their texts by name. Places are pixels of the window's inside.

#include "desktop/theme.h"

#include <QPolygon>
#include <QRect>

#include <vector>

namespace display {

enum class Align {
    Left,
    Centre,
    Right,
    Colon,   ///< scores: the colon stands in the middle of the box
    Wrapped, ///< centred, and broken into lines instead of being narrowed
};

struct TextStyle {
    int points = 9;
    QColor color = desktop::theme::text;
    Align align = Align::Left;
    QFont::Weight weight = QFont::Normal;

    bool operator==(const TextStyle&) const = default;
};

/// Painted without its leading and trailing blanks, in the vertical middle of its box, and never
/// wider than the box.
struct Text {
    QString name;
    QString text;
    QRect box;
    TextStyle style;
    QString toolTip;

    bool operator==(const Text&) const = default;
};

/// Straight strokes from point to point.
struct Line {
    QString name;
    QPolygon points;
    QColor color = desktop::theme::connector;
    int width = 2;

    bool operator==(const Line&) const = default;
};

struct Panel {
    QString name;
    QRect box;
    QColor fill = desktop::theme::stripe;
    int radius = 0;
    QColor border = Qt::transparent;

    bool operator==(const Panel&) const = default;
};

/// Painted in this order on the theme's ground: panels, lines, texts.
struct Board {
    QSize size;
    std::vector<Panel> panels;
    std::vector<Line> lines;
    std::vector<Text> texts;

    bool operator==(const Board&) const = default;

    /// Null when the board has no such text.
    const Text* find(const QString& name) const;
    /// Empty when the board has no such text.
    QString text(const QString& name) const;
};

} // namespace display

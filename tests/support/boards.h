#pragma once

#include "display/board.h"

#include <QStringList>

namespace support {

/// The texts of these names, joined by "|".
QString textsOf(const display::Board& board, const QStringList& names);

/// What spoils the picture: texts whose letters touch each other or reach beyond the board.
QStringList blemishesOf(const display::Board& board);

/// Texts whose letters touch a line of the board, as "text touches line".
QStringList textsOnLinesOf(const display::Board& board);

/// The names of the texts that end in "…" for lack of room.
QStringList shortenedTextsOf(const display::Board& board);

/// The contrast ratio of two colours by their relative luminance, as WCAG defines it: 1 to 21.
double contrast(QColor one, QColor other);

/// Texts whose colour has a contrast below 7:1 on the ground that they stand on: the last panel
/// painted under the middle of their box, or the window's ground. As "name #colour on #ground 6.98:1".
QStringList faintTextsOf(const display::Board& board);

} // namespace support

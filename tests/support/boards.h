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

} // namespace support

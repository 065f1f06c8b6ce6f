#pragma once

// The page of a knockout block: for every discipline a document of its own, in which each draw
// position has a row, the winners of each round stand in the round's column, and dark connector
// cells join the two winners of every pair.

#include "exchange/draw_table.h"

namespace webpages {

struct KnockoutSection {
    QString title; ///< as the block stores it
    exchange::Draw draw;
};

/// The number of positions of a discipline's draw: its number of records, when that is a power of
/// two from 8 to 512. Nothing for a draw that cannot be shown.
std::optional<int> drawnSize(const exchange::Draw& draw);

/// The sections must have drawable draws. Without any, the page is empty.
QByteArray html_ko_Feld(const std::vector<KnockoutSection>& sections, bool autoRefresh);

} // namespace webpages

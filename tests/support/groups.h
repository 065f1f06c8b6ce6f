#pragma once

#include "dbase/table.h"

#include <QStringList>

namespace support {

/// A group's match table from its matches, separated by commas. Players are letters, and "A" has
/// start number 1: "AB 3:1, AC, BC 0:3 locked, AD 3:0 +7". A figure with a sign is the first player's
/// ball difference. Player A is called "Name A", of "Verein A", with the internal number "Nr A".
dbase::Table groupTable(const QString& matches);

/// The matches of a complete group in which the lower start number always wins 3:1.
QString roundRobin(int players);

} // namespace support

#pragma once

// The places as .xls files for whatever spreadsheet program the computer has: every value a text.

#include "winners/knockout_places.h"
#include "winners/place_list.h"

#include <QByteArray>

namespace winners {

inline const QString knockoutSpreadsheetFile = "KO-Diszipline_Urkunden_Daten.xls";
/// "Top24_Urkunden_Daten.xls"
QString placesSpreadsheetFile(const QString& listName);

/// Four rows for every discipline handed over, decided or not.
QByteArray knockoutSpreadsheet(const WinnersList& disciplines);
/// One row for every named and unticked place.
QByteArray placesSpreadsheet(const PlaceList& list);

} // namespace winners

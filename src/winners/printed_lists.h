#pragma once

// The printed lists: the knockout places of every discipline shown, or one place list of a final
// round. Each page repeats the heads, and no discipline is split across two pages.

#include "winners/export_source.h"

class QPrinter;

namespace winners {

/// The four layouts; the long-name ones give first name and surname columns of their own.
enum class Layout { Siegerliste, Siegerliste_Langtext, Top48Plaetze, Top24_48Plaetze_Langtext };

/// What one printed list shows, taken when the operator asks for it: the preview keeps it, whatever
/// the refresh does meanwhile.
struct PrintedList {
    Layout layout = Layout::Siegerliste;
    WinnersList disciplines;
    PlaceList places;
    QString heading; ///< "Top48", "Top24" or "Top16"
    bool women = false;
};

/// The pages, painted onto the printer.
void paintList(QPrinter& printer, const PrintedList& list);
/// How many pages the list needs on the printer's paper.
int pageCount(QPrinter& printer, const PrintedList& list);

/// The click on "Liste Drucken": the knockout list as filtered, or the chosen place list whole.
void printPlaces(const ExportSource& source);

} // namespace winners

#pragma once

// The lists that the operator prints or saves from the spreadsheet program: a new workbook, written
// to a file of its own in Podiva's folder among the temporary files, and opened there. Every value
// is a text cell, never a formula.

#include "winners/export_source.h"

#include <map>

namespace winners {

struct SheetCell {
    QString text;
    int points = 9;
    bool bold = false;
    bool underlined = false;
    bool thickBottom = false;
    QString font; ///< empty: the sheet's own
};

/// A sheet as the spreadsheet program gets it. Rows and columns count from 1.
struct Sheet {
    std::map<std::pair<int, int>, SheetCell> cells;
    bool landscape = false;
    QString rightHeader;
    QString rightFooter = "&P of &N";

    SheetCell& at(int row, int column) { return cells[{row, column}]; }
    /// The number of characters of the widest text in each column.
    std::map<int, int> widths() const;
};

Sheet knockoutSheet(const WinnersList& list, bool doubles);
Sheet placeSheet(const PlaceList& list, const QString& listName, bool longNames);

/// The workbook of one sheet, with its page set up for printing.
Status writeWorkbook(const Sheet& sheet, const QString& path);

/// Asks which list, writes it and opens it in the spreadsheet program.
void writeSpreadsheetList(const ExportSource& source);

/// Where the lists wait for the spreadsheet program.
QString spreadsheetListFolder();
/// Removes the lists that an earlier run left as it wrote them, so that a day of clicks does not
/// pile them up; one that the operator saved in place stays (written_lists.h).
void removeEarlierSpreadsheetLists();

} // namespace winners

#pragma once

// The commands that write the certificate data into the fixed folder "C:\Quendrix" of this
// computer, whatever exchange folder is set: the mail-merge files and the .xls files.

#include "winners/export_source.h"

namespace winners {

/// Asks which list, writes its mail-merge file and says so. Answers the files that it must wait for
/// first, while the share has not said whether they are there; then it has done nothing yet.
[[nodiscard]] QStringList dat_24_serienbrief(const ExportSource& source);

/// Asks which list, writes its .xls file and opens it in the spreadsheet program.
void writeSpreadsheetFile(const ExportSource& source);

/// The disciplines that the knockout exports take: those with places or, while the list is
/// filtered, those that the filter lets through.
WinnersList exportedDisciplines(const ExportSource& source);

} // namespace winners

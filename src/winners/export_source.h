#pragma once

#include "winners/final_places.h"
#include "winners/knockout_model.h"

namespace winners {

/// What the exports and the printed lists take from the winners window, as it stands at the click.
struct ExportSource {
    std::optional<FinalRound> mode; ///< nothing in knockout mode
    WinnersList winners;
    /// The knockout list's filter while it is switched on.
    std::optional<ListFilter> knockoutFilter;
    PlaceLists lists;
    QString exchangeFolder;
    bool knockoutLongNames = false;
    bool top24LongNames = false;
    bool top48LongNames = false;

    /// The long-name flag of the mode's lists in the spreadsheet lists: the Top 48 one for all but Top 24.
    bool listLongNames() const;
};

/// Opens a pop-up menu at the mouse pointer with a heading, if any, and the entries; an empty entry is a
/// separator. Answers the chosen entry's index among the non-empty ones; nothing when it is closed.
std::optional<int> chooseFromMenu(const QString& title, const QStringList& entries);

} // namespace winners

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

} // namespace winners

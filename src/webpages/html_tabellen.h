#pragma once

// The page of a group block: for every group its title, its standings with the cross table of
// results and, unless it is a final between two, its matches round by round.

#include "webpages/auswertung0.h"

namespace webpages {

/// How a phone is offered to load the page again.
enum class ReloadControl { Button, Link, None };

struct GroupPageOptions {
    bool autoRefresh = false; ///< the phone reloads the page every 60 seconds by itself
    ReloadControl reload = ReloadControl::Button;
};

/// A group of the block whose table exists.
struct GroupSection {
    QString name;  ///< the group's own name, without "Ext_"
    int grsys = 0; ///< the size that the block recorded: the least number of rows
    /// Nothing when the table has not been read since the program started: then the group is left
    /// out.
    std::optional<GroupResult> result;
    /// Added to the places shown; 0 for an ordinary group.
    int basePlace = 0;
};

/// A block without sections is not in use and says so.
QByteArray html_Tabellen(const std::vector<GroupSection>& sections, const GroupPageOptions& options);

} // namespace webpages

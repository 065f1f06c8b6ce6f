#pragma once

// Places 1 to 24 of the Top 24 A, from its decided placement matches, with the players' full names
// and clubs from the local copy of the player table.

#include "exchange/final_players.h"
#include "exchange/slot_table.h"

#include <array>
#include <span>

namespace finals {

inline const QString top24aPlayersCopy = "Top24aSpieler.dbf";
inline const QString top24aPlacesFile = "Top24aPlaetze.dbf";
inline constexpr int top24aPlaceCount = 24;

struct PlaceRow {
    QString place; ///< " 1." to "24."
    QString name;  ///< empty while undecided
    QString club;  ///< empty as well when the player is not in the copy
};

using PlaceList = std::array<PlaceRow, top24aPlaceCount>;

/// `section` holds the records of one sex, in table order.
PlaceList top24aPlaces(std::span<const exchange::SlotRecord> section,
                       std::span<const exchange::FinalPlayer> players);

/// The list as the table Top24aPlaetze.dbf in the working folder.
dbase::Table placeTable(const PlaceList& places);

} // namespace finals

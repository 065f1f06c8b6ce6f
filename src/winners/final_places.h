#pragma once

// How the place lists of the final rounds are filled: Top 48 and Top 24 from the placement matches
// of their brackets (the winner takes the match's place, the loser the next one), the rest from the
// standings of round-robin groups that play for a run of places.

#include "exchange/final_players.h"
#include "exchange/slot_table.h"
#include "standings/auswertung.h"
#include "winners/knockout_places.h"
#include "winners/place_list.h"

namespace winners {

/// "Ext_Top48_Spi.dbf" and the like.
QString playerFileOf(FinalRound round);
/// The bracket table of Top 48 and both Top 24 variants.
QString bracketFileOf(FinalRound round);

struct PlaceLists {
    PlaceList men;
    PlaceList women;

    PlaceList& of(bool women) { return women ? this->women : men; }
};

/// Writes every decided placement match into the lists, which keep their ticks. Places that no
/// match decides are left empty. In Top 48 the lower half plays for the places from 25 on.
void fillFromBracket(PlaceLists& lists, std::span<const exchange::SlotRecord> bracket,
                     const exchange::FinalPlayers& players, bool useLongNames, FinalRound round);

/// A group that plays for places from `firstPlace` on: its standings take them in order.
struct PlaceGroup {
    int firstPlace = 1;
    int places = 4;
    bool women = false;
};

/// Top 24 B's groups for the places 17 to 24, by the file of their match table.
struct NamedPlaceGroup {
    QString file;
    PlaceGroup group;
};
const std::vector<NamedPlaceGroup>& top24BGroups();

/// Standings without long names; a place after the group's last player keeps its content.
void fillFromGroup(PlaceList& list, const PlaceGroup& group, const standings::Standings& standings);

/// A group of the Top 16: its places are emptied first, and players with a known internal number
/// get their long names.
void fillTop16Group(PlaceList& list, const PlaceGroup& group, const standings::Standings& standings,
                    const std::vector<LongName>& longNames);

/// The RLT program's list of the Top 16 groups for one sex.
struct Top16Group {
    QString name; ///< trimmed
    PlaceGroup group;
};

inline const QString top16MenFile = "Ext_Top16m_Gruppen.dbf";
inline const QString top16WomenFile = "Ext_Top16w_Gruppen.dbf";
inline const QString rltLongNameFile = "Ext_Spi_Langtext_RLT.dbf";
/// Only the first eight groups of a list count.
inline constexpr int mostTop16Groups = 8;

Result<std::vector<Top16Group>> parseTop16Groups(const dbase::Table& table);

} // namespace winners

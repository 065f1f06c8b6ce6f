/*
 * Builds the list of 24 places from decided matches and turns it into a dBase table. placementsOf
 * delivers winner and loser next to each other, and each pair fills two neighbouring rows with
 * names looked up by player number.
 */
#include "finals/top24a_places.h"

#include <algorithm>

namespace finals {
namespace {

constexpr int textWidth = 30;

void fillRow(PlaceRow& row, const exchange::Placement& placement,
             std::span<const exchange::FinalPlayer> players)
{
    const auto player = std::ranges::find(players, placement.number, &exchange::FinalPlayer::number);
    if (player == players.end()) {
        // Without a player record the name from the match has to do. The club is cleared because
        // an earlier pair may have filled this row already.
        row.name = placement.name.left(textWidth);
        row.club.clear();
        return;
    }
    if (player->hasLongName()) {
        row.name = (player->surname + ", " + player->firstName).left(textWidth);
        row.club = player->longClub.left(textWidth);
    } else {
        row.name = player->name.left(textWidth);
        row.club = player->club.left(textWidth);
    }
}

} // namespace

PlaceList top24aPlaces(std::span<const exchange::SlotRecord> section,
                       std::span<const exchange::FinalPlayer> players)
{
    PlaceList places;
    // All places are numbered beforehand, so undecided ones still appear in the list.
    for (int i = 0; i < top24aPlaceCount; ++i)
        places[i].place = QString::number(i + 1).rightJustified(2, ' ') + '.';
    // Winner and loser come in pairs. A later match that claims the same places writes over the
    // earlier one; one whose loser's place lies beyond the list gives no places.
    const std::vector<exchange::Placement> placements = exchange::placementsOf(section);
    for (size_t i = 0; i + 1 < placements.size(); i += 2) {
        // Only the winner's place is read. Place 3 fills indexes 2 and 3; place 24 is skipped,
        // since its loser would need index 24.
        const int place = placements[i].place;
        if (place < 1 || place >= top24aPlaceCount)
            continue;
        fillRow(places[place - 1], placements[i], players);
        fillRow(places[place], placements[i + 1], players);
    }
    return places;
}

dbase::Table placeTable(const PlaceList& places)
{
    using dbase::Field;
    // The text fields are as wide as fillRow cuts the texts, so no name or club exceeds its field.
    dbase::Table table({Field::text("Platz", 3), Field::text("Name_a", textWidth),
                        Field::text("Verein_a", textWidth), Field::number("LfdNr", 3)});
    for (const PlaceRow& row : places)
        table.append({row.place, row.name, row.club, 0});
    return table;
}

} // namespace finals

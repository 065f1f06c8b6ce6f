/*
 * Turns the table of a final round's players into a list and looks players up in it by number.
 * Only the number's field is required, and the texts may be absent. Each record's texts are read
 * once and kept both trimmed and as stored.
 */
#include "exchange/final_players.h"

#include "dbase/field_lookup.h"

#include <algorithm>

namespace exchange {

// With a duplicate number the first record wins. The pointer leads into list, so it dangles once
// that vector is changed.
const FinalPlayer* FinalPlayers::find(int number) const
{
    const auto found = std::ranges::find(list, number, &FinalPlayer::number);
    return found == list.end() ? nullptr : &*found;
}

Result<FinalPlayers> parseFinalPlayers(const dbase::Table& table)
{
    dbase::FieldLookup fields(table);
    const dbase::Column number = fields.required(u"LfdNr");
    const dbase::Column name = fields.optional(u"Name_a");
    const dbase::Column club = fields.optional(u"Verein_a");
    const dbase::Column surname = fields.optional(u"L_Nachname");
    const dbase::Column firstName = fields.optional(u"L_Vorname");
    const dbase::Column longClub = fields.optional(u"L_Verein");
    Result<std::vector<FinalPlayer>> list = fields.mapRecords([&](dbase::Record record) {
        const FinalPlayerTexts stored{record.text(name), record.text(club), record.text(surname),
                                      record.text(firstName), record.text(longClub)};
        return FinalPlayer{record.number(number),
                           stored.name.trimmed(),
                           stored.club.trimmed(),
                           stored.surname.trimmed(),
                           stored.firstName.trimmed(),
                           stored.longClub.trimmed(),
                           stored};
    });
    if (!list)
        return list.failure();
    // The flag follows from the field's presence, not its contents: surnames blank throughout
    // still give true.
    return FinalPlayers{std::move(*list), bool(surname)};
}

} // namespace exchange

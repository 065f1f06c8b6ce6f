#include "exchange/final_players.h"

#include "dbase/field_lookup.h"

namespace exchange {

Result<std::vector<FinalPlayer>> parseFinalPlayers(const dbase::Table& table)
{
    dbase::FieldLookup fields(table);
    const dbase::Column number = fields.required(u"LfdNr");
    const dbase::Column name = fields.optional(u"Name_a");
    const dbase::Column club = fields.optional(u"Verein_a");
    const dbase::Column surname = fields.optional(u"L_Nachname");
    const dbase::Column firstName = fields.optional(u"L_Vorname");
    const dbase::Column longClub = fields.optional(u"L_Verein");
    return fields.mapRecords([&](dbase::Record record) {
        return FinalPlayer{record.number(number),   record.trimmed(name),      record.trimmed(club),
                           record.trimmed(surname), record.trimmed(firstName), record.trimmed(longClub)};
    });
}

} // namespace exchange

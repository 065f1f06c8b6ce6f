/*
 * Turns evaluated standings into a dBase table with one record for each player, and writes it to
 * disk. writeSortedTable builds the records through sortedTable and hands the finished table to
 * the retrying writer. The order of the standings is taken as the ranking; nothing is sorted here.
 */
#include "standings/sorted_table.h"

#include "exchange/retry.h"

namespace standings {

dbase::Table sortedTable(const Standings& standings, PlayerDetail detail)
{
    using dbase::Field;
    const bool districts = detail == PlayerDetail::District;
    // Values are matched to fields by position alone, so a field added or moved here needs the
    // same change in the append below. The eleventh value must follow the same flag as the
    // eleventh field.
    dbase::Table table({Field::number("LfdNr", 2),
                        Field::text("Name0", 20),
                        Field::number("Punkte", 3),
                        Field::number("Pkte_M", 3),
                        Field::number("Saetze", 3),
                        Field::number("Saetze_M", 3),
                        Field::number("SDif", 4),
                        Field::text("dVergl", 2),
                        Field::text("Platz", 2),
                        Field::text("Verein", 14),
                        districts ? Field::text("Bezirk", 5) : Field::text("InterneNr", 13),
                        Field::number("Pkte_Dif", 3),
                        Field::number("dV_K", 2),
                        Field::number("p_1", 3),
                        Field::number("s_1", 3),
                        Field::number("s_2", 3),
                        Field::number("s_d", 3),
                        Field::number("dV_zus", 2),
                        Field::number("p_2", 2),
                        Field::number("p_d", 2),
                        Field::number("ball", 4)});
    for (const auto& [player, matches, sets, direct, results] : standings) {
        // Read before the append: an empty table gives place 1, three records give place 4.
        // Players who are level still get consecutive places.
        const int place = table.size() + 1;
        // An unset dVergl becomes blank text, but an unset ball becomes 0 and cannot be told from
        // a real 0 in the file.
        table.append({player.number,
                      player.name,
                      matches.won,
                      matches.lost,
                      sets.won,
                      sets.lost,
                      sets.difference(),
                      direct.dVergl ? figureText(*direct.dVergl, 2) : QString(),
                      figureText(place, 2),
                      player.club,
                      districts ? player.district : player.internalNumber,
                      matches.difference(),
                      direct.dV_K,
                      direct.p_1,
                      0,
                      0,
                      direct.s_d,
                      0,
                      0,
                      0,
                      direct.ball.value_or(0)});
    }
    return table;
}

Status writeSortedTable(const Standings& standings, PlayerDetail detail)
{
    const dbase::Table table = sortedTable(standings, detail);
    // The table is built once, outside the retried step, so both attempts write the same records.
    return exchange::withRetry(exchange::pauseBeforeReread, [&table] {
        return exchange::writeTable("xcSort_LT.dbf", table, exchange::Durability::Scratch);
    });
}

} // namespace standings

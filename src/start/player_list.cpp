/*
 * Writes the tables that are derived from the RLT program's data: a fixed list of age classes,
 * made only if it is not there, and two player tables, built anew on each call from the group list
 * and the table of every group. The players are gathered first, then given their age class from
 * the same fixed list, and the files are written last.
 */
#include "start/player_list.h"

#include "exchange/files.h"
#include "exchange/group_table.h"
#include "exchange/paths.h"

#include <algorithm>
#include <array>

namespace start {
namespace {

using dbase::Field;

/// The age groups that the RLT program writes into its groups, and the age classes they stand for.
struct AgeClass {
    // Must be spelled as in the players' age_group field, whose 20 characters
    // "Seniorinnen/Senioren" fills completely.
    const char* ageGroup;
    // At most nine characters, the width of the field in both tables that take it.
    const char* ak;
    const char* vorschlag;
};

// The number must follow the rows: too small does not compile, too large leaves rows of null
// pointers at the end.
constexpr std::array<AgeClass, 56> ageClasses{{
    {"Gesamtjugend", "Gesamtjug", "01"},
    {"Jungen U18", "JungenU18", "J18A"},
    {"Jungen U18a", "Jung.U18a", "18A1"},
    {"Jungen U18b", "Jung.U18b", "18B1"},
    {"Jungen U15", "JungenU15", "J15A"},
    {"Jungen U14", "JungenU14", "J14A"},
    {"Jungen U13", "JungenU13", "J13A"},
    {"Jungen U12", "JungenU12", "J12A"},
    {"Jungen U11", "JungenU11", "J11A"},
    {"Mädchen U18", "Mäd. U18", "M18A"},
    {"Mädchen U18a", "Mäd. U18a", ""},
    {"Mädchen U18b", "Mäd. U18b", ""},
    {"Mädchen U15", "Mäd. U15", "M15A"},
    {"Mädchen U14", "Mäd. U14", "M14A"},
    {"Mädchen U13", "Mäd. U13", "M13A"},
    {"Mädchen U12", "Mäd. U12", "M12A"},
    {"Mädchen U11", "Mäd. U11", "M11A"},
    {"Damen_Herren", "Da / He", "DH_1"},
    {"Herren", "Herren", "H_1"},
    {"Herren A", "Herren A", "HA_1"},
    {"Herren B", "Herren B", "HB_1"},
    {"Herren C", "Herren C", "HC_1"},
    {"Herren D", "Herren D", "HD_1"},
    {"Damen", "Damen", "D_1"},
    {"Damen A", "Damen A", "DA_1"},
    {"Damen B", "Damen B", "DB_1"},
    {"Damen C", "Damen C", "DC_1"},
    {"Seniorinnen/Senioren", "Se'in/Sen", "SSn1"},
    {"Seniorinnen", "Seniorin", "SN_1"},
    {"Seniorinnen AK40", "S'in AK40", ""},
    {"Seniorinnen AK50", "S'in AK50", ""},
    {"Seniorinnen AK60", "S'in AK60", ""},
    {"Seniorinnen AK65", "S'in AK65", ""},
    {"Seniorinnen AK70", "S'in AK70", ""},
    {"Seniorinnen AK75", "S'in AK75", ""},
    {"Seniorinnen AK80", "S'in AK80", ""},
    {"Seniorinnen AK85", "S'in AK85", ""},
    {"Senioren AK40", "Sen AK40", "S40A"},
    {"Senioren AK50", "Sen AK50", "S50A"},
    {"Senioren AK60", "Sen AK60", "S60A"},
    {"Senioren AK65", "Sen AK65", "S65A"},
    {"Senioren AK70", "Sen AK70", "S70A"},
    {"Senioren AK75", "Sen AK75", "S75A"},
    {"Senioren AK80", "Sen AK80", "S80A"},
    {"Senioren AK85", "Sen AK85", "S85A"},
    {"Mini", "Mini", ""},
    {"Hobby", "Hobby", ""},
    {"Klasse 1", "Klasse 1", "K1_A"},
    {"Klasse 2", "Klasse 2", "K2_A"},
    {"Klasse 3", "Klasse 3", "K3_A"},
    {"Klasse 4", "Klasse 4", "K4_A"},
    {"Klasse 5", "Klasse 5", "K5_A"},
    {"Klasse 6", "Klasse 6", "K6_A"},
    {"Klasse 7", "Klasse 7", "K7_A"},
    {"Klasse 8", "Klasse 8", "K8_A"},
    {"Klasse 9", "Klasse 9", "K9_A"},
}};

} // namespace

Status ak_xcode_erstellen(const QString& folder)
{
    const QString file = folder + "/ak_xCode.dbf";
    // An existing file is left as it is, so a change to the list above reaches only folders that
    // do not have the file yet.
    if (exchange::fileExists(file))
        return Success();
    dbase::Table table({Field::text("age_group", 20), Field::text("Ak", 9), Field::text("Vorschlag", 4),
                        Field::text("Ak_Filter", 2), Field::text("Geb_Filter", 4)});
    // Three values for five fields: Ak_Filter and Geb_Filter are given none.
    for (const AgeClass& row : ageClasses)
        table.append({QString(row.ageGroup), QString(row.ak), QString(row.vorschlag)});
    return exchange::writeTable(file, table, exchange::Durability::Flushed);
}

// Answers true once both files are written, false if the group list cannot be read, and with the
// failure if writing goes wrong. A single group that cannot be read is left out and does not stop
// the rest.
Result<bool> tt_alle_erstellen(const QString& folder)
{
    const Result<dbase::Table> groups = exchange::readTable(folder + "/tt_Ausw.dbf");
    // Leaves before anything is written, so player tables from an earlier call stay as they were.
    if (!groups)
        return false;

    dbase::Table players({Field::text("gruppe", 4), Field::text("name", 20), Field::text("verein", 14),
                          Field::text("bezirk", 5), Field::text("ak", 9), Field::date("geboren"),
                          Field::text("Pkte", 4), Field::text("lfdnr", 2), Field::text("J", 1),
                          Field::text("ttr", 4), Field::text("Geb_Jahr", 4), Field::text("player", 10),
                          Field::text("age_group", 20), Field::text("Internalnr", 13)});
    dbase::Table search({Field::text("Suche", 6), Field::text("InternalNr", 13)});
    QStringList keys;

    const dbase::Column name = groups->column(u"Gruppe");
    for (const dbase::Record record : *groups) {
        const QString group = record.trimmed(name);
        // The group's name becomes part of a file path below, so anything but a plain file name is
        // passed over, as are deleted records.
        if (record.isDeleted() || !exchange::isPlainFileName(group))
            continue;
        const auto matches =
            exchange::readTable(folder + '/' + group + ".DBF").then(exchange::parseGroupMatches);
        if (!matches)
            continue;
        for (const exchange::GroupMatch& match : *matches) {
            // Every player has a match in one of the first two rounds.
            if (match.round >= 3)
                break;
            for (const exchange::GroupPlayer& player : {match.a.player, match.b.player}) {
                const QString number = QString::number(player.number).rightJustified(2);
                // Always six characters, the width of Suche: group "A1" and number 7 give "A1",
                // two spaces, and then " 7". A longer group name is cut to four.
                const QString key = match.group.leftJustified(4).left(4) + number;
                // Round 2 only adds players not seen yet. If round 1 of a group of five has two
                // matches, it brings four players, and the fifth comes from round 2. Stopping at
                // round 3 relies on the matches being ordered by round.
                if (match.round == 2 && keys.contains(key))
                    continue;
                keys << key;
                // The age class is left empty here and filled in by the loop further down.
                players.append({match.group, player.name, player.club, player.district, QString(), QDate(),
                                QString(), number, QString(), QString(), QString(), QString(),
                                player.ageGroup, player.internalNumber});
                search.append({key, player.internalNumber});
            }
        }
    }

    // The age class by the age group, as the RLT program spells it.
    const dbase::Column ageGroup = players.column(u"age_group");
    for (int i = 0; i < players.size(); ++i) {
        const QString spelled = players[i].text(ageGroup);
        // The list's spelling is padded to 20 characters to equal the field's full text, so
        // "Herren" does not match "Herren A". An age group that is not in the list leaves ak
        // empty.
        const auto found = std::ranges::find_if(ageClasses, [&spelled](const AgeClass& row) {
            return QString(row.ageGroup).leftJustified(20) == spelled;
        });
        if (found != ageClasses.end())
            players.set(i, u"ak", QString(found->ak));
    }
    // The search table is written first; if that fails, the player table is not touched.
    for (const auto& [file, table] :
         {std::pair("Such_Grup_LfdNr.dbf", &search), std::pair("tt_alle.dbf", &players)}) {
        if (Status written = exchange::writeTable(folder + '/' + file, *table, exchange::Durability::Flushed);
            !written)
            return written.failure();
    }
    return true;
}

} // namespace start

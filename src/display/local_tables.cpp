/*
 * Names, lays out and reads the tables of the working folder. Row tables and fresh settings are
 * built here as empty or one-record tables, while loadSettings() and the copied lists go the other
 * way, from file to typed values. Columns are found by name, so the names used for building and
 * for loading must agree.
 */
#include "display/local_tables.h"

#include "exchange/folders.h"

namespace display {

using dbase::Field;

QString rowFile(RowKind kind, int row)
{
    const QString prefix = kind == RowKind::Groups ? "Tab" : kind == RowKind::Knockout ? "KO" : "CH";
    // Rows count from 0 and file names from 1: Swiss row 2 is "CH_Reihe3.dbf".
    return QString("%1_Reihe%2.dbf").arg(prefix).arg(row + 1);
}

dbase::Table emptyRowTable(RowKind kind, int row)
{
    if (kind == RowKind::Groups) {
        return dbase::Table({Field::text("fgruppe", 8), Field::number("grsys", 2), Field::number("kurz", 1),
                             Field::number("big", 1)});
    }
    if (kind == RowKind::Knockout) {
        return dbase::Table({Field::text("fbemerkung", 17), Field::text("fdisz", 3),
                             Field::number("ffeld", 3), Field::number("f2feld", 3),
                             Field::number("kurz", 1)});
    }
    dbase::Table swiss({Field::text("fak", 16), Field::text("fak_anz", 3), Field::text("fakt_runde", 2),
                        Field::text("f2feld", 1), Field::number("kurz", 1)});
    // The first row also keeps the bye switch of all games lists.
    if (row == 0)
        swiss.addField(Field::number("freilos_ja", 1));
    return swiss;
}

dbase::Table freshSettings()
{
    dbase::Table settings({Field::text("ext_pfad", 200), Field::text("monitor2", 9),
                           Field::text("m2_reihe", 7), Field::text("ext_pfad_2", 200),
                           Field::text("ext_pfad_3", 200), Field::number("ch_turnier", 1)});
    // The values stand in the order of the fields above; whoever moves or adds a field must change
    // both.
    settings.append({exchange::localExchangeFolder, "", "", "", "", int(TournamentMode::Knockout)});
    return settings;
}

void loadSettings(SharedState& state)
{
    const Result<dbase::Table> table = exchange::readTable(settingsFile);
    // An empty table is turned away too, because the first record is read next.
    if (!table || table->isEmpty())
        return;

    const dbase::Record settings = (*table)[0];
    state.extern_path = settings.trimmed(table->column(u"ext_pfad"));
    state.extern_path_2 = settings.trimmed(table->column(u"ext_pfad_2"));
    state.extern_path_ch = settings.trimmed(table->column(u"ext_pfad_3"));
    state.monitor2_hv = settings.trimmed(table->column(u"monitor2"));
    state.monitor2_reihe = settings.trimmed(table->column(u"m2_reihe"));
    // Only the stored 1 means Swiss. Any other number becomes Knockout, so no value outside the
    // enum gets into the state.
    const bool swiss = settings.number(table->column(u"ch_turnier")) == int(TournamentMode::Swiss);
    state.ch_turnier_aktiv = swiss ? TournamentMode::Swiss : TournamentMode::Knockout;
}

Status saveSettings(const exchange::NamedValues& values)
{
    return exchange::saveInFirstRecord(settingsFile, freshSettings(), values);
}

std::vector<exchange::GroupEntry> copiedGroups()
{
    // A failed read and a failed parse both end in an empty list, so callers cannot tell them from
    // a list without entries.
    return exchange::readTable(groupListCopy).then(exchange::parseGroupList).valueOr({});
}

std::vector<exchange::DisciplineEntry> copiedDisciplines()
{
    return exchange::readTable(disciplineListCopy).then(exchange::parseDisciplineList).valueOr({});
}

std::vector<exchange::AgeClassEntry> copiedAgeClasses()
{
    return exchange::readTable(ageClassListCopy).then(exchange::parseAgeClassList).valueOr({});
}

std::vector<exchange::GroupEntry> offeredGroups()
{
    std::vector<exchange::GroupEntry> groups = copiedGroups();
    // Filters the list in memory only; the groups that remain keep their order.
    std::erase_if(groups,
                  [](const exchange::GroupEntry& group) { return !group.canBeShown() || group.isDivider(); });
    return groups;
}

} // namespace display

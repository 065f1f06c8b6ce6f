/*
 * Converts settings, winners, waiting ticks and place lists to dBase tables, and all but the place
 * lists back again, with the exchange functions doing the file access. Numbered columns get their
 * names from slotField(), so the layout built in emptyWinnersTable() and the accesses in
 * winnersTable() and winnersOf() meet by name. The load functions answer a failed read with an
 * empty value, while the save functions return a Status. main() hands prepareLocalFiles() to the
 * application before the window is built, so the settings and winners tables are set up first.
 */
#include "winners/winners_tables.h"

#include "exchange/folders.h"
#include "exchange/local_table.h"

namespace winners {
namespace {

using dbase::Field;
using dbase::Record;

/// A winners table of an older version had fewer fields, and so a header shorter than 1832 bytes.
constexpr size_t currentFields = 48;

// Columns count from 1 and places from 0: stem "s_name" with place 0 gives "s_name1", and "erl_"
// with place 3 gives "erl_4".
QString slotField(const char* stem, int place)
{
    return QString("%1%2").arg(stem).arg(place + 1);
}

// The column stems of one person. Player and partner run through the same code and differ only in
// the set of stems passed in.
struct PersonFields {
    const char* surname;
    const char* firstName;
    const char* club;
    const char* internalNumber;
    const char* shownName;
};
constexpr PersonFields playerFields{"s_name", "s_vname", "s_verein", "s_int_nr", "s_na_vna"};
constexpr PersonFields partnerFields{"p_name", "p_vname", "p_verein", "p_int_nr", "p_na_vna"};

// Surname, first name and club alternate place by place. The internal numbers and shown names
// follow further back, in blocks made by appendKeyFields().
void appendPersonFields(std::vector<Field>& fields, const PersonFields& names)
{
    for (int place = 0; place < placesShown; ++place) {
        fields.push_back(Field::text(slotField(names.surname, place), width::surname));
        fields.push_back(Field::text(slotField(names.firstName, place), width::firstName));
        fields.push_back(Field::text(slotField(names.club, place), width::club));
    }
}

void appendKeyFields(std::vector<Field>& fields, const char* stem, int width)
{
    for (int place = 0; place < placesShown; ++place)
        fields.push_back(Field::text(slotField(stem, place), width));
}

// The record must exist already; winnersTable() appends it first. Columns are found by name, so
// the order of these calls need not follow the layout.
void setPerson(dbase::Table& table, int index, int place, const PersonFields& names, const Person& person)
{
    table.set(index, slotField(names.surname, place), person.surname);
    table.set(index, slotField(names.firstName, place), person.firstName);
    table.set(index, slotField(names.club, place), person.club);
    table.set(index, slotField(names.internalNumber, place), person.internalNumber);
    table.set(index, slotField(names.shownName, place), person.shownName);
}

Person personAt(const dbase::Table& table, Record record, int place, const PersonFields& names)
{
    const auto text = [&](const char* stem) { return record.text(table.column(slotField(stem, place))); };
    // The values are all strings, so a swapped pair would still compile; keep the order that
    // Person expects.
    return {text(names.surname), text(names.firstName), text(names.club), text(names.internalNumber),
            text(names.shownName)};
}

/// Blank and padded texts read back as empty or trimmed, so that a list survives a round trip.
Person tidy(Person person)
{
    for (QString* text :
         {&person.surname, &person.firstName, &person.club, &person.internalNumber, &person.shownName})
        *text = withoutPadding(*text);
    return person;
}

} // namespace

dbase::Table freshSettings()
{
    dbase::Table settings({Field::text("ext_pfad", 200)});
    settings.append({exchange::localExchangeFolder});
    return settings;
}

QString loadExchangeFolder()
{
    const Result<dbase::Table> table = exchange::readTable(settingsFile);
    // A failed read and a table without records both end as an empty string, which the caller
    // cannot tell apart.
    if (!table || table->isEmpty())
        return {};
    // dBase pads text to the width of its column, 200 here, so the blanks must go before the text
    // can serve as a path.
    return (*table)[0].trimmed(table->column(u"ext_pfad"));
}

Status saveExchangeFolder(const QString& folder)
{
    return exchange::saveInFirstRecord(settingsFile, freshSettings(), {{"ext_pfad", folder}});
}

// The order and number of fields are the layout of the file. With four places they come to 1
// title, 4 ticks, 12 player, 12 partner, 3 single and 16 key fields, together 48. A field added or
// dropped here must change currentFields too, because prepareLocalFiles() compares stored tables
// with that number.
dbase::Table emptyWinnersTable()
{
    std::vector<Field> fields{Field::text("disziplin", 17)};
    for (int place = 0; place < placesShown; ++place)
        fields.push_back(Field::logical(slotField("erl_", place)));
    appendPersonFields(fields, playerFields);
    appendPersonFields(fields, partnerFields);
    fields.push_back(Field::text("k_disz", 3));
    fields.push_back(Field::logical("erl_1_4"));
    fields.push_back(Field::logical("dopp"));
    appendKeyFields(fields, "s_int_nr", width::internalNumber);
    appendKeyFields(fields, "p_int_nr", width::internalNumber);
    appendKeyFields(fields, "s_na_vna", width::shownName);
    appendKeyFields(fields, "p_na_vna", width::shownName);
    return dbase::Table(fields);
}

dbase::Table winnersTable(const WinnersList& list)
{
    dbase::Table table = emptyWinnersTable();
    for (const DisciplinePlaces& discipline : list) {
        // The new record gets only its first column, disziplin, from append(); the others are set
        // by name through the returned index.
        const int index = table.append({discipline.title});
        for (int place = 0; place < placesShown; ++place) {
            const Place& holder = discipline.places[place];
            table.set(index, slotField("erl_", place), holder.done);
            setPerson(table, index, place, playerFields, holder.player);
            setPerson(table, index, place, partnerFields, holder.partner);
        }
        table.set(index, u"k_disz", discipline.code);
        // Derived from the single ticks on each save. winnersOf() reads those ticks and not this
        // summary.
        table.set(index, u"erl_1_4", discipline.allDone());
        table.set(index, u"dopp", discipline.doubles);
    }
    return table;
}

WinnersList winnersOf(const dbase::Table& table)
{
    WinnersList list;
    for (const Record record : table) {
        // Deleting in dBase only marks a record, so marked ones can still be in the file and must
        // be passed over.
        if (record.isDeleted())
            continue;
        DisciplinePlaces& discipline = list.emplace_back();
        discipline.title = record.text(table.column(u"disziplin"));
        // The column is three wide, so a code such as "HE" is stored with a blank that has to go.
        discipline.code = record.trimmed(table.column(u"k_disz"));
        discipline.doubles = record.flag(table.column(u"dopp"));
        for (int place = 0; place < placesShown; ++place) {
            Place& holder = discipline.places[place];
            holder.done = record.flag(table.column(slotField("erl_", place)));
            holder.player = tidy(personAt(table, record, place, playerFields));
            holder.partner = tidy(personAt(table, record, place, partnerFields));
        }
    }
    return list;
}

WinnersList loadWinners()
{
    // A failed read becomes an empty list here, and the reason for it is dropped.
    return exchange::readTable(winnersFile)
        .then([](const dbase::Table& table) -> Result<WinnersList> { return winnersOf(table); })
        .valueOr({});
}

Status saveWinners(const WinnersList& list)
{
    return exchange::writeTable(winnersFile, winnersTable(list), exchange::Durability::Flushed);
}

Status saveTickStore(const WinnersList& list)
{
    // The values below are appended by position, so both orders must stay the same. Unlike the
    // winners table, the columns are written out for exactly four places.
    dbase::Table store({Field::text("k_disz", 3), Field::logical("erl_1"), Field::logical("erl_2"),
                        Field::logical("erl_3"), Field::logical("erl_4"), Field::logical("erl_1_4")});
    for (const DisciplinePlaces& discipline : list) {
        const auto& places = discipline.places;
        store.append({discipline.code, places[0].done, places[1].done, places[2].done, places[3].done,
                      discipline.allDone()});
    }
    return exchange::writeTable(tickStoreFile, store, exchange::Durability::Scratch);
}

namespace {

// The columns of the tick store plus the title, which the list cannot supply while it lacks the
// discipline.
dbase::Table waitingTicksTable()
{
    return dbase::Table({Field::text("k_disz", 3), Field::text("disziplin", 17), Field::logical("erl_1"),
                         Field::logical("erl_2"), Field::logical("erl_3"), Field::logical("erl_4"),
                         Field::logical("erl_1_4")});
}

} // namespace

WinnersList loadWaitingTicks()
{
    const Result<dbase::Table> table = exchange::readTable(waitingTicksFile);
    if (!table)
        return {};
    WinnersList waiting;
    for (const Record record : *table) {
        if (record.isDeleted())
            continue;
        DisciplinePlaces& discipline = waiting.emplace_back();
        discipline.code = record.trimmed(table->column(u"k_disz"));
        discipline.title = record.text(table->column(u"disziplin"));
        // Persons and the doubles flag are not part of this table and keep their defaults.
        for (int place = 0; place < placesShown; ++place)
            discipline.places[place].done = record.flag(table->column(slotField("erl_", place)));
    }
    return waiting;
}

Status saveWaitingTicks(const WinnersList& waiting)
{
    // With nothing waiting no file is left, so a later loadWaitingTicks() cannot bring back old
    // ticks. A removal that fails is reported for the same reason.
    if (waiting.empty()) {
        if (exchange::removeFile(waitingTicksFile))
            return Success();
        return Failure{Failure::Kind::Denied, waitingTicksFile, "Die Datei konnte nicht entfernt werden."};
    }
    dbase::Table table = waitingTicksTable();
    for (const DisciplinePlaces& discipline : waiting) {
        const auto& places = discipline.places;
        table.append({discipline.code, discipline.title, places[0].done, places[1].done, places[2].done,
                      places[3].done, discipline.allDone()});
    }
    return exchange::writeTable(waitingTicksFile, table, exchange::Durability::Flushed);
}

bool emptyOldWinners()
{
    const std::optional<exchange::Stamp> stamp = exchange::stampOf(winnersFile);
    // Without a stamp there is nothing to judge. A table last written on Friday is kept on
    // Saturday and emptied on Sunday.
    if (!stamp || !stamp->isBeforeYesterday())
        return false;
    // The ticks that wait for their discipline belong to the same earlier day.
    exchange::removeFile(waitingTicksFile);
    return bool(exchange::writeTable(winnersFile, emptyWinnersTable(), exchange::Durability::Flushed));
}

QStringList prepareLocalFiles()
{
    exchange::LocalTableSetup setup;
    setup.ensure(settingsFile, freshSettings());
    const dbase::Table fresh = emptyWinnersTable();
    // A stored table of 47 fields or fewer gives way to the empty one. Its records are not carried
    // over, and the waiting ticks go with them.
    if (const std::optional<dbase::Table> stored = setup.ensure(winnersFile, fresh);
        stored && stored->fields().size() < currentFields) {
        setup.save(winnersFile, fresh);
        exchange::removeFile(waitingTicksFile);
    }
    return setup.notes();
}

QString placeTableFile(int size, bool women)
{
    return QString("Top%1_%2.dbf").arg(size).arg(women ? 'w' : 'm');
}

dbase::Table placeTable(const PlaceList& list)
{
    // The rows are appended by position, in this order. _Bezirk stays blank, and _fem repeats the
    // one flag of the list in every row.
    dbase::Table table(
        {Field::logical("_Check"), Field::text("_Platz", 2), Field::text("_Name", width::placeName),
         Field::text("_Verein", width::placeClub), Field::text("_Bezirk", 5), Field::logical("_fem"),
         Field::text("_LNachname", width::longSurname), Field::text("_LVorname", width::longFirstName)});
    for (const PlaceRow& row : list.rows)
        table.append({row.done, row.placeText(), row.name, row.club, QString(), list.women, row.longSurname,
                      row.longFirstName});
    return table;
}

Status savePlaceList(const PlaceList& list)
{
    // The name follows the number of rows: a women's list of 16 rows goes to Top16_w.dbf, and a
    // longer one to another file.
    return exchange::writeTable(placeTableFile(int(list.rows.size()), list.women), placeTable(list),
                                exchange::Durability::Flushed);
}

} // namespace winners

/*
 * Writes the arranger's rows to one table per row and side, and reads them back against today's
 * lists of groups, disciplines and age classes. Saving takes the rows whole, withdrawn entries
 * included, so an entry can return to its place once it is offered again. Loading compares each
 * record with its list and marks what it does not find as unknown if the list is empty, or as
 * withdrawn if the list has other entries. The loaders append to the rows, so `loadRows` needs an
 * arrangement whose rows are still empty. The marks on the offers are not set here;
 * `Arrangement::reihen_anzeigen` does that afterwards.
 */
#include "arranger/saved_rows.h"

#include "display/local_tables.h"
#include "exchange/local_table.h"

namespace arranger {
namespace {

using display::RowKind;
using display::TournamentMode;

constexpr int groupNameWidth = 4;
const QString groupTablePrefix = "Ext_";

/// Final rounds stay in their row whether or not their table is still there: the RLT program
/// writes it only when the round begins.
bool isFinalRoundEntry(const QString& text)
{
    // "Top24_" does not cover "Top24a_", as the letter comes before the underscore, so both are
    // needed.
    return std::ranges::any_of(QStringList{"Top48_", "Top24_", "Top24a_", "Haupt16_", "Trost16_", "H8T8_"},
                               [&text](const QString& prefix) { return text.startsWith(prefix); });
}

bool carriesDisciplineNumber(const QString& text)
{
    return text.startsWith("Haupt16_") || text.startsWith("Trost16_") || text.startsWith("H8T8_");
}

/// What a list says of a saved entry that it does not offer.
Listing notOffered(bool listNamesAnything)
{
    // An empty list says nothing about a single entry, so it must not hide the whole row.
    return listNamesAnything ? Listing::Withdrawn : Listing::Unknown;
}

dbase::Table groupRowTable(const Row& row, int r)
{
    dbase::Table table = display::emptyRowTable(RowKind::Groups, r);
    // The short form and the table size belong to the row but are repeated in every record, so a
    // row without groups does not store them.
    for (const Item& group : row.groups)
        table.append({groupTablePrefix + group.text.trimmed(), group.code, int(row.kurz), int(row.big)});
    return table;
}

dbase::Table knockoutRowTable(const Row& row, int r)
{
    dbase::Table table = display::emptyRowTable(RowKind::Knockout, r);
    // The field size goes into two columns; `ko_laden` reads back only `ffeld`.
    for (const Item& entry : storedOrder(row.entries))
        table.append({entry.text.trimmed(), entry.key, entry.code, entry.code, int(row.smallOrOneColumn)});
    return table;
}

dbase::Table swissRowTable(const Row& row, int r, bool freilos)
{
    dbase::Table table = display::emptyRowTable(RowKind::Swiss, r);
    for (const Item& entry : row.entries) {
        const int index = table.append({entry.text.trimmed(), QString::number(entry.code).rightJustified(3)});
        table.set(index, u"kurz", int(row.smallOrOneColumn));
        // The bye setting holds for all rows but is stored only in the records of the first one,
        // where `loadRows` looks for it.
        if (r == 0)
            table.set(index, u"freilos_ja", int(freilos));
    }
    return table;
}

} // namespace

// Moves the table occupation to the front and leaves the others in their order: A, occupation, B
// is stored as occupation, A, B.
QList<Item> storedOrder(const QList<Item>& entries)
{
    QList<Item> ordered;
    for (const Item& entry : entries) {
        if (entry.text == tableOccupationText)
            ordered.prepend(entry);
        else
            ordered << entry;
    }
    return ordered;
}

Status saveRows(const Arrangement& arrangement)
{
    const bool swiss = arrangement.mode() == TournamentMode::Swiss;
    std::map<QString, dbase::Table> tables;
    for (int r = 0; r < rowCount; ++r) {
        const Row& row = arrangement.rows[r];
        // Empty rows are written too, so that a table saved earlier does not bring back entries
        // that were removed. Only the entry tables of the current mode are replaced; those of the
        // other mode stay as they are.
        tables[display::rowFile(RowKind::Groups, r)] = groupRowTable(row, r);
        if (swiss)
            tables[display::rowFile(RowKind::Swiss, r)] = swissRowTable(row, r, arrangement.freilos);
        else
            tables[display::rowFile(RowKind::Knockout, r)] = knockoutRowTable(row, r);
    }
    // All tables go out in a single call, since the rows belong together and a mix of old and new
    // ones could show an entry twice or not at all.
    return exchange::saveTogether(rowsJournal, tables);
}

void tab_laden(Arrangement& arrangement, int row, const dbase::Table& table,
               const std::vector<exchange::GroupEntry>& groups)
{
    const dbase::Column fgruppe = table.column(u"fgruppe");
    const dbase::Column grsys = table.column(u"grsys");
    const dbase::Column kurz = table.column(u"kurz");
    const dbase::Column big = table.column(u"big");
    const bool known = !groups.empty();
    Row& target = arrangement.rows[row];
    for (const dbase::Record record : table) {
        if (record.isDeleted())
            continue;
        // Cuts off the "Ext_" that saving put in front: "Ext_A1" becomes "A1".
        const QString stored = record.trimmed(fgruppe).mid(groupTablePrefix.size());
        const QString name = stored.left(groupNameWidth);
        // Both names are brought to four characters before they are compared, so "A1" and "A1  "
        // match, and longer names count only by their first four.
        const auto group = std::ranges::find_if(groups, [&name](const exchange::GroupEntry& each) {
            return each.canBeShown()
                   && each.name.leftJustified(groupNameWidth).left(groupNameWidth)
                          == name.leftJustified(groupNameWidth);
        });
        // The size is today's: the group may have grown since.
        const bool listed = group != groups.end();
        if (listed)
            target.groups << Item{group->name, group->size};
        else
            target.groups << Item{.text = stored, .code = record.number(grsys), .listing = notOffered(known)};
        // A withdrawn group must not decide how the row looks; among the other records the last
        // one read wins.
        if (listed || !known) {
            target.kurz = record.number(kurz) == 1;
            target.big = display::groupSizeFromIndex(record.number(big));
        }
        arrangement.groupsMarked[row] = true;
    }
}

void ko_laden(Arrangement& arrangement, int row, const dbase::Table& table,
              const std::vector<exchange::DisciplineEntry>& disciplines)
{
    const dbase::Column fbemerkung = table.column(u"fbemerkung");
    const dbase::Column fdisz = table.column(u"fdisz");
    const dbase::Column ffeld = table.column(u"ffeld");
    const dbase::Column kurz = table.column(u"kurz");
    const bool known = !disciplines.empty();
    Row& target = arrangement.rows[row];
    for (const dbase::Record record : table) {
        if (record.isDeleted())
            continue;
        // Saving trimmed the text, so it is padded back to 17 characters; otherwise it would not
        // equal the offers' texts or `tableOccupationText`.
        const QString text = record.text(fbemerkung).leftJustified(tableOccupationText.size());
        const QString storedCode = record.trimmed(fdisz);
        const int code = record.number(ffeld);

        // The next tournament may give the title another code: the current one counts, and among
        // disciplines of the same title the stored one.
        std::optional<exchange::DisciplineEntry> discipline;
        // The first active discipline with this title is held until one with the stored code
        // replaces it and ends the search. With codes 5 and 7 under one title, a stored 7 gives 7,
        // and a stored 9 gives 5.
        for (const exchange::DisciplineEntry& each : disciplines) {
            if (!each.active || each.title.leftJustified(tableOccupationText.size()) != text)
                continue;
            if (!discipline || each.code == storedCode)
                discipline = each;
            if (each.code == storedCode)
                break;
        }
        if (discipline) {
            // The stored field size is used for now; `reihen_anzeigen` replaces it with today's
            // when the entry is offered.
            target.entries << Item{text, code, discipline->code};
            target.smallOrOneColumn = record.number(kurz) == 1;
        } else if (text == tableOccupationText) {
            // One table occupation for the whole hall.
            if (arrangement.table.row)
                continue;
            target.entries << Item{text, code};
            // Set together with the entry, so that a second occupation in this or a later row is
            // skipped and the arranger cannot add another.
            arrangement.table.row = row;
            arrangement.table.columns = code == 2 || code == 3 ? code : 1;
        } else if (isFinalRoundEntry(text)) {
            // These entries count as listed without any lookup. Only three of the kinds keep their
            // key, which the opener later reads as the discipline number.
            target.entries << Item{text, code, carriesDisciplineNumber(text) ? storedCode : QString()};
        } else if (kind::isBracket(code)) {
            // A bracket whose title no active discipline carries keeps its stored size and code,
            // so it can still be shown while the list is unknown.
            target.entries << Item{
                .text = text, .code = code, .key = storedCode, .listing = notOffered(known)};
            if (!known)
                target.smallOrOneColumn = record.number(kurz) == 1;
        } else {
            // A kind that the display no longer shows.
            continue;
        }
        arrangement.entriesMarked[row] = true;
    }
}

void ch_laden(Arrangement& arrangement, int row, const dbase::Table& table,
              const std::vector<exchange::AgeClassEntry>& ageClasses)
{
    constexpr int classWidth = 9;
    const dbase::Column fak = table.column(u"fak");
    const dbase::Column kurz = table.column(u"kurz");
    const bool known = !ageClasses.empty();
    Row& target = arrangement.rows[row];
    for (const dbase::Record record : table) {
        if (record.isDeleted())
            continue;
        const QString text = record.text(fak);
        // The first nine characters name the age class; the rest of the text tells what is shown
        // of it.
        const QString ageClass = text.left(classWidth).trimmed();
        const bool listed = std::ranges::any_of(ageClasses, [&ageClass](const exchange::AgeClassEntry& each) {
            // A class with fewer than two participants counts as not offered, even if the list
            // names it.
            return each.participants > 1 && each.name == ageClass;
        });
        if (listed || !known)
            target.smallOrOneColumn = record.number(kurz) == 1;
        // The window kind is derived from the text, not from the stored code: a text with "Bilanz"
        // means standings, anything else games.
        target.entries << Item{.text = text,
                               .code = text.contains("Bilanz") ? kind::swissStandings : kind::swissGames,
                               .listing = listed ? Listing::Listed : notOffered(known)};
        arrangement.entriesMarked[row] = true;
    }
}

void loadRows(Arrangement& arrangement, const StillThere& still)
{
    const bool swiss = arrangement.mode() == TournamentMode::Swiss;
    if (swiss) {
        // Read ahead of the rows, because the setting sits in the first record of row 0 and not in
        // the row data that `ch_laden` takes over. If the table cannot be read, the arrangement
        // keeps its current setting.
        if (const Result<dbase::Table> first = exchange::readTable(display::rowFile(RowKind::Swiss, 0))) {
            arrangement.freilos = !first->isEmpty() && (*first)[0].number(first->column(u"freilos_ja")) == 1;
        }
    }
    for (int row = 0; row < rowCount; ++row) {
        // A table that cannot be read leaves its side of the row empty, and loading goes on with
        // the next.
        if (const auto table = exchange::readTable(display::rowFile(RowKind::Groups, row)))
            tab_laden(arrangement, row, *table, still.groups);
        const RowKind entries = swiss ? RowKind::Swiss : RowKind::Knockout;
        if (const auto table = exchange::readTable(display::rowFile(entries, row))) {
            if (swiss)
                ch_laden(arrangement, row, *table, still.ageClasses);
            else
                ko_laden(arrangement, row, *table, still.disciplines);
        }
    }
}

} // namespace arranger

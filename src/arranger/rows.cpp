/*
 * Keeps the eight rows and the marks of the source lists in step. Every mover works on the active
 * row of its side, changes that row's list and then recalculates the mark of the offer concerned.
 * The entry text is what ties a row item to its offer and what prevents duplicates within a row.
 * The table occupation stands in one row at most, and `table.row` remembers which, so whatever
 * adds or removes its entry has to update that field too. After loading, `reihen_anzeigen` sets
 * marks and sizes in one pass.
 */
#include "arranger/rows.h"

#include "brackets/tisch_belegung.h"

#include <algorithm>

namespace arranger {
namespace {

/// The KO program's next size of field after the largest bracket, which no bracket window can show.
constexpr int smallestRefusedField = 2 * largestBracket;

bool holds(const QList<Item>& list, const QString& text)
{
    return std::ranges::any_of(list, [&text](const Item& item) { return item.text == text; });
}

// Gives a pointer into the list, or null when the text is not offered, as for an entry that the
// office has removed. It holds only until the list is changed in length or replaced.
Offer* firstOffer(QList<Offer>& offers, const QString& text)
{
    const auto found = std::ranges::find(offers, text, [](const Offer& offer) { return offer.item.text; });
    return found == offers.end() ? nullptr : &*found;
}

QChar rowDigit(int row)
{
    return QChar('1' + row);
}

} // namespace

Row shownPart(const Row& row)
{
    // Works on a copy: the withdrawn items stay in the arrangement, so that they keep their row
    // and are saved again.
    Row shown = row;
    const auto withdrawn = [](const Item& item) { return item.listing == Listing::Withdrawn; };
    shown.groups.removeIf(withdrawn);
    shown.entries.removeIf(withdrawn);
    return shown;
}

int TableOccupation::height() const
{
    // Any count other than 2 or 3 is measured as one column.
    const int shownColumns = columns == 2 || columns == 3 ? columns : 1;
    return brackets::occupationRows(tables, shownColumns) * brackets::occupationRowHeight(withUmpire);
}

void Arrangement::activate(Side side, int row)
{
    (side == Side::Groups ? activeGroupRow : activeEntryRow) = row;
    lastActivated = row;
}

QList<Item>& Arrangement::list(Side side, int row)
{
    return side == Side::Groups ? rows[row].groups : rows[row].entries;
}

const QList<Item>& Arrangement::list(Side side, int row) const
{
    return side == Side::Groups ? rows[row].groups : rows[row].entries;
}

// A text held by row 3 alone gives '3', by rows 3 and 5 '*', and by none a blank. Removers pass
// their own row as `leftOut`, because they ask while the item is still in its list.
QChar Arrangement::markerFor(Side side, const QString& text, std::optional<int> leftOut) const
{
    QChar marker = ' ';
    for (int row = 0; row < rowCount; ++row) {
        if (row == leftOut || !holds(list(side, row), text))
            continue;
        if (marker != ' ')
            return '*';
        marker = rowDigit(row);
    }
    return marker;
}

void Arrangement::addGroup(const Offer& offer)
{
    QList<Item>& groups = rows[activeGroupRow].groups;
    if (holds(groups, offer.item.text))
        return;
    groups << Item{offer.item.text, offer.item.code};
    groupsMarked[activeGroupRow] = true;
    // Comes after the append, so that the new row is counted in the mark.
    if (Offer* marked = firstOffer(groupOffers, offer.item.text))
        marked->marker = markerFor(Side::Groups, offer.item.text);
}

void Arrangement::addGroups(const QList<int>& offers)
{
    for (const int index : offers)
        addGroup(groupOffers.value(index));
}

void Arrangement::addAllGroups()
{
    // Walks a copy, because `addGroup` writes marks into `groupOffers` during the loop.
    for (const Offer& offer : QList(groupOffers))
        addGroup(offer);
}

void Arrangement::removeGroups(const QList<int>& rowEntries)
{
    const int row = activeGroupRow;
    QList<Item>& groups = rows[row].groups;
    // From the last to the first, so that the indices still to come stay valid.
    QList<int> indices = rowEntries;
    // This gives a falling order only if the indices arrive in rising order: 1 and 3 are removed
    // as 3, then 1. The other way round, removing 1 first would move the item at 3 to 2.
    std::ranges::reverse(indices);
    for (const int index : indices) {
        if (index < 0 || index >= groups.size())
            continue;
        // The mark is worked out before `removeAt`, while the text can still be read from the row.
        if (Offer* offer = firstOffer(groupOffers, groups[index].text))
            offer->marker = markerFor(Side::Groups, offer->item.text, row);
        groups.removeAt(index);
    }
    groupsMarked[row] = false;
}

void Arrangement::removeAllGroups()
{
    const int row = activeGroupRow;
    for (const Item& group : rows[row].groups) {
        if (Offer* offer = firstOffer(groupOffers, group.text))
            offer->marker = markerFor(Side::Groups, group.text, row);
    }
    rows[row].groups.clear();
    groupsMarked[row] = false;
}

void Arrangement::clearGroups()
{
    for (Row& row : rows)
        row.groups.clear();
    for (Offer& offer : groupOffers)
        offer.marker = ' ';
    groupsMarked.fill(false);
}

bool Arrangement::addEntry(Offer& offer, int code)
{
    QList<Item>& entries = rows[activeEntryRow].entries;
    if (holds(entries, offer.item.text))
        return false;
    // The item gets the caller's window kind, which in Swiss mode differs from the offer's code, a
    // number of players there. The key is kept only for knockout entries.
    entries << Item{offer.item.text, code,
                    m_mode == display::TournamentMode::Swiss ? QString() : offer.item.key};
    entriesMarked[activeEntryRow] = true;
    offer.marker = markerFor(Side::Entries, offer.item.text);
    return true;
}

QList<Item> Arrangement::addEntries(const QList<int>& offers)
{
    QList<Item> refused;
    for (const int index : offers) {
        if (index < 0 || index >= entryOffers.size())
            continue;
        Offer& offer = entryOffers[index];
        // A field of 64 passes; one of 128 goes back to the caller and never reaches the row.
        if (offer.item.code >= smallestRefusedField) {
            refused << offer.item;
            continue;
        }
        addEntry(offer, m_mode == display::TournamentMode::Swiss ? kind::swissStandings : offer.item.code);
    }
    return refused;
}

QList<Item> Arrangement::addAllEntries()
{
    QList<int> all(entryOffers.size());
    std::iota(all.begin(), all.end(), 0);
    return addEntries(all);
}

void Arrangement::addFinals(const QList<int>& offers)
{
    for (const int index : offers) {
        if (index < 0 || index >= finalOffers.size())
            continue;
        Offer& offer = finalOffers[index];
        addEntry(offer, m_mode == display::TournamentMode::Swiss ? kind::swissGames : offer.item.code);
    }
}

void Arrangement::remark(const QString& text, int leftOut)
{
    // A row item does not record which list it came from, so both are searched; a text found in
    // neither, such as the table occupation, changes nothing.
    for (QList<Offer>* offers : {&entryOffers, &finalOffers}) {
        if (Offer* offer = firstOffer(*offers, text))
            offer->marker = markerFor(Side::Entries, text, leftOut);
    }
}

void Arrangement::removeEntry(std::optional<int> rowEntry)
{
    const int row = activeEntryRow;
    QList<Item>& entries = rows[row].entries;
    if (rowEntry && *rowEntry >= 0 && *rowEntry < entries.size()) {
        // A copy, because the item it comes from is removed below.
        const QString text = entries[*rowEntry].text;
        // Without the reset, `addTableOccupation` would go on refusing although no row holds the
        // entry.
        if (text == tableOccupationText)
            table.row.reset();
        remark(text, row);
        entries.removeAt(*rowEntry);
    }
    entriesMarked[row] = false;
}

void Arrangement::removeAllEntries()
{
    const int row = activeEntryRow;
    for (const Item& entry : rows[row].entries)
        remark(entry.text, row);
    rows[row].entries.clear();
    if (table.row == row)
        table.row.reset();
    entriesMarked[row] = false;
}

void Arrangement::clearEntries()
{
    for (Row& row : rows)
        row.entries.clear();
    for (QList<Offer>* offers : {&entryOffers, &finalOffers}) {
        for (Offer& offer : *offers)
            offer.marker = ' ';
    }
    table.row.reset();
    entriesMarked.fill(false);
}

void Arrangement::addTableOccupation()
{
    if (table.row)
        return;
    table.row = activeEntryRow;
    // The column count doubles as the window kind code, which is why it has to stay between 1 and
    // 3.
    rows[activeEntryRow].entries << Item{tableOccupationText, table.columns};
    entriesMarked[activeEntryRow] = true;
}

void Arrangement::setTableColumns(int columns)
{
    // Kept even while no row holds the occupation, so that a later `addTableOccupation` starts
    // with it. For an entry already placed, both copies must change together: the prediction takes
    // the width from the entry's code and the height from `table.columns`.
    table.columns = columns;
    if (!table.row)
        return;
    for (Item& entry : rows[*table.row].entries) {
        if (entry.text == tableOccupationText)
            entry.code = columns;
    }
}

void Arrangement::reorder(Side side, int row, const QStringList& texts)
{
    QList<Item>& items = list(side, row);
    QList<Item> ordered;
    for (const QString& text : texts) {
        const auto found = std::ranges::find(items, text, &Item::text);
        // The whole item is copied, so code, key and listing move along with the text.
        if (found != items.end())
            ordered << *found;
    }
    // Only a new order of the same entries is taken.
    if (ordered.size() == items.size())
        items = ordered;
}

void Arrangement::reihen_anzeigen()
{
    const auto pass = [this](Side side, QList<Offer>& offers) {
        for (int row = 0; row < rowCount; ++row) {
            for (Item& item : list(side, row)) {
                Offer* offer = firstOffer(offers, item.text);
                if (!offer)
                    continue;
                // Expects blank marks at the start: an offer in rows 2 and 5 becomes '2' and then
                // '*', but a second run over marks already set would turn every single digit into
                // '*'.
                offer->marker = offer->marker == ' ' ? rowDigit(row) : QChar('*');
                item.code = offer->item.code;
            }
        }
    };
    pass(Side::Groups, groupOffers);
    // Left out in Swiss mode, where the offer's code counts players and would overwrite the window
    // kind of the row item.
    if (m_mode == display::TournamentMode::Knockout)
        pass(Side::Entries, entryOffers);
}

} // namespace arranger

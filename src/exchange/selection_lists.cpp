/*
 * Turns the three selection lists into typed entries and keeps their local copies current.
 * updateListCopy() first asks for the folder and the list, then lets LocalCopy copy the table
 * through the given review. withRecountedSizes() makes such a review for group lists, correcting
 * the sizes before the copy is written.
 */
#include "exchange/selection_lists.h"

#include "dbase/field_lookup.h"
#include "exchange/group_table.h"
#include "exchange/paths.h"

namespace exchange {
namespace {

using dbase::Column;
using dbase::Record;

constexpr int titleLength = 17;
constexpr int smallestGroup = 4;

} // namespace

bool GroupEntry::canBeShown() const
{
    return size <= maxGroupSize;
}

Result<std::vector<GroupEntry>> parseGroupList(const dbase::Table& table)
{
    // The lookup remembers a required field that is missing, so the columns are not checked one by
    // one.
    dbase::FieldLookup fields(table);
    const Column name = fields.required(u"Gruppe");
    const Column size = fields.required(u"Gr_Sys");
    return fields.mapRecords([&](Record record) {
        return GroupEntry{record.trimmed(name), record.number(size)};
    });
}

Result<std::vector<DisciplineEntry>> parseDisciplineList(const dbase::Table& table)
{
    dbase::FieldLookup fields(table);
    const Column code = fields.required(u"Disz");
    const Column title = fields.required(u"Bemerkung");
    const Column fieldSize = fields.required(u"Feld");
    const Column active = fields.required(u"akt");
    // A list without this field is still accepted, unlike one that lacks any of the fields above.
    const Column doubles = fields.optional(u"Doppel");
    return fields.mapRecords([&](Record record) {
        return DisciplineEntry{record.trimmed(code), record.text(title).left(titleLength),
                               record.number(fieldSize), record.flag(active), record.flag(doubles)};
    });
}

Result<std::vector<AgeClassEntry>> parseAgeClassList(const dbase::Table& table)
{
    dbase::FieldLookup fields(table);
    const Column name = fields.required(u"Ak");
    const Column participants = fields.required(u"Ak_Anz");
    const Column round = fields.required(u"akt_Runde");
    return fields.mapRecords([&](Record record) {
        return AgeClassEntry{record.trimmed(name), record.number(participants), record.number(round)};
    });
}

// The review keeps the pointer `waits`, not a copy, so the Awaited must outlive it. A list that
// parseGroupList() cannot read is refused.
LocalCopy::Review withRecountedSizes(const QString& folder, PairSize pairSize, Awaited* waits)
{
    return [folder, pairSize, waits](dbase::Table& list) {
        const Result<std::vector<GroupEntry>> groups = parseGroupList(list);
        if (!groups)
            return false;
        // A size counted from a table that has not come yet would be wrong until the list changes.
        if (waits) {
            // A separate Awaited, because `waits` may already hold paths of other tables, which
            // must not block this list. Every group's table is asked for before the refusal, so
            // that they can come together.
            Awaited tables;
            for (const GroupEntry& group : *groups)
                tables.read(groupTablePath(folder, group.name));
            for (const QString& path : tables.paths())
                waits->note(path);
            if (!tables.isEmpty())
                return false;
        }
        // Relies on parseGroupList() giving one entry for each record, in the same order.
        for (int index = 0; index < list.size(); ++index) {
            const QString path = groupTablePath(folder, (*groups)[index].name);
            // Two players give 2 or 4 as `pairSize` says, three give max(3, 4) = 4, and five stay
            // 5. With no players or an unreadable table, the list's own size stays.
            if (const int players = readTable(path).then(countGroupPlayers).valueOr(0); players > 0)
                list.set(index, u"Gr_Sys", players == 2 ? int(pairSize) : std::max(players, smallestGroup));
        }
        return true;
    };
}

ListSighting updateListCopy(LocalCopy& copy, const QString& folder, const QString& file,
                            const LocalCopy::Review& review, Awaited* waits)
{
    Awaited here;
    // Without `waits` the notes go to a local object and are dropped on return.
    Awaited& noted = waits ? *waits : here;
    if (folder.isEmpty())
        return {};
    const Known reached = noted.lookFolder(folder);
    if (reached == Known::Missing)
        return {};
    // The list is asked for while its folder answers, and its copy asks for the bytes that it will
    // read, so that all come in one wait.
    const QString path = inFolder(folder, file);
    const Known known = noted.look(path);
    if (known == Known::Pending)
        copy.update(path, review);
    if (reached == Known::Pending || known == Known::Pending)
        return {};
    if (known == Known::Missing)
        return {.missing = true};
    // The list can have gone since the look above; without a stamp nothing is reported or copied.
    const std::optional<Stamp> stamp = stampOf(path);
    if (!stamp)
        return {};

    // The date below is reported even while the new bytes are still to come.
    if (copy.update(path, review) == Poll::Pending)
        noted.note(path);
    // Calendar days count, not hours: a list written at 23:50 is stale ten minutes later.
    if (stamp->date() == QDate::currentDate())
        return {};
    return {.staleDate = stamp->date()};
}

} // namespace exchange

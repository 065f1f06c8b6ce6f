/*
 * Turns the table of base places into entries, finds a group's place among them, and keeps a local
 * copy of the table. awaitBasePlaces() and updateBasePlaces() build the same path, so what the
 * first waits for is what the second then looks at.
 */
#include "exchange/base_places.h"

#include "dbase/field_lookup.h"
#include "exchange/paths.h"

#include <algorithm>

namespace exchange {
namespace {

// More than any tournament gives away; keeps a scrambled table from overflowing the sum.
constexpr int highestBasePlace = 9999;

} // namespace

Result<std::vector<BasePlace>> parseBasePlaces(const dbase::Table& table)
{
    dbase::FieldLookup fields(table);
    const dbase::Column group = fields.required(u"Gruppe");
    const dbase::Column place = fields.required(u"Platz");
    return fields.mapRecords([&](dbase::Record record) {
        // A negative place becomes 0 and 12000 becomes 9999.
        return BasePlace{record.trimmed(group), std::clamp(record.number(place), 0, highestBasePlace)};
    });
}

int basePlaceOf(const std::vector<BasePlace>& places, const QString& group)
{
    const auto found = std::ranges::find(places, group.trimmed(), &BasePlace::group);
    return found == places.end() ? 0 : found->place;
}

QString basePlacesPath(const QString& folder)
{
    return inFolder(folder, "Platz_Top16_24.dbf");
}

void awaitBasePlaces(const QString& folder, Awaited& waits)
{
    // The answer is not needed: read() itself notes the path in `waits` when the file is still to
    // come.
    if (!folder.isEmpty())
        waits.read(basePlacesPath(folder));
}

bool updateBasePlaces(LocalCopy& copy, const QString& folder)
{
    const QString path = basePlacesPath(folder);
    const std::optional<Stamp> stamp = stampOf(path);
    // An answer still on its way has no stamp either, so it ends here as a missing table does.
    if (!stamp || stamp->isBeforeYesterday())
        return false;

    const Poll outcome = copy.update(path, readableBy(parseBasePlaces));
    if (outcome == Poll::Failed)
        removeFile(copy.file());
    return outcome == Poll::Updated || outcome == Poll::Unchanged;
}

} // namespace exchange

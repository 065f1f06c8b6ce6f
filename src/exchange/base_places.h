#pragma once

// A final-round group plays for a range of places. Its base place is added to the places in its
// table: 8 for the group that plays for the places 9 to 16.

#include "exchange/awaited.h"
#include "exchange/local_copy.h"

namespace exchange {

struct BasePlace {
    QString group; ///< trimmed
    int place = 0;
};

Result<std::vector<BasePlace>> parseBasePlaces(const dbase::Table& table);

/// The first entry with exactly this name counts; 0 for an ordinary group.
int basePlaceOf(const std::vector<BasePlace>& places, const QString& group);

/// The RLT program's table of base places in its folder.
QString basePlacesPath(const QString& folder);
/// Notes the table when what updateBasePlaces() would find of it is still to come.
void awaitBasePlaces(const QString& folder, Awaited& waits);

/// Brings the copy of the RLT program's table up to date and answers whether it now mirrors it. A
/// table from before yesterday belongs to another tournament and is not copied. A copy that has
/// fallen behind is removed.
bool updateBasePlaces(LocalCopy& copy, const QString& folder);

} // namespace exchange

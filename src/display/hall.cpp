/*
 * Answers for a group's base place by updating the local copy first and reading it second; a
 * failed update returns 0 with the copy unread.
 */
#include "display/hall.h"

#include "exchange/base_places.h"

namespace display {

int Hall::platzierung_aendern(const QString& group)
{
    if (!exchange::updateBasePlaces(m_basePlaces, state.extern_path))
        return 0;
    const auto places = exchange::readTable(m_basePlaces.file()).then(exchange::parseBasePlaces);
    return places ? exchange::basePlaceOf(*places, group) : 0;
}

void Hall::awaitBasePlaces(exchange::Awaited& waits) const
{
    exchange::awaitBasePlaces(state.extern_path, waits);
}

} // namespace display

/*
 * Keeps the tables as a row of places, where the index plus the first number is the table's
 * number. All methods rely on this, so places must not be removed or reordered.
 */
#include "office/hall.h"

#include "office/bracket.h"

#include <algorithm>

namespace office {

Hall::Hall(int firstTable, const QStringList& umpires) : m_firstTable(firstTable)
{
    for (const QString& umpire : umpires)
        m_places.push_back({.umpire = umpire});
}

std::optional<int> Hall::occupy(const QString& first, const QString& second)
{
    // A place is free while its first name is empty, so the first name passed in must have text. A
    // full hall answers no number.
    const auto place = std::ranges::find_if(m_places, &Place::isFree);
    if (place == m_places.end())
        return std::nullopt;
    place->first = first;
    place->second = second;
    return m_firstTable + int(place - m_places.begin());
}

void Hall::release(int table)
{
    Place& place = m_places[table - m_firstTable];
    place.first.clear();
    place.second.clear();
}

dbase::Table Hall::occupation() const
{
    using dbase::Field;
    dbase::Table table({Field::number("Tisch", 3), Field::text("Na_1", Entry::textWidth),
                        Field::text("Na_2", Entry::textWidth), Field::text("Schiri", Entry::textWidth)});
    // The size before appending gives the offset: 0 for the first table.
    for (const Place& place : m_places)
        table.append({m_firstTable + table.size(), place.first, place.second,
                      place.isFree() ? QString() : place.umpire});
    return table;
}

} // namespace office

/*
 * Builds and fills the rows of a place list. PlaceList::empty() puts place n at index n - 1, and
 * row() finds a place by that rule, so rows must not be sorted or removed.
 */
#include "winners/place_list.h"

namespace winners {

QString PlaceRow::placeText() const
{
    return QString::number(place).rightJustified(2);
}

QString PlaceRow::certificateName() const
{
    // One filled long field is enough to leave the short name aside.
    if (!hasLongName())
        return name.trimmed();
    return longFirstName.trimmed() + ' ' + longSurname.trimmed();
}

void PlaceRow::clearHolder()
{
    name.clear();
    club.clear();
    longSurname.clear();
    longFirstName.clear();
}

int placesOf(FinalRound round)
{
    switch (round) {
    case FinalRound::Top48:
        return 48;
    case FinalRound::Top24B:
    case FinalRound::Top24A:
        return 24;
    case FinalRound::Top16:
        break;
    }
    return 16;
}

QString listNameOf(FinalRound round)
{
    return QString("Top%1").arg(placesOf(round));
}

PlaceList PlaceList::empty(int places, bool women)
{
    PlaceList list{.women = women, .rows = {}};
    for (int place = 1; place <= places; ++place)
        list.rows.push_back({.place = place});
    return list;
}

PlaceRow* PlaceList::row(int place)
{
    return place >= 1 && place <= int(rows.size()) ? &rows[place - 1] : nullptr;
}

// Place and tick stay as they are. A call without long names empties the former ones, so the last
// holder's long name cannot reach the new holder's certificate.
void setHolder(PlaceRow& row, const QString& name, const QString& club, const QString& longSurname,
               const QString& longFirstName)
{
    row.name = name.left(width::placeName);
    row.club = club.left(width::placeClub);
    row.longSurname = longSurname.left(width::longSurname);
    row.longFirstName = longFirstName.left(width::longFirstName);
}

} // namespace winners

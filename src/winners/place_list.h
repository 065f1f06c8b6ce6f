#pragma once

// A final round's place list for the men or the women: one row per place, filled as the places are
// decided. A tick belongs to the place, not to the player on it.

#include <QString>

#include <vector>

namespace winners {

namespace width {
inline constexpr int placeName = 40;
inline constexpr int placeClub = 30;
inline constexpr int longSurname = 30;
inline constexpr int longFirstName = 25;
} // namespace width

struct PlaceRow {
    int place = 0; ///< from 1
    QString name;  ///< blank while the place is not decided
    QString club;
    QString longSurname;
    QString longFirstName;
    bool done = false;

    /// " 1", "10": the place as the table keeps it.
    QString placeText() const;
    bool hasName() const { return !name.trimmed().isEmpty(); }
    bool hasLongName() const
    {
        return !longSurname.trimmed().isEmpty() || !longFirstName.trimmed().isEmpty();
    }
    /// First name and surname for a certificate: the long ones, or the name shown where there are none.
    QString certificateName() const;
    /// Empties what the place's holder brought; the tick stays.
    void clearHolder();
};

enum class FinalRound { Top48, Top24B, Top24A, Top16 };

int placesOf(FinalRound round);
/// "Top48", "Top24", "Top16": how the files and lists call a round's places.
QString listNameOf(FinalRound round);

struct PlaceList {
    bool women = false;
    std::vector<PlaceRow> rows;

    static PlaceList empty(int places, bool women);
    /// Null outside the list.
    PlaceRow* row(int place);
};

/// Each text cut to its field.
void setHolder(PlaceRow& row, const QString& name, const QString& club, const QString& longSurname = {},
               const QString& longFirstName = {});

} // namespace winners

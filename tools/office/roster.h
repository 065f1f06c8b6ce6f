#pragma once

// Made-up players. Surnames are dealt like a pack of cards, so that none comes twice in a field.

#include "dbase/table.h"
#include "office/dice.h"
#include "office/plan.h"

#include <QStringList>

namespace office {

struct Player {
    static constexpr int shortNameWidth = 20;
    static constexpr int shortClubWidth = 14;
    static constexpr int districtWidth = 5;
    static constexpr int internalNumberWidth = 13;
    static constexpr int longNameWidth = 40;

    QString surname;
    QString firstName;
    QString club;
    QString district;
    QString internalNumber;
    int rating = 0;

    QString shortName() const { return (surname + ' ' + firstName).left(shortNameWidth).trimmed(); }
    QString shortClub() const { return club.left(shortClubWidth).trimmed(); }
};

using Players = std::vector<Player>;

class Roster {
public:
    explicit Roster(Dice dice);

    /// Players who have not been drawn before.
    Players draw(int count, Sex sex);

    /// The names in full of everyone drawn so far, by internal number.
    dbase::Table longNames() const;

private:
    Player next(Sex sex);

    Dice m_dice;
    QStringList m_surnames;
    Players m_drawn;
};

} // namespace office

#pragma once

// A match is won with three sets; a set with eleven balls and a lead of two.

#include "office/dice.h"

#include <QString>

#include <vector>

namespace office {

struct SetScore {
    int a = 0;
    int b = 0;
};

/// Seen from side a. A match that is not yet played has no sets.
struct Score {
    std::vector<SetScore> sets;

    bool isPlayed() const { return !sets.empty(); }
    int setsA() const;
    int setsB() const { return int(sets.size()) - setsA(); }
    bool wonByA() const { return setsA() > setsB(); }
    bool wonByB() const { return setsB() > setsA(); }
    /// 31 for 3:1, 3 for 0:3, 0 while not played.
    int code() const { return 10 * setsA() + setsB(); }
    int ballDifference() const;

    /// As a bracket shows it, from the winner's side, with the balls of each set's loser:
    /// "3:1 (9,-7,12,5)". Empty while not played.
    QString text() const;
};

/// Plays ball by ball; the higher rating has the better chances.
Score playMatch(int ratingA, int ratingB, Dice& dice);

} // namespace office

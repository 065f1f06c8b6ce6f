/*
 * Plays a match as sets of single balls and derives every figure from the list of sets. Nothing
 * but the balls is stored, so sets won, ball difference and text cannot disagree.
 */
#include "office/score.h"

#include <QStringList>

#include <algorithm>
#include <cstdlib>

namespace office {
namespace {

constexpr int setsToWin = 3;
constexpr int ballsToWin = 11;
constexpr int leadToWin = 2;
constexpr int evenChance = 50;
constexpr int ratingPerPercent = 45;

SetScore playSet(int chanceOfA, Dice& dice)
{
    SetScore set;
    // Both conditions must be met to stop: 11:10 plays on, 12:10 ends the set.
    while (std::max(set.a, set.b) < ballsToWin || std::abs(set.a - set.b) < leadToWin)
        ++(dice.chance(chanceOfA) ? set.a : set.b);
    return set;
}

} // namespace

int Score::setsA() const
{
    return int(std::ranges::count_if(sets, [](SetScore set) { return set.a > set.b; }));
}

int Score::ballDifference() const
{
    int difference = 0;
    for (const SetScore set : sets)
        difference += set.a - set.b;
    return difference;
}

QString Score::text() const
{
    if (!isPlayed())
        return {};
    QStringList balls;
    for (const SetScore set : sets) {
        // A set the match winner lost gets the minus: 7:11 in a match won by a reads "-7".
        const bool wonByWinner = (set.a > set.b) == wonByA();
        balls << (wonByWinner ? "" : "-") + QString::number(std::min(set.a, set.b));
    }
    return QString("%1:%2 (%3)").arg(setsToWin).arg(std::min(setsA(), setsB())).arg(balls.join(','));
}

Score playMatch(int ratingA, int ratingB, Dice& dice)
{
    // Integer division drops the remainder: 1850 against 1250 gives 50 + 13 = 63, and a gap below
    // 45 stays even.
    const int chanceOfA = evenChance + (ratingA - ratingB) / ratingPerPercent;
    Score score;
    while (std::max(score.setsA(), score.setsB()) < setsToWin)
        score.sets.push_back(playSet(chanceOfA, dice));
    return score;
}

} // namespace office

/*
 * Ranks the players of a round-robin group. The matches are indexed by pairing and summed per
 * player, then runs of players who are level get their direct comparison, and a last sort uses all
 * the keys together. The comparison has to be filled in before that sort, and the cross table
 * after it, because its columns follow the places. Start numbers never appear as a key: the sums
 * come out in that order and both sorts are stable.
 */
#include "standings/auswertung.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace standings {
namespace {

using exchange::GroupMatch;

constexpr int firstRunMark = 9;
const QString ballMark = "B";

/// Indexed by start number; 0 is not used.
template <typename T>
using ByStartNumber = std::array<T, exchange::maxGroupSize + 1>;

/// Players who are level on the first three criteria, in ascending start number.
using Run = std::span<Standing>;

/// The matches that count, looked up by pairing.
class Pairings {
public:
    // Keeps the span and pointers into it, so the matches must outlive this object. Start numbers
    // index the arrays unchecked and must not exceed maxGroupSize.
    explicit Pairings(std::span<const GroupMatch> matches) : m_matches(matches)
    {
        for (const GroupMatch& match : matches) {
            if (match.locked)
                continue;
            // One open match is enough to make this false for good. With no match that counts it
            // stays true.
            m_complete = m_complete && match.isPlayed();
            // Entered both ways round, so that either player can be looked up first. A second
            // match of the same pairing replaces the first.
            m_matchOf[match.a.player.number][match.b.player.number] = &match;
            m_matchOf[match.b.player.number][match.a.player.number] = &match;
        }
    }

    /// Every match that counts has a result.
    bool Erg_komplett() const { return m_complete; }

    /// The sets of one player against another, once they have played.
    std::optional<Score> result(const Standing& player, const Standing& opponent) const
    {
        const int number = player.player.number;
        const GroupMatch* match = m_matchOf[number][opponent.player.number];
        // A player has no result against himself, which later leaves the diagonal of the cross
        // table empty.
        if (!match || !match->isPlayed() || &player == &opponent)
            return std::nullopt;
        // Seen from the first player: a match stored as 3:1 between a and b reads 1:3 when b is
        // asked about.
        return match->a.player.number == number ? Score{match->a.sets, match->b.sets}
                                                : Score{match->b.sets, match->a.sets};
    }

    // An open match gives 0, so callers can add up without testing whether it was played.
    int setDifference(const Standing& player, const Standing& opponent) const
    {
        return result(player, opponent).value_or(Score()).difference();
    }

    struct MiniTableRow {
        int points = 0;
        int setDifference = 0;
        int ballDifference = 0;
    };

    /// A player's sums over his matches against the other members of his run.
    MiniTableRow miniTableRow(const Standing& player, Run run) const
    {
        // Both sides must belong to the run; a match against an outsider adds nothing to the small
        // table.
        const auto inRun = [run](const GroupMatch::Side& side) {
            return std::ranges::any_of(
                run, [&](const Standing& s) { return s.player.number == side.player.number; });
        };
        MiniTableRow row;
        const auto add = [&](const GroupMatch& match, const GroupMatch::Side& side, int sign) {
            if (side.player.number != player.player.number)
                return;
            row.points += side.point;
            // The differences are stored as side a sees them, hence the sign: +2 counts as +2 for
            // a and as -2 for b. The points belong to the side itself and need none.
            row.setDifference += sign * match.setDifference;
            row.ballDifference += sign * match.ballDifference;
        };
        for (const GroupMatch& match : m_matches) {
            if (inRun(match.a) && inRun(match.b)) {
                add(match, match.a, +1);
                add(match, match.b, -1);
            }
        }
        return row;
    }

private:
    std::span<const GroupMatch> m_matches;
    ByStartNumber<ByStartNumber<const GroupMatch*>> m_matchOf{};
    bool m_complete = true;
};

/// Everybody who has a match that counts, played or not, in ascending start number.
Standings sumUp(std::span<const GroupMatch> matches)
{
    // One slot per start number. Slots that no match touches keep number 0 and are filtered out
    // below, and copying the array in order yields the ascending start numbers that the stable
    // sorts rely on.
    ByStartNumber<Standing> players;
    const auto add = [&players](const GroupMatch::Side& own, const GroupMatch::Side& other) {
        Standing& standing = players[own.player.number];
        standing.player = own.player;
        standing.matches.won += own.point;
        standing.matches.lost += other.point;
        standing.sets.won += own.sets;
        standing.sets.lost += other.sets;
    };
    for (const GroupMatch& match : matches) {
        if (!match.locked) {
            add(match.a, match.b);
            add(match.b, match.a);
        }
    }
    Standings standings;
    std::ranges::copy_if(players, std::back_inserter(standings),
                         [](const Standing& s) { return s.player.number > 0; });
    return standings;
}

// Compared from left to right, more being better. Two wins without a defeat (2, +2) rank before
// two wins and one defeat (2, +1).
auto overallKeys(const Standing& standing)
{
    return std::tuple(standing.matches.won, standing.matches.difference(), standing.sets.difference());
}

auto allKeys(const Standing& standing)
{
    const DirectComparison& direct = standing.direct;
    // Within one run either all members have a ball difference or none has, so the 0 for a missing
    // one favours nobody. dVergl and mark are for display and storage and do not affect the order.
    return std::tuple_cat(overallKeys(standing), std::tuple(direct.p_1, direct.s_d, direct.ball.value_or(0)));
}

// Asked of the front member for the whole run: whoever is level on wins and on their difference
// also has the same number of defeats.
bool hasDecidedMatch(const Standing& standing)
{
    return standing.matches.won + standing.matches.lost > 0;
}

/// The winner of their match ranks first.
void compareTwo(Run run, const Pairings& pairings)
{
    // A 3:1 gives the winner 1, +2 and the mark "2", the loser 0, -2 and "-2". Before the match
    // both get zeros and the start number decides.
    for (const int i : {0, 1}) {
        const int sets = pairings.setDifference(run[i], run[1 - i]);
        const int won = sets > 0 ? 1 : 0;
        run[i].direct = {.p_1 = won, .s_d = sets, .dVergl = won, .mark = QString::number(sets)};
    }
}

using Trio = std::array<int, 3>;

/// The first two members with the same value, and the third.
std::optional<Trio> levelPairAndThird(const Trio& values)
{
    // If all three values are equal, members 0 and 1 count as the pair.
    for (const Trio& members : {Trio{0, 1, 2}, Trio{0, 2, 1}, Trio{1, 2, 0}}) {
        if (values[members[0]] == values[members[1]])
            return members;
    }
    return std::nullopt;
}

/// Three who beat each other by the same margin: the balls decide, once the group is complete.
void compareLevelCircle(Run run, const Pairings& pairings)
{
    for (Standing& member : run) {
        member.direct = {.p_1 = 1, .dVergl = 1, .mark = "0"};
        // Until the group is complete the three remain level and stand by start number, with "0"
        // as their mark.
        if (pairings.Erg_komplett()) {
            member.direct.ball = pairings.miniTableRow(member, run).ballDifference;
            member.direct.mark = ballMark;
        }
    }
}

/// Three who beat each other: the sets among them decide, and between two who are still level their
/// own match.
void compareCircle(Run run, const Trio& sets, const Pairings& pairings)
{
    for (const int i : {0, 1, 2})
        run[i].direct = {.p_1 = sets[i], .dVergl = sets[i], .mark = QString::number(sets[i])};
    // Example: A beats B by 2 sets, B beats C by 3, C beats A by 1. The sums are 1, 1 and -2, so A
    // and B are level and their own match puts A first with +2 against -2. C keeps -2 as first key
    // and stays last. All three cannot be level here, because the sums add up to 0 and three zeros
    // go to compareLevelCircle.
    if (const std::optional<Trio> members = levelPairAndThird(sets)) {
        const auto [first, second, third] = *members;
        for (const auto& [i, j] : {std::pair(first, second), std::pair(second, first)}) {
            const int own = pairings.setDifference(run[i], run[j]);
            run[i].direct = {.p_1 = sets[i], .s_d = own, .dVergl = own, .mark = QString::number(own)};
        }
        run[third].direct.dVergl.reset();
    }
}

/// Three who form no circle: their wins among each other decide, then the sets among them.
void compareByWins(Run run, const Trio& wins, const Trio& sets)
{
    for (const int i : {0, 1, 2})
        run[i].direct = {.p_1 = wins[i], .s_d = sets[i], .dVergl = wins[i], .mark = QString::number(wins[i])};
    // Example: only the first two have met, and it ended 3:1. Wins are 1, 0, 0 and sets 2, -2, 0,
    // so the second and third form the pair and the sets put the third ahead. The winner stands
    // alone on his wins and needs no set figure.
    if (const std::optional<Trio> members = levelPairAndThird(wins)) {
        DirectComparison& third = run[members->back()].direct;
        third.s_d = 0;
        third.dVergl.reset();
    }
}

void compareThree(Run run, const Pairings& pairings)
{
    Trio wins{};
    Trio sets{};
    for (const int i : {0, 1, 2}) {
        for (const Standing& opponent : run) {
            // The player himself is among the opponents, but adds 0 to both sums.
            const int difference = pairings.setDifference(run[i], opponent);
            wins[i] += difference > 0 ? 1 : 0;
            sets[i] += difference;
        }
    }
    // One win each means that all three matches are played and form a circle, in which wins
    // separate nobody.
    if (wins != Trio{1, 1, 1})
        compareByWins(run, wins, sets);
    else if (sets != Trio{0, 0, 0})
        compareCircle(run, sets, pairings);
    else
        compareLevelCircle(run, pairings);
}

/// Four or five: the table of the matches among them. Only for five do the balls count.
void compareByMiniTable(Run run, const Pairings& pairings)
{
    for (Standing& member : run) {
        const auto row = pairings.miniTableRow(member, run);
        member.direct = {.p_1 = row.points,
                         .s_d = row.setDifference,
                         .dVergl = row.points,
                         .mark = QString::number(row.setDifference)};
        if (run.size() == 5) {
            member.direct.ball = row.ballDifference;
            member.direct.mark = ballMark;
        }
    }
}

/// Six or more level players are not compared.
void compareDirectly(Run run, const Pairings& pairings)
{
    // Two or three are compared while the group is still running; four or five wait until it is
    // complete. Where no branch applies, the figures stay at zero and the mark stays empty.
    if (run.size() == 2)
        compareTwo(run, pairings);
    else if (run.size() == 3)
        compareThree(run, pairings);
    else if (run.size() <= 5 && pairings.Erg_komplett())
        compareByMiniTable(run, pairings);
}

void breakTies(Standings& standings, const Pairings& pairings)
{
    // Ascending, so that level players stand together, equal_range can find them and the lowest
    // run comes first.
    std::ranges::stable_sort(standings, std::less(), overallKeys);
    int runMark = firstRunMark;
    for (auto next = standings.begin(); next != standings.end();) {
        const auto [first, last] =
            std::equal_range(next, standings.end(), *next, [](const Standing& a, const Standing& b) {
                return overallKeys(a) < overallKeys(b);
            });
        // A view into the standings themselves: what the comparison writes to a member lands in
        // the list.
        const Run run(std::to_address(first), std::to_address(last));
        // Must happen before the skip below, or a single player would hold the loop in place for
        // ever.
        next += std::ssize(run);
        if (run.size() < 2 || !hasDecidedMatch(run.front()))
            continue;
        compareDirectly(run, pairings);
        // The number is given even to a run too large to be compared. Single players and runs
        // without a decided match use none up.
        for (Standing& member : run)
            member.direct.dV_K = runMark;
        --runMark;
    }
}

} // namespace

Standings auswertung(std::span<const GroupMatch> matches)
{
    const Pairings pairings(matches);
    Standings standings = sumUp(matches);
    breakTies(standings, pairings);
    // Descending, best first. The overall keys lead, so the direct figures only ever reorder
    // players within one run.
    std::ranges::stable_sort(standings, std::greater(), allKeys);

    for (Standing& standing : standings) {
        for (const Standing& opponent : standings)
            standing.results.push_back(pairings.result(standing, opponent));
    }
    return standings;
}

QString totalText(Score score)
{
    return figureText(score.won, 2) + ':' + QString::number(score.lost);
}

QString resultText(Score score)
{
    return QString::number(score.won) + ':' + QString::number(score.lost);
}

// Pads but never cuts: -12 at width 2 stays "-12".
QString figureText(int figure, int width)
{
    return QString::number(figure).rightJustified(width);
}

} // namespace standings

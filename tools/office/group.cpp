/*
 * Plays a round-robin group and writes its match table. The constructor lays down all matches at
 * once, round by round, and this order serves both as the order of play and as that of the
 * records. enterResult() fills in the first open match, while matchTable() writes the played, open
 * and locked ones alike.
 */
#include "office/group.h"

#include <algorithm>
#include <numeric>

namespace office {
namespace {

using dbase::Field;

constexpr int setFields = 9;

QString setField(int set)
{
    return "Satz_" + QString::number(set);
}

// The order must agree with the values that matchTable() appends: the match, six fields for side
// a, the same six for side b, then the result.
std::vector<Field> matchFields()
{
    std::vector<Field> fields{Field::number("Runde", 2), Field::number("Spiel", 3), Field::text("Gruppe", 4)};
    for (const QString side : {"_a", "_b"})
        fields.insert(fields.end(),
                      {Field::number("Nr" + side, 2), Field::text("Name" + side, Player::shortNameWidth),
                       Field::text("Verein" + side, Player::shortClubWidth),
                       Field::text("Bezirk" + side, Player::districtWidth),
                       Field::text("InterNr" + side, Player::internalNumberWidth),
                       Field::text("Ak_Group" + side, 20)});
    fields.insert(fields.end(),
                  {Field::logical("Sperr"), Field::number("Sätze", 2), Field::number("Satz_a", 1),
                   Field::number("Satz_b", 1), Field::number("Punkt_a", 1), Field::number("Punkt_b", 1),
                   Field::number("Satz_Diff", 2)});
    // A set is text with both points padded to two characters, such as "11: 9", which fills the
    // five.
    for (int set = 1; set <= setFields; ++set)
        fields.push_back(Field::text(setField(set), 5));
    return fields;
}

} // namespace

Group::Group(const GroupPlan& plan, Players players, Dice dice)
    : Event(plan.name, plan.schedule),
      m_ageGroup(plan.ageGroup),
      m_players(std::move(players)),
      m_dice(dice)
{
    // Number 1 stays while the others move round. In an odd group, whoever meets the extra number rests.
    const int seats = size() + size() % 2;
    std::vector<int> circle(seats);
    std::iota(circle.begin(), circle.end(), 1);
    for (int round = 1; round < seats; ++round) {
        for (int seat = 0; seat < seats / 2; ++seat) {
            // With four players the circle 1 2 3 4 gives 1-4 and 2-3; turned to 1 4 2 3 it gives
            // 1-3 and 2-4, and then 1 3 4 2 gives 1-2 and 3-4. The smaller number is always side
            // a, so testing b is enough to find the extra number: 6 in a group of five.
            const auto [a, b] = std::minmax(circle[seat], circle[seats - 1 - seat]);
            if (b <= size())
                m_matches.push_back({round, a, b, a == plan.withdrawn || b == plan.withdrawn});
        }
        std::rotate(circle.begin() + 1, circle.end() - 1, circle.end());
    }
}

int Group::matchCount() const
{
    // Locked matches get no result, so this count has to leave out the same ones that
    // enterResult() skips.
    return int(std::ranges::count(m_matches, false, &Match::locked));
}

void Group::enterResult()
{
    // An open match must be left, as the search result is used without a test.
    Match& match = *std::ranges::find_if(
        m_matches, [](const Match& each) { return !each.locked && !each.score.isPlayed(); });
    match.score = playMatch(player(match.a).rating, player(match.b).rating, m_dice);
}

dbase::Table Group::matchTable() const
{
    dbase::Table table(matchFields());
    for (const Match& match : m_matches) {
        const Player& a = player(match.a);
        const Player& b = player(match.b);
        const Score& score = match.score;
        // clang-format off
        const int record = table.append({
            match.round, table.size() + 1, name(),
            match.a, a.shortName(), a.shortClub(), a.district, a.internalNumber, m_ageGroup,
            match.b, b.shortName(), b.shortClub(), b.district, b.internalNumber, m_ageGroup,
            match.locked, score.code(), score.setsA(), score.setsB(),
            int(score.wonByA()), int(score.wonByB()), score.setsA() - score.setsB()});
        // clang-format on
        for (int number = 1; const SetScore set : score.sets)
            table.set(record, setField(number++), QString("%1:%2").arg(set.a, 2).arg(set.b, 2));
    }
    return table;
}

} // namespace office

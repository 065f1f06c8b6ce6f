/*
 * Runs one age class by the Swiss system, a result at a time. Entering a result scores the first
 * open game of the latest round and, when that was the last one open, pairs the next round from
 * the wins so far. Each game is kept twice: in its round, and as an outcome for each player by
 * round, which pairing and the participant table read. A player's number is the position after
 * sorting by rating and links all of these, so the order of players must stay fixed once the
 * constructor is done.
 */
#include "office/swiss_class.h"

#include <algorithm>
#include <numeric>

namespace office {
namespace {

using dbase::Field;

constexpr int mostRounds = 12;
// This is also the default opponent of a round that has not been paired, so a 0 means a bye only
// within the rounds paired so far.
constexpr int nobody = 0;

QString roundField(const char* prefix, int round)
{
    return prefix + QString::number(round).rightJustified(2, '0');
}

std::vector<Field> participantFields()
{
    std::vector<Field> fields{Field::number("Lfd_Nr", 3),
                              Field::text("Name", Player::shortNameWidth),
                              Field::text("Verein", Player::shortClubWidth),
                              Field::text("AK", 9),
                              Field::number("TTR", 4),
                              Field::text("fehlt", 1),
                              Field::text("Freilos", 1),
                              Field::number("P_plus", 2),
                              Field::number("P_minus", 2),
                              Field::number("S_dif", 3),
                              Field::number("B_Dif", 4),
                              Field::text("Bilanz", 5),
                              Field::number("BHZ", 3),
                              Field::number("fBHZ", 4)};
    // The table has columns for all twelve rounds, "ru_01" to "Bd_12" style pairs of prefix and
    // number, even when the class plays fewer.
    for (int round = 1; round <= mostRounds; ++round) {
        for (const char* prefix : {"ru_", "Pp", "Pm", "Sd", "Bd"})
            fields.push_back(Field::number(roundField(prefix, round), 3));
    }
    return fields;
}

} // namespace

// size() reads m_players, so that member must be declared before the round count and the outcomes.
// The round count stops where everyone could have met: 8 players allow 7 rounds, 9 players allow
// 9, as each sits out once.
SwissClass::SwissClass(const SwissPlan& plan, Players players, Dice dice)
    : Event(plan.ageClass, plan.schedule),
      m_players(std::move(players)),
      m_roundCount(std::min({plan.rounds, mostRounds, size() - 1 + size() % 2})),
      m_outcomes(size(), std::vector<Outcome>(mostRounds)),
      m_dice(dice)
{
    std::ranges::stable_sort(m_players, std::greater(), &Player::rating);
}

void SwissClass::enterResult()
{
    if (m_rounds.empty())
        pairNextRound();
    // An open game exists as long as the calls stay within matchCount(): the last result of a
    // round pairs the next one at once.
    Game& game = *std::ranges::find_if(m_rounds.back(), &Game::isOpen);
    game.score = playMatch(player(game.a).rating, player(game.b).rating, m_dice);
    record(game);
    if (currentRound() < m_roundCount && std::ranges::none_of(m_rounds.back(), &Game::isOpen))
        pairNextRound();
}

void SwissClass::pairNextRound()
{
    std::vector<int> ranking(size());
    std::iota(ranking.begin(), ranking.end(), 1);
    // The shuffle decides the order among equal wins, and the stable sort keeps it. In the first
    // round nobody has a win, so the pairing is random throughout.
    m_dice.shuffle(ranking);
    std::ranges::stable_sort(ranking, std::greater(), [this](int number) { return totalOf(number).wins; });

    // The bye goes to the last who has had none.
    std::optional<Game> bye;
    // Searching from the back finds the player with the fewest wins who has had no bye. One is
    // left each time, since an odd class plays at most as many rounds as it has players. Taking
    // that player out makes the ranking even, as the pairing needs.
    if (size() % 2 == 1) {
        bye = Game{*std::find_if(ranking.rbegin(), ranking.rend(),
                                 [this](int number) { return !haveMet(number, nobody); })};
        std::erase(ranking, bye->a);
    }

    // A complete pairing covers the whole ranking and the loop below does nothing. Without one the
    // round starts empty, and neighbours in the ranking are paired even if they have met.
    Round round = pairWithoutRematch(ranking).value_or(Round());
    for (size_t index = 2 * round.size(); index < ranking.size(); index += 2)
        round.push_back({ranking[index], ranking[index + 1]});
    if (bye)
        round.push_back(*bye);

    // The round must be stored before its games are recorded, because record() writes to the
    // column of the current round. Recording unplayed games enters the opponents at once; the bye
    // already counts as a win.
    m_rounds.push_back(round);
    for (const Game& game : round)
        record(game);
}

// Tries opponents for the first in the ranking, nearest first, and steps back when the rest cannot
// be paired. If 1 has met 2, and 2 has met 4, then 1 against 3 leaves 2 and 4 and fails, so 1 gets
// 4 and 2 gets 3. An empty ranking answers an empty round, which is success; no value means
// failure.
std::optional<SwissClass::Round> SwissClass::pairWithoutRematch(const std::vector<int>& ranking) const
{
    if (ranking.empty())
        return Round();
    const int leader = ranking.front();
    for (const int opponent : ranking) {
        if (opponent == leader || haveMet(leader, opponent))
            continue;
        std::vector<int> rest(ranking.begin() + 1, ranking.end());
        std::erase(rest, opponent);
        if (auto round = pairWithoutRematch(rest)) {
            round->insert(round->begin(), {leader, opponent});
            return round;
        }
    }
    return std::nullopt;
}

void SwissClass::record(const Game& game)
{
    const int round = currentRound() - 1;
    if (game.isBye()) {
        m_outcomes[game.a - 1][round] = {nobody, {.wins = 1}};
        return;
    }
    const Score& score = game.score;
    const int sets = score.setsA() - score.setsB();
    const int balls = score.ballDifference();
    m_outcomes[game.a - 1][round] = {game.b, {score.wonByA(), score.wonByB(), sets, balls}};
    m_outcomes[game.b - 1][round] = {game.a, {score.wonByB(), score.wonByA(), -sets, -balls}};
}

// Looks only at rounds already paired; later ones hold opponent 0 and would pass for a bye when
// asked about nobody.
bool SwissClass::haveMet(int number, int opponent) const
{
    const std::vector<Outcome>& outcomes = m_outcomes[number - 1];
    return std::any_of(outcomes.begin(), outcomes.begin() + currentRound(),
                       [opponent](const Outcome& outcome) { return outcome.opponent == opponent; });
}

SwissClass::Tally SwissClass::totalOf(int number) const
{
    Tally total;
    for (const auto& [opponent, tally] : m_outcomes[number - 1]) {
        total.wins += tally.wins;
        total.losses += tally.losses;
        total.sets += tally.sets;
        total.balls += tally.balls;
    }
    return total;
}

dbase::Table SwissClass::participantTable() const
{
    dbase::Table table(participantFields());
    for (int number = 1; number <= size(); ++number) {
        const Player& who = player(number);
        const Tally total = totalOf(number);
        // These values fill the 14 leading fields; the 60 round fields are set below.
        table.append({number, who.shortName(), who.shortClub(), name(), who.rating, QString(),
                      QString(haveMet(number, nobody) ? "x" : ""), total.wins, total.losses, total.sets,
                      total.balls, QString("%1:%2").arg(total.wins, 2).arg(total.losses), 0, 0});
    }
    for (int round = 1; round <= mostRounds; ++round) {
        const auto fill = [&](const char* prefix, auto valueOf) {
            const dbase::Column column = table.column(roundField(prefix, round));
            for (int index = 0; index < size(); ++index)
                table.set(index, column, valueOf(m_outcomes[index][round - 1]));
        };
        fill("ru_", [](const Outcome& outcome) { return outcome.opponent; });
        fill("Pp", [](const Outcome& outcome) { return outcome.tally.wins; });
        fill("Pm", [](const Outcome& outcome) { return outcome.tally.losses; });
        fill("Sd", [](const Outcome& outcome) { return outcome.tally.sets; });
        fill("Bd", [](const Outcome& outcome) { return outcome.tally.balls; });
    }
    return table;
}

dbase::Table SwissClass::roundTable(int round) const
{
    dbase::Table table({Field::number("Runde", 2), Field::number("Spiel", 3), Field::number("Nr_a", 3),
                        Field::text("Name_a", Player::shortNameWidth), Field::number("Nr_b", 3),
                        Field::text("Name_b", Player::shortNameWidth), Field::number("Sätze", 2)});
    // The bye is stored last in its round, so its game number 0 leaves no gap in the others.
    // `round` counts from 1 and must have been paired.
    for (const Game& game : m_rounds[round - 1])
        table.append({round, game.isBye() ? 0 : table.size() + 1, game.a, player(game.a).shortName(), game.b,
                      game.isBye() ? QString("Freilos") : player(game.b).shortName(), game.score.code()});
    return table;
}

} // namespace office

#include "swiss/bilanz_berechnen.h"

#include <algorithm>
#include <unordered_map>

namespace swiss {
namespace {

using exchange::SwissParticipant;
using exchange::SwissTotals;

struct Balance {
    int wins = 0;
    int losses = 0;
};

/// The two figures of a balance text; a part that is no number counts as 0.
Balance balanceOf(const QString& text)
{
    static constexpr int largest = 99999; // more than any field holds
    const auto figure = [](QStringView part) {
        return std::clamp(part.trimmed().toInt(), -largest, largest);
    };
    const qsizetype colon = text.indexOf(':');
    if (colon < 0)
        return {figure(text), 0};
    return {figure(QStringView(text).first(colon)), figure(QStringView(text).sliced(colon + 1))};
}

/// The CH program's ranking key, greatest first. Its figures were once compared as right-aligned
/// texts, which orders them as numbers, all but the balance: as a text, 3:2 ranked above 3:1 while
/// a round was under way. It now counts more wins first, then fewer losses.
bool ranksAbove(const Standing& a, const Standing& b)
{
    if (const int classes = QString::compare(a.participant.ageClass, b.participant.ageClass); classes != 0)
        return classes > 0;
    const auto key = [](const SwissTotals& totals) {
        const Balance balance = balanceOf(totals.balance);
        return std::tuple(balance.wins, -balance.losses, totals.buchholz, totals.fineBuchholz, totals.sets,
                          totals.balls);
    };
    return key(a.totals) > key(b.totals);
}

/// The sums of the rounds that count.
SwissTotals roundTotals(const SwissParticipant& participant, int rounds)
{
    SwissTotals totals;
    for (int round = 0; round < rounds; ++round) {
        const exchange::SwissRound& played = participant.rounds[round];
        totals.wins += played.wins;
        totals.losses += played.losses;
        totals.sets += played.sets;
        totals.balls += played.balls;
    }
    totals.balance = balanceText(totals.wins, totals.losses);
    return totals;
}

/// For each participant, the sum of a figure of the opponents that he has met; an opponent met
/// twice counts twice.
template <typename Figure>
std::vector<int> opponentSums(const Standings& standings, int rounds, Figure figureOf)
{
    std::unordered_map<int, int> byNumber;
    byNumber.reserve(standings.size());
    for (const Standing& standing : standings)
        byNumber.try_emplace(standing.participant.number, figureOf(standing.totals));

    std::vector<int> sums;
    sums.reserve(standings.size());
    for (const Standing& standing : standings) {
        int sum = 0;
        for (int round = 0; round < rounds; ++round)
            if (const auto opponent = byNumber.find(standing.participant.rounds[round].opponent);
                opponent != byNumber.end())
                sum += opponent->second;
        sums.push_back(sum);
    }
    return sums;
}

} // namespace

QString balanceText(int wins, int losses)
{
    return QString("%1:%2").arg(wins, 2).arg(losses);
}

Standings bilanz_berechnen(std::vector<SwissParticipant> participants, int round)
{
    Standings standings;
    standings.reserve(participants.size());
    for (SwissParticipant& participant : participants) {
        const SwissTotals stored = participant.stored;
        standings.push_back({0, std::move(participant), stored});
    }

    if (!standings.empty() && round >= 1) {
        // Every participant has the fields of the same rounds.
        const int rounds = std::min(round, int(standings.front().participant.rounds.size()));
        for (Standing& standing : standings)
            standing.totals = roundTotals(standing.participant, rounds);
        const std::vector<int> buchholz =
            opponentSums(standings, rounds, [](const SwissTotals& totals) { return totals.wins; });
        for (size_t i = 0; i < standings.size(); ++i)
            standings[i].totals.buchholz = buchholz[i];
        const std::vector<int> fineBuchholz =
            opponentSums(standings, rounds, [](const SwissTotals& totals) { return totals.buchholz; });
        for (size_t i = 0; i < standings.size(); ++i)
            standings[i].totals.fineBuchholz = fineBuchholz[i];
    }

    std::ranges::stable_sort(standings, ranksAbove);
    for (int place = 1; Standing & standing : standings)
        standing.place = place++;
    return standings;
}

} // namespace swiss

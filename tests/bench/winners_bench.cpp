/*
 * Times rebuilding the winners list and saving it. The tournament is written and loaded once; each
 * pass then hands the list of the pass before back to rebuild, so only the first one starts from
 * an empty list.
 */
#include "exchange/retry.h"
#include "office/tournament.h"
#include "support/sandbox.h"
#include "winners/loads.h"
#include "winners/winners_tables.h"

#include <benchmark/benchmark.h>

namespace {

/// A full day of the KO program: 40 disciplines of 64, all played.
office::Plan fortyFieldsOf64()
{
    office::Plan plan;
    // Every fourth discipline is a doubles and every second has a third-place match: D04 has both,
    // D02 only the match, D01 neither.
    for (int number = 1; number <= 40; ++number)
        plan.disciplines.push_back({.code = QString("D%1").arg(number, 2, 10, QChar('0')),
                                    .title = QString("Disziplin %1").arg(number),
                                    .entrants = 64,
                                    .doubles = number % 4 == 0,
                                    .thirdPlaceMatch = number % 2 == 0});
    return plan;
}

void rebuildFortyDisciplinesOf64(benchmark::State& state)
{
    const support::Sandbox sandbox;
    const exchange::PauseOverride noSleep;
    office::Tournament tournament(fortyFieldsOf64(), 1);
    tournament.playTo(1);
    if (!tournament.write(sandbox.exchangeFolder()))
        state.SkipWithError("cannot write the tournament");
    winners::prepareLocalFiles();

    winners::KnockoutData data;
    winners::RunNotes notes;
    winners::Findings found;
    // Loading stays outside the loop, and rebuild works on the data that it leaves behind.
    data.load(sandbox.exchangeFolder(), notes, found);
    winners::WinnersList list;
    for (auto _ : state) {
        // What a refresh with a changed draw does: places, ticks, long names, and the table saved.
        list = *data.rebuild(sandbox.exchangeFolder(), list, notes, found);
        benchmark::DoNotOptimize(winners::saveWinners(list));
    }
    state.SetLabel("must stay under 50 ms");
}
BENCHMARK(rebuildFortyDisciplinesOf64);

} // namespace

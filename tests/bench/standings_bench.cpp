/*
 * Times the path from one group's stored table through reading and parsing to its standings; the
 * tournament is built and stored once, outside the loop.
 */
#include "exchange/files.h"
#include "office/tournament.h"
#include "standings/auswertung.h"
#include "support/sandbox.h"

#include <benchmark/benchmark.h>

namespace {

void readAndEvaluateAGroupOf16(benchmark::State& state)
{
    const support::Sandbox sandbox;
    office::Tournament tournament({.groups = {{"01", 16}}}, 1);
    tournament.playTo(1);
    support::putTable("Ext_01.dbf", tournament.table("Ext_01.dbf"));

    for (auto _ : state) {
        const auto matches = exchange::readTable("Ext_01.dbf").then(exchange::parseGroupMatches);
        // DoNotOptimize keeps the compiler from dropping a result that nothing else uses.
        benchmark::DoNotOptimize(standings::auswertung(*matches));
    }
    state.SetLabel("must stay under 0.5 ms");
}
BENCHMARK(readAndEvaluateAGroupOf16);

} // namespace

/*
 * Times reading one Swiss class's table from disk, parsing its participants and ranking them after
 * 12 rounds; the table is generated and stored once, before the timed loop.
 */
#include "exchange/files.h"
#include "office/tournament.h"
#include "support/sandbox.h"
#include "swiss/bilanz_berechnen.h"

#include <benchmark/benchmark.h>

namespace {

void readAndRank256PlayersOver12Rounds(benchmark::State& state)
{
    const support::Sandbox sandbox;
    office::Tournament tournament({.swissClasses = {{.ageClass = "Herren", .players = 256, .rounds = 12}}},
                                  1);
    tournament.playTo(1);
    const QString file = "CH-TURNIER/Ext_CH_Herren.dbf";
    support::putTable(file, tournament.table(file));

    for (auto _ : state) {
        // The file is read again in each pass, so disk access counts towards the time.
        const auto participants = exchange::readTable(file).then(exchange::parseParticipants);
        benchmark::DoNotOptimize(swiss::bilanz_berechnen(*participants, 12));
    }
    state.SetLabel("must stay under 5 ms");
}
BENCHMARK(readAndRank256PlayersOver12Rounds);

} // namespace

/*
 * Times a run that writes twelve pages from a tournament that is only partly played, with tables,
 * blocks and local files prepared once before the loop.
 */
#include "office/tournament.h"
#include "support/sandbox.h"
#include "webpages/page_run.h"

#include <benchmark/benchmark.h>

namespace {

/// Twelve pages: six blocks of eight groups of eight, and six blocks of two disciplines of 64.
void writeAllTwelvePages(benchmark::State& state)
{
    const support::Sandbox sandbox;
    office::Plan plan;
    webpages::GroupBlocks groups;
    webpages::KnockoutBlocks knockouts;
    // Integer division fills the blocks in order: groups 0 to 7 ("01" to "08") go to block 0,
    // groups 40 to 47 to block 5.
    for (int group = 0; group < 48; ++group) {
        const QString name = QString("%1").arg(group + 1, 2, 10, QChar('0'));
        plan.groups.push_back({.name = name, .players = 8});
        groups[group / 8].push_back({"Ext_" + name, 8});
    }
    // The codes run from "EA" to "EL" and share blocks in pairs: EA and EB in block 0, EK and EL
    // in block 5.
    for (int discipline = 0; discipline < 12; ++discipline) {
        const QString code = QString("E%1").arg(QChar('A' + discipline));
        plan.disciplines.push_back({.code = code, .title = "Einzel " + code, .entrants = 64});
        knockouts[discipline / 2].push_back({"Einzel " + code, code, 64});
    }
    office::Tournament tournament(plan, 1);
    tournament.playTo(0.6);
    if (!tournament.write(sandbox.exchangeFolder()) || !webpages::saveBlocks(groups, knockouts))
        state.SkipWithError("cannot write the tournament");
    std::ignore = webpages::prepareLocalFiles();

    webpages::PageRun run;
    const webpages::Paths paths{sandbox.exchangeFolder(), sandbox.exchangeFolder()};
    for (auto _ : state) {
        const webpages::RunOutcome outcome = run.tabellen_erzeugen(paths, {});
        // A single page that is not Current marks the benchmark as failed, so unwritten pages
        // cannot pass as speed.
        if (!std::ranges::all_of(outcome.pages, [](webpages::PageOutcome page) {
                return page == webpages::PageOutcome::Current;
            }))
            state.SkipWithError("a page stayed empty");
    }
    state.SetLabel("must stay under 100 ms");
}
BENCHMARK(writeAllTwelvePages);

} // namespace

// The backup of the office's tables from a share that takes its while for every access, as the
// hall's WLAN does.

#include "display/local_tables.h"
#include "exchange/retry.h"
#include "start/backup_copies.h"
#include "support/groups.h"
#include "support/sandbox.h"
#include "support/slow_folder.h"
#include "support/tables.h"

#include <benchmark/benchmark.h>

namespace {

using namespace std::chrono_literals;

/// The RLT part of the backup with its player list, as the hidden gesture makes it when only the RLT
/// folder is set: 24 groups of 16 that the office wrote as "Ext_01.dbf" and the backup asks for as
/// "Ext_01.DBF", through a share that answers every access after 100 ms.
void backUpTwentyFourGroupsFromASlowShare(benchmark::State& state)
{
    const support::Sandbox sandbox;
    const exchange::PauseOverride noSleep;
    QStringList groups;
    for (int group = 1; group <= 24; ++group) {
        const QString name = QString::number(group).rightJustified(2, '0');
        groups << name + "|16";
        support::putTable(sandbox.exchangeFile("Ext_" + name + ".dbf"),
                          support::groupTable(support::roundRobin(16)));
    }
    support::putTable(display::groupListCopy, support::makeTable("Gruppe C4, Gr_Sys N2", groups));
    support::SlowFolder share(sandbox.exchangeFolder());
    if (!share.unavailable().isEmpty()) {
        state.SkipWithError(qPrintable(share.unavailable()));
        return;
    }
    share.answerAfter(100ms);
    for (auto _ : state) {
        const start::PartCopy part = start::completePart(start::copyRlt(sandbox.exchangeFolder()), true);
        if (part.broken || !part.failures.isEmpty() || !part.playerList)
            state.SkipWithError("the backup was not complete");
    }
    share.answerAtOnce();
    state.SetLabel("must stay under 45 s");
}
BENCHMARK(backUpTwentyFourGroupsFromASlowShare)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

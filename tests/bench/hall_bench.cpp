// The whole hall at its fullest: 48 group tables, 8 brackets of 64 and four final rounds, as the
// arranger builds them and the control window's timers drive them.

#include "arranger/display_build.h"
#include "arranger/source_lists.h"
#include "brackets/ko_feld_refresh.h"
#include "exchange/retry.h"
#include "office/tournament.h"
#include "support/gui.h"
#include "support/sandbox.h"

#include <QDir>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using arranger::Item;

/// The two monitors of the hall side by side; rows 5 to 8 stand on the second.
const arranger::Monitors twoMonitors{
    .width1 = 1920, .height1 = 1095, .width2 = 1600, .height2 = 1095, .firstRow2 = 4};

/// Every poll of the hall waits this long: the refresh period that the arranger starts with.
constexpr double pollSeconds = 8;

double rssMiB()
{
    long pages = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

int openHandles()
{
    return int(QDir("/proc/self/fd").entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot).size());
}

/// User and system time of the process so far, in seconds.
double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// The 48 groups in eight rows of six, two brackets in each of the first four rows and one final
/// round in each of the other four, as the operator would spread them.
arranger::Arrangement fullArrangement(const office::Plan& plan, const QString& rltFolder)
{
    arranger::Arrangement arrangement;
    for (int group = 0; const office::GroupPlan& planned : plan.groups)
        arrangement.rows[group++ % arranger::rowCount].groups << Item{planned.name, planned.players};
    for (int discipline = 0; const office::DisciplinePlan& planned : plan.disciplines)
        arrangement.rows[discipline++ % 4].entries
            << Item{planned.title.leftJustified(17), planned.entrants, planned.code};
    QList<int> kinds;
    for (const arranger::Offer& offer : arranger::finalRoundOffers(rltFolder)) {
        if (kinds.contains(offer.item.code))
            continue;
        arrangement.rows[4 + kinds.size() % 4].entries << offer.item;
        kinds << offer.item.code;
    }
    return arrangement;
}

/// A hall built from the office's fullest plan, with the tables of two stages of the day at hand.
class FullHall {
public:
    explicit FullHall(double stage = 0.5)
    {
        m_stages[0].playTo(stage);
        m_stages[1].playTo(stage + 0.05);
        if (!m_stages[0].write(m_sandbox.exchangeFolder()))
            qFatal("cannot write the tournament");
        hall.state.extern_path = hall.state.extern_path_2 = m_sandbox.exchangeFolder();
        m_arrangement = fullArrangement(m_plan, m_sandbox.exchangeFolder());
    }

    void build()
    {
        hall.displays.closeAll();
        support::settle();
        arranger::anzeige_neu(hall, m_arrangement, twoMonitors, m_scroll);
        support::settle();
    }

    /// One period of the hall: every window's running timers run out, and the control window
    /// refreshes the brackets.
    void tick()
    {
        for (const QPointer<display::DisplayWindow>& window : hall.displays.all()) {
            for (const QTimer* timer : window->findChildren<QTimer*>())
                if (timer->isActive())
                    support::fire(*window, timer->objectName());
        }
        m_brackets.ko_feld_refresh();
        support::settle();
    }

    /// The office rewrites every table, now with the other stage's results.
    void changeEverything()
    {
        m_shown = 1 - m_shown;
        for (const auto& [file, table] : m_stages[m_shown].files())
            support::putTable(m_sandbox.exchangeFile(file), table);
    }

    /// Message boxes that came up: none should, in a hall whose tables are all there.
    qsizetype boxesShown() { return m_boxes.take().size(); }

    office::Tournament& tournament() { return m_stages[0]; }
    void write(const QStringList& files)
    {
        for (const QString& file : files)
            support::putTable(m_sandbox.exchangeFile(file), m_stages[0].table(file));
    }

    display::Hall hall;

private:
    support::Sandbox m_sandbox;
    exchange::PauseOverride m_noSleep;
    support::Boxes m_boxes;
    office::Plan m_plan = office::fullHallPlan();
    std::array<office::Tournament, 2> m_stages{office::Tournament(m_plan, 1), office::Tournament(m_plan, 1)};
    int m_shown = 0;
    arranger::Arrangement m_arrangement;
    arranger::ScrollPlan m_scroll;
    brackets::KoFeldRefresh m_brackets{hall};
};

void buildTheFullHall(benchmark::State& state)
{
    FullHall full;
    for (auto _ : state) {
        state.PauseTiming();
        full.hall.displays.closeAll();
        support::settle();
        state.ResumeTiming();
        full.build();
    }
    state.counters["windows"] = full.hall.displays.count();
    if (full.boxesShown() > 0)
        state.SkipWithError("a message box came up");
    state.SetLabel("must stay under 1000 ms");
}
BENCHMARK(buildTheFullHall)->Unit(benchmark::kMillisecond);

void redrawTheFullHallWithEveryTableChanged(benchmark::State& state)
{
    FullHall full;
    full.build();
    full.tick();
    for (auto _ : state) {
        state.PauseTiming();
        full.changeEverything();
        state.ResumeTiming();
        full.tick();
    }
    state.counters["windows"] = full.hall.displays.count();
    if (full.boxesShown() > 0)
        state.SkipWithError("a message box came up");
    state.SetLabel("must stay under 100 ms");
}
BENCHMARK(redrawTheFullHallWithEveryTableChanged)->Unit(benchmark::kMillisecond);

/// Fired periods with nothing changed; the share of a core is the time that one period takes to
/// poll, over the period's length.
void keepTheFullHallWithNothingChanging(benchmark::State& state)
{
    FullHall full;
    full.build();
    full.tick();
    const double before = cpuSeconds();
    for (auto _ : state)
        full.tick();
    const double perPeriod = (cpuSeconds() - before) / double(state.iterations());
    // The share is far below what a counter shows with its few digits.
    state.SetLabel(
        QString::asprintf("%.4f %% of a core, %.1f MiB; must stay under 1 %% of a core and 150 MiB",
                          100 * perPeriod / pollSeconds, rssMiB())
            .toStdString());
}
BENCHMARK(keepTheFullHallWithNothingChanging)->Unit(benchmark::kMillisecond);

/// Twelve hours of periods, fired one after another, with the office entering results between them
/// until the day is played out.
void fastForwardTwelveHours(benchmark::State& state)
{
    constexpr int periods = int(12 * 3600 / pollSeconds);
    constexpr double firstStage = 0.1;
    for (auto _ : state) {
        FullHall full(firstStage);
        full.build();
        full.tick();
        const double rssBefore = rssMiB();
        const int handlesBefore = openHandles();
        for (int period = 1; period <= periods; ++period) {
            full.write(full.tournament().playTo(firstStage + (1 - firstStage) * period / periods));
            full.tick();
        }
        state.counters["growth MiB"] = rssMiB() - rssBefore;
        state.counters["handles leaked"] = openHandles() - handlesBefore;
        state.counters["windows"] = full.hall.displays.count();
        if (full.boxesShown() > 0)
            state.SkipWithError("a message box came up");
    }
    state.SetLabel("must stay under 5 MiB growth, no handle leaked");
}
BENCHMARK(fastForwardTwelveHours)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

// The whole hall at its fullest: 48 group tables, 8 brackets of 64 and four final rounds, built by a
// click in the arranger of Tavlora's control window and driven by the timers of that window and its
// display windows, as in the hall.

#include "arranger/saved_rows.h"
#include "arranger/scroll_plan.h"
#include "arranger/source_lists.h"
#include "bench/beside.h"
#include "exchange/draw_table.h"
#include "exchange/retry.h"
#include "exchange/share_reading.h"
#include "office/tournament.h"
#include "start/create_tables.h"
#include "start/haupt_form.h"
#include "support/gui.h"
#include "support/sandbox.h"
#include "support/slow_folder.h"

#include <QAbstractEventDispatcher>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QRegularExpression>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using arranger::Item;

/// The shortest timer of the hall: the scrolling of the rows taller than their monitor. The polls
/// wait 8 s.
constexpr double periodSeconds = std::chrono::duration<double>(arranger::scrollPeriod).count();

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
    return int(
        QDir("/proc/self/fd").entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size());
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

/// The longest that one of the handlers held the event loop.
std::chrono::nanoseconds fireRunningTimers(const QObject& window)
{
    std::chrono::nanoseconds longest{0};
    for (const QTimer* timer : window.findChildren<QTimer*>(Qt::FindDirectChildrenOnly)) {
        if (!timer->isActive())
            continue;
        const auto start = std::chrono::steady_clock::now();
        support::fire(window, timer->objectName());
        longest = std::max(longest, std::chrono::steady_clock::now() - start);
    }
    return longest;
}

/// Tavlora's control window on a hall from the office's fullest plan, whose rows the operator has
/// arranged before, with the tables of two stages of the day at hand.
class FullHall {
public:
    explicit FullHall(double stage = 0.5)
    {
        m_stages[0].playTo(stage);
        m_stages[1].playTo(stage + 0.05);
        if (!m_stages[0].write(m_sandbox.exchangeFolder()))
            qFatal("cannot write the tournament");
        std::ignore = start::prepareLocalFiles();
        if (!arranger::saveRows(fullArrangement(m_plan, m_sandbox.exchangeFolder())))
            qFatal("cannot save the rows");
        display::SharedState& state = m_form.hall().state;
        state.extern_path = state.extern_path_2 = m_sandbox.exchangeFolder();
    }

    /// Opens the arranger and clicks "Anzeigen".
    void build()
    {
        support::whenDialogOpens("Form__Anzeiger",
                                 [](QDialog& arranger) { support::click(arranger, "Cmd_Anzeigen"); });
        support::click(m_form, "Cmd_Tab_Wahl");
        support::settle();
    }

    int windows() { return int(m_form.hall().displays.count()); }

    /// One period of the hall: every running timer of the control window and of the display windows
    /// runs out, and what they change is painted.
    void tick()
    {
        m_longestHold = std::max(m_longestHold, fireRunningTimers(m_form));
        for (const QPointer<display::DisplayWindow>& window : m_form.hall().displays.all())
            if (window)
                m_longestHold = std::max(m_longestHold, fireRunningTimers(*window));
        const auto start = std::chrono::steady_clock::now();
        support::settle(); // all that the handlers left to paint, taken as one event
        m_longestHold = std::max(m_longestHold, std::chrono::steady_clock::now() - start);
    }

    /// The event loop runs on for `duration`, as the program's does between two periods: what the
    /// pollers bring is handled as it comes. Each pass of the loop between two waits counts as a hold.
    void runTheLoopFor(std::chrono::milliseconds duration)
    {
        using Clock = std::chrono::steady_clock;
        QAbstractEventDispatcher* const dispatcher = QAbstractEventDispatcher::instance();
        std::optional<Clock::time_point> passBegan;
        const auto passEnded = [&] {
            if (passBegan)
                m_longestHold = std::max(m_longestHold, Clock::now() - *passBegan);
            passBegan.reset();
        };
        QEventLoop loop;
        // Both connections end with the loop.
        QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, &loop, [&] {
            passEnded(); // a pass that went on without a wait
            passBegan = Clock::now();
        });
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &loop, passEnded);
        QTimer::singleShot(duration, &loop, &QEventLoop::quit);
        loop.exec();
        passEnded();
    }

    /// Since the last call: the longest that one timer's handler, the painting after a period or a
    /// pass of the loop between periods held the event loop, in milliseconds.
    double takeLongestHold()
    {
        return std::chrono::duration<double, std::milli>(std::exchange(m_longestHold, {})).count();
    }

    /// The office's laptop as the hall reaches it: its exchange folder and everything below.
    QString share() const { return m_sandbox.path("laptop"); }
    QString exchangeFolder() const { return m_sandbox.exchangeFolder(); }
    /// A folder beside Tavlora's, for another program's.
    QString folderBeside(const QString& name) const { return m_sandbox.path(name); }

    /// A table that is in use is read again after the pause that the programs make.
    void pauseAsTheProgramsDo() { m_noSleep.reset(); }

    /// The office rewrites every table, now with the other stage's results.
    void changeEverything()
    {
        m_shown = 1 - m_shown;
        for (const auto& [file, table] : m_stages[m_shown].files())
            support::putTable(m_sandbox.exchangeFile(file), table);
    }

    /// The office rewrites one table, with the other stage's results.
    void changeTable(const QString& file)
    {
        int& shown = m_shownOf[file];
        shown = 1 - shown;
        support::putTable(m_sandbox.exchangeFile(file), m_stages[shown].table(file));
    }

    /// The exchange tables whose two stages differ: each, rewritten, changes what a window shows.
    QStringList changingTables() const
    {
        QStringList files;
        for (const auto& [file, table] : m_stages[0].files()) {
            if (table.storedRecords() != m_stages[1].table(file).storedRecords())
                files << file;
        }
        return files;
    }

    /// What every window shows, window by window.
    std::vector<std::vector<display::Text>> pictures()
    {
        std::vector<std::vector<display::Text>> shown;
        for (const QPointer<display::DisplayWindow>& window : m_form.hall().displays.all())
            shown.push_back(window ? window->board().texts : std::vector<display::Text>());
        return shown;
    }

    /// Enters the results due by a stage of the day, and rewrites the tables that they change.
    void playTo(double stage)
    {
        for (const QString& file : m_stages[0].playTo(stage))
            support::putTable(m_sandbox.exchangeFile(file), m_stages[0].table(file));
    }

    /// Message boxes that came up: none should, in a hall whose tables are all there.
    qsizetype boxesShown() { return m_boxes.take().size(); }

private:
    support::Sandbox m_sandbox;
    std::optional<exchange::PauseOverride> m_noSleep{std::in_place};
    support::Boxes m_boxes;
    office::Plan m_plan = office::fullHallPlan();
    std::array<office::Tournament, 2> m_stages{office::Tournament(m_plan, 1), office::Tournament(m_plan, 1)};
    int m_shown = 0;
    std::map<QString, int> m_shownOf;
    start::Haupt_Form m_form;
    std::chrono::nanoseconds m_longestHold{0};
};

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
    state.counters["windows"] = full.windows();
    if (full.boxesShown() > 0)
        state.SkipWithError("a message box came up");
    state.SetLabel("must stay under 100 ms");
}
BENCHMARK(redrawTheFullHallWithEveryTableChanged)->Unit(benchmark::kMillisecond);

/// The full hall as the programs read it in the hall, with their pollers, on a share that the
/// benchmark slows down or silences.
struct HallOnAShare {
    FullHall full; // its rows are arranged from the tables at hand
    const exchange::ShareReading reading;
    support::SlowFolder slow{full.share()};

    /// Periods fired twice a second on the clock for `duration`, or until `done`, with the event loop
    /// running between them; how long they ran.
    std::chrono::milliseconds periods(std::chrono::seconds duration, const std::function<bool()>& done = {})
    {
        using namespace std::chrono;
        const auto start = steady_clock::now();
        while (steady_clock::now() - start < duration && !(done && done())) {
            full.tick();
            full.runTheLoopFor(500ms);
        }
        return duration_cast<milliseconds>(steady_clock::now() - start);
    }

    /// Seconds until a window shows what the office has just written into `file`.
    double secondsUntilShown(const QString& file)
    {
        const auto before = full.pictures();
        full.changeTable(file);
        return std::chrono::duration<double>(
                   periods(std::chrono::seconds(60), [&] { return full.pictures() != before; }))
            .count();
    }

    /// The group tables whose two stages differ.
    QStringList changingGroups() const
    {
        return full.changingTables().filter(
            QRegularExpression("^Ext_\\d+\\.dbf$", QRegularExpression::CaseInsensitiveOption));
    }

    /// Four group tables and then the draw table are rewritten one after another, and the time until
    /// a window shows each is taken: what a window shows lags its table by that much beyond its own
    /// period.
    void measureStaleness(benchmark::State& state)
    {
        QStringList rewritten = changingGroups().mid(0, 4);
        rewritten << exchange::drawTableFile;
        std::vector<double> lags;
        for (const QString& file : rewritten)
            lags.push_back(secondsUntilShown(file));
        state.counters["stalest s"] = *std::ranges::max_element(lags);
        std::ranges::sort(lags);
        state.counters["median stale s"] = lags[lags.size() / 2];
    }

    /// Builds the display and lets it read every table once; false when the share cannot be had.
    bool build(benchmark::State& state)
    {
        if (!slow.unavailable().isEmpty()) {
            state.SkipWithError(qPrintable(slow.unavailable()));
            return false;
        }
        full.pauseAsTheProgramsDo();
        full.build();
        periods(std::chrono::seconds(10));
        return true;
    }
};

/// The longest that one event held Tavlora's event loop, and how stale the hall got, while the full
/// hall's share answers every access after `wait`.
void holdTheLoop(benchmark::State& state, std::chrono::milliseconds wait)
{
    HallOnAShare hall;
    if (!hall.build(state))
        return;
    for (auto _ : state) {
        hall.slow.answerAfter(wait);
        hall.full.takeLongestHold();
        hall.measureStaleness(state);
        state.counters["longest hold ms"] = hall.full.takeLongestHold();
    }
    state.counters["windows"] = hall.full.windows();
    if (hall.full.boxesShown() > 0)
        state.SkipWithError("a message box came up");
    state.SetLabel("hold must stay under 100 ms; stale under 3 s at 100 ms, under 30 s at 250 ms");
}
BENCHMARK_CAPTURE(holdTheLoop, everyAccessAtOnce, std::chrono::milliseconds(0))
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(holdTheLoop, everyAccessAfter20ms, std::chrono::milliseconds(20))
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(holdTheLoop, everyAccessAfter100ms, std::chrono::milliseconds(100))
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(holdTheLoop, everyAccessAfter250ms, std::chrono::milliseconds(250))
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

/// The display computer as the hall has it: beside Tavlora, Podiva refreshing every 10 s and Webrana
/// writing its pages every minute, each a program of its own on the same share.
struct WinnersAndPages {
    WinnersAndPages(const FullHall& full)
        : podivasFolder(full.folderBeside("podiva")),
          webranasFolder(full.folderBeside("webrana")),
          podiva("podiva", podivasFolder, full.exchangeFolder()),
          webrana("pages_running", webranasFolder, full.exchangeFolder())
    {
    }

    /// Whether Webrana's first pages and Podiva's first copy of the draw table came within
    /// `patience`, the hall going on meanwhile: a change is measured only once both have read the
    /// tables as they were.
    bool firstReads(HallOnAShare& hall, std::chrono::seconds patience) const
    {
        const QDateTime started = QDateTime::currentDateTime().addSecs(-1);
        const auto done = [&] {
            return bench::webranaWroteSince(webranasFolder, started)
                   && bench::podivaReadSince(podivasFolder, started);
        };
        hall.periods(patience, done);
        return done();
    }

    /// Seconds until Podiva has read the draw table and Webrana has paged a group that the office
    /// has just rewritten, the hall going on meanwhile; -1 for what did not come within two minutes.
    /// Webrana's pages must show every earlier change already.
    std::pair<double, double> secondsUntilRead(HallOnAShare& hall, const QString& group)
    {
        const QByteArray webranasBefore = bench::webranasGroupPages(webranasFolder);
        // The office's writes wait their turns on the folder with the programs' accesses, several
        // seconds a table when it makes one access after the other, and Podiva may copy the draw
        // table while the group table is still being written: its clock runs from the draw table's
        // rewrite to the time of its copy.
        const QDateTime drawBegun = QDateTime::currentDateTime();
        hall.full.changeTable(exchange::drawTableFile);
        const QDateTime drawRewritten = QDateTime::currentDateTime();
        hall.full.changeTable(group);
        const auto start = std::chrono::steady_clock::now();
        double podivas = -1;
        double webranas = -1;
        hall.periods(std::chrono::seconds(120), [&] {
            const double now =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            if (podivas < 0 && bench::podivaReadSince(podivasFolder, drawBegun)) {
                // A copy of the new bytes before their time was set counts as read at once.
                podivas = std::max(0.0, drawRewritten.msecsTo(bench::podivaReadAt(podivasFolder)) / 1000.0);
            }
            if (webranas < 0 && bench::webranasGroupPages(webranasFolder) != webranasBefore)
                webranas = now;
            return podivas >= 0 && webranas >= 0;
        });
        return {podivas, webranas};
    }

    QString podivasFolder;
    QString webranasFolder;
    bench::Beside podiva;
    bench::Beside webrana;
};

/// As holdTheLoop, on a share that makes one access after the other as an SMB client does, with
/// Podiva and Webrana reading it beside the hall: how long the last of them took to read a change,
/// each with its own period in it.
void holdTheLoopOneAccessAtATime(benchmark::State& state, std::chrono::milliseconds wait)
{
    HallOnAShare hall;
    if (!hall.build(state))
        return;
    WinnersAndPages beside(hall.full);
    if (!beside.firstReads(hall, std::chrono::seconds(60))) {
        state.SkipWithError("Webrana wrote no pages, or Podiva copied no draw table");
        return;
    }
    for (auto _ : state) {
        hall.slow.answerOneAtATime();
        hall.slow.answerAfter(wait);
        hall.full.takeLongestHold();
        // A group that the staleness's rewrites leave alone.
        const auto [podivas, webranas] = beside.secondsUntilRead(hall, hall.changingGroups().value(4));
        hall.measureStaleness(state);
        state.counters["longest hold ms"] = hall.full.takeLongestHold();
        state.counters["Podiva read s"] = podivas;
        state.counters["Webrana paged s"] = webranas;
    }
    state.counters["windows"] = hall.full.windows();
    if (hall.full.boxesShown() > 0)
        state.SkipWithError("a message box came up");
    state.SetLabel(
        "hold under 100 ms; stale within 6 s at 150 ms, as the SMB share at 25 ms one-way; Webrana "
        "within its minute plus 30 s");
}
BENCHMARK_CAPTURE(holdTheLoopOneAccessAtATime, oneAccessAfterAnother30ms, std::chrono::milliseconds(30))
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(holdTheLoopOneAccessAtATime, oneAccessAfterAnother150ms, std::chrono::milliseconds(150))
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

/// The laptop goes for half a minute and comes back: the longest hold meanwhile, and how long after
/// its return a rewritten table is shown.
void holdTheLoopWhileTheShareIsGone(benchmark::State& state)
{
    HallOnAShare hall;
    if (!hall.build(state))
        return;
    for (auto _ : state) {
        hall.full.takeLongestHold();
        hall.slow.hang();
        hall.periods(std::chrono::seconds(30));
        state.counters["longest hold ms"] = hall.full.takeLongestHold();
        hall.slow.answerAtOnce();
        state.counters["caught up s"] = hall.secondsUntilShown(exchange::drawTableFile);
    }
    state.counters["windows"] = hall.full.windows();
    state.SetLabel("must stay under 100 ms");
}
BENCHMARK(holdTheLoopWhileTheShareIsGone)->Unit(benchmark::kSecond)->Iterations(1);

/// Fired periods with nothing changed. Every timer runs out in each, as if all ran as often as the
/// scrolling: the share of a core is the time that a period takes over the scrolling's period.
void keepTheFullHallWithNothingChanging(benchmark::State& state)
{
    FullHall full;
    full.build();
    full.tick();
    const double before = cpuSeconds();
    for (auto _ : state)
        full.tick();
    const double perPeriod = (cpuSeconds() - before) / double(state.iterations());
    state.counters["windows"] = full.windows();
    // The share is far below what a counter shows with its few digits.
    state.SetLabel(
        QString::asprintf("%.4f %% of a core, %.1f MiB; must stay under 1 %% of a core and 150 MiB",
                          100 * perPeriod / periodSeconds, rssMiB())
            .toStdString());
}
BENCHMARK(keepTheFullHallWithNothingChanging)->Unit(benchmark::kMillisecond);

/// Twelve hours of periods, fired one after another, with the office entering results between them
/// until the day is played out. They follow a first hour in which every scrolling row turns once and
/// each of its windows, shown for the first time, gets the memory for its picture; the growth is
/// counted from the end of that hour.
void fastForwardTwelveHours(benchmark::State& state)
{
    constexpr int periodsPerHour = int(3600 / periodSeconds);
    constexpr int periods = 13 * periodsPerHour;
    constexpr double firstStage = 0.1;
    for (auto _ : state) {
        FullHall full(firstStage);
        full.build();
        full.tick();
        const double rssBuilt = rssMiB();
        double rssBefore = 0;
        int handlesBefore = 0;
        for (int period = 1; period <= periods; ++period) {
            full.playTo(firstStage + (1 - firstStage) * period / periods);
            full.tick();
            if (period == periodsPerHour) {
                rssBefore = rssMiB();
                handlesBefore = openHandles();
            }
        }
        state.counters["first hour MiB"] = rssBefore - rssBuilt;
        state.counters["growth MiB"] = rssMiB() - rssBefore;
        state.counters["handles leaked"] = openHandles() - handlesBefore;
        state.counters["windows"] = full.windows();
        if (full.boxesShown() > 0)
            state.SkipWithError("a message box came up");
    }
    state.SetLabel("must stay under 5 MiB growth, no handle leaked");
}
BENCHMARK(fastForwardTwelveHours)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

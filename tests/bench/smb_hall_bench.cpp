// The three programs on one computer and one mount of a real SMB share, as a hall with one display
// computer runs them: Tavlora in this process, with its control window and display windows on
// their own timers, and the real Podiva and Webrana started beside it. The office rewrites its
// tables on the server, and the clock runs from each rewrite until the picture shows it.
//
// scripts/bench-smb sets up the share and runs these; without its variables they are skipped:
//   BENCH_SMB_MOUNT    the share's mount point, the programs' exchange folder
//   BENCH_SMB_FOLDER   the folder that the server serves, where the office writes
//   BENCH_SMB_COMMAND  the share's command, for its delay, cut and restore
//   BENCH_SMB_PICTURES a folder for screenshots of Podiva and Webrana (optional)
// and DISPLAY, the X screen of Podiva and Webrana.

#include "arranger/saved_rows.h"
#include "arranger/source_lists.h"
#include "bench/beside.h"
#include "brackets/ko_feld.h"
#include "desktop/lamp.h"
#include "desktop/theme.h"
#include "exchange/draw_table.h"
#include "exchange/share_reading.h"
#include "office/tournament.h"
#include "standings/tabelle16.h"
#include "start/create_tables.h"
#include "start/haupt_form.h"
#include "support/gui.h"
#include "support/sandbox.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <set>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// The share as scripts/bench-smb set it up.
struct SmbShare {
    QString mount;
    QString folder;
    QString command;
    QString pictures;

    static std::optional<SmbShare> fromEnvironment()
    {
        SmbShare share{qEnvironmentVariable("BENCH_SMB_MOUNT"), qEnvironmentVariable("BENCH_SMB_FOLDER"),
                       qEnvironmentVariable("BENCH_SMB_COMMAND"), qEnvironmentVariable("BENCH_SMB_PICTURES")};
        if (share.mount.isEmpty() || share.folder.isEmpty() || share.command.isEmpty())
            return std::nullopt;
        return share;
    }

    bool tell(const QStringList& arguments) const
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(command, arguments);
        return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit
               && process.exitCode() == 0;
    }
};

/// The X window of that title, once it shows; 0 when none came.
QString xWindow(const QString& title, std::chrono::seconds patience)
{
    for (const auto start = Clock::now(); Clock::now() - start < patience; QTest::qWait(200)) {
        if (const auto found = bench::ran("xdotool", {"search", "--onlyvisible", "--name", title});
            found && !found->isEmpty())
            return found->split('\n').first().trimmed();
    }
    return {};
}

bool xClick(const QString& window, QPoint at)
{
    return bench::ran("xdotool", {"mousemove", "--window", window, QString::number(at.x()),
                                  QString::number(at.y()), "click", "1"})
        .has_value();
}

/// The longest that one event held the event loop: a timer that should come every 5 ms, and how
/// late it came. The harness's own waits for its helpers are left out.
class Holds {
public:
    Holds()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout,
                         [this] { m_longest = std::max(m_longest, m_since.restart() - 5); });
        m_timer.start(5);
        m_since.start();
    }
    void skipHarness() { m_since.restart(); }
    void reset() { m_longest = 0, m_since.restart(); }
    qint64 longestMs() const { return m_longest; }

private:
    QTimer m_timer;
    QElapsedTimer m_since;
    qint64 m_longest = 0;
};

/// The hall of one display computer: 16 groups, 4 brackets and 10 final-round windows.
arranger::Arrangement hallArrangement(const office::Plan& plan, const QString& rltFolder)
{
    arranger::Arrangement arrangement;
    for (int group = 0; const office::GroupPlan& planned : plan.groups)
        arrangement.rows[group++ % 4].groups << arranger::Item{planned.name, planned.players};
    int brackets = 0;
    for (const office::DisciplinePlan& planned : plan.disciplines) {
        if (brackets < 4 && planned.active && planned.entrants > 0)
            arrangement.rows[brackets++].entries
                << arranger::Item{planned.title.leftJustified(17), planned.entrants, planned.code};
    }
    for (int finals = 0; const arranger::Offer& offer : arranger::finalRoundOffers(rltFolder)) {
        if (finals < 10)
            arrangement.rows[4 + finals++ % 4].entries << offer.item;
    }
    return arrangement;
}

bool litRed(const QWidget& window)
{
    for (const desktop::Lamp* lamp : window.findChildren<desktop::Lamp*>()) {
        if (lamp->isVisible() && lamp->color() == desktop::theme::lampRed)
            return true;
    }
    const auto* missing = window.findChild<QWidget*>("Image3");
    return qobject_cast<const standings::Form_Tabelle*>(&window) && missing && missing->isVisible();
}

/// The three programs on the share, and what they show.
class HallOnSmb {
public:
    explicit HallOnSmb(const SmbShare& share) : m_share(share)
    {
        m_stages[0].playTo(office::sampleStage);
        m_stages[1].playTo(office::sampleStage + 0.05);
        if (!m_share.tell({"delay", "0"}) || !m_stages[0].write(m_share.folder))
            qFatal("cannot set up the share");
        std::ignore = start::prepareLocalFiles();
        if (!arranger::saveRows(hallArrangement(m_plan, m_share.folder)))
            qFatal("cannot save the rows");
        display::SharedState& shared = m_form.hall().state;
        shared.extern_path = shared.extern_path_2 = m_share.mount;
        // From here on the exchange folders are read as the programs read them: the served folder's
        // rows above were read at once.
        m_reading.emplace();
    }

    QString folder(const QString& program) const { return m_sandbox.path(program); }

    /// Webrana, started with a period of one minute, as the operator does it in the block dialog;
    /// then Podiva. How long Webrana's first pages took after the click, or a failure.
    std::optional<double> startPodivaAndWebrana()
    {
        m_webrana.emplace("webrana", folder("webrana"), m_share.mount, m_screen);
        const QString main = xWindow("^HTML$", 60s);
        if (main.isEmpty() || !xClick(main, {112, 69})) // "Gruppen u. KO-Felder"
            return std::nullopt;
        const QString dialog = xWindow("^Auswahl f", 120s);
        if (dialog.isEmpty() || !bench::ran("xdotool", {"windowmove", dialog, "0", "0"}))
            return std::nullopt;
        QTest::qWait(500);
        // The spinner from two minutes down to one, then "HTML für Gruppen und KO-Felder erzeugen".
        if (!xClick(dialog, {249, 544}))
            return std::nullopt;
        const QDateTime clicked = QDateTime::currentDateTime();
        const auto start = Clock::now();
        if (!xClick(dialog, {909, 540}))
            return std::nullopt;
        m_podiva.emplace("podiva", folder("podiva"), m_share.mount, m_screen);
        if (!pumpUntil(180s, [&] { return bench::webranaWroteSince(folder("webrana"), clicked); }))
            return std::nullopt;
        return secondsSince(start);
    }

    /// Opens the arranger, clicks "Anzeigen" once it is there and waits until every window has shown
    /// what it will show: the seconds until the arranger opened, the last group window and the last
    /// window was filled.
    struct Build {
        double arrangerOpened = -1;
        double groupsFilled = 0;
        double allFilled = 0;
    };
    Build build()
    {
        Build built;
        std::optional<Clock::time_point> anzeigen;
        const auto clicked = Clock::now();
        support::whenDialogOpens("Form__Anzeiger", [&](QDialog& arranger) {
            built.arrangerOpened = secondsSince(clicked);
            anzeigen = Clock::now();
            support::click(arranger, "Cmd_Anzeigen");
        });
        support::click(m_form, "Cmd_Tab_Wahl");
        if (!pumpUntil(300s, [&] { return anzeigen.has_value() && windows() > 0; }))
            return built;
        // Filled once nothing has changed for 30 s: the windows show what the share holds.
        std::vector<std::vector<display::Text>> shown = pictures();
        auto lastChange = Clock::now();
        pumpUntil(240s, [&] {
            if (auto now = pictures(); now != shown) {
                for (size_t window = 0; window < now.size(); ++window) {
                    if (window >= shown.size() || now[window] != shown[window]) {
                        const double at = secondsSince(*anzeigen);
                        built.allFilled = std::max(built.allFilled, at);
                        if (isGroupWindow(int(window)))
                            built.groupsFilled = std::max(built.groupsFilled, at);
                    }
                }
                shown = std::move(now);
                lastChange = Clock::now();
            }
            return Clock::now() - lastChange > 30s;
        });
        return built;
    }

    int windows() { return int(m_form.hall().displays.count()); }
    bool isGroupWindow(int window)
    {
        const auto all = m_form.hall().displays.all();
        return window < all.size() && qobject_cast<standings::Form_Tabelle*>(all[window].data());
    }
    bool isBracketWindow(int window)
    {
        const auto all = m_form.hall().displays.all();
        return window < all.size() && qobject_cast<brackets::KoFeld*>(all[window].data());
    }

    std::vector<std::vector<display::Text>> pictures()
    {
        std::vector<std::vector<display::Text>> shown;
        for (const QPointer<display::DisplayWindow>& window : m_form.hall().displays.all())
            shown.push_back(window ? window->board().texts : std::vector<display::Text>());
        return shown;
    }

    /// Lets the programs run until `done` or for `patience`, watching the lamps; whether it was done.
    bool pumpUntil(std::chrono::seconds patience, const std::function<bool()>& done)
    {
        for (const auto start = Clock::now(); Clock::now() - start < patience;) {
            QTest::qWait(20);
            watchLamps();
            if (done && done())
                return true;
        }
        return false;
    }

    void watchLamps()
    {
        const auto all = m_form.hall().displays.all();
        for (int window = 0; window < all.size(); ++window) {
            if (all[window] && litRed(*all[window])) {
                m_red.insert(window);
                if (!m_firstRed)
                    m_firstRed = Clock::now();
            }
        }
    }
    int redWindows() const { return int(m_red.size()); }
    std::optional<Clock::time_point> takeFirstRed() { return std::exchange(m_firstRed, std::nullopt); }
    void forgetLamps() { m_red.clear(), m_firstRed.reset(); }

    /// The group tables whose two stages differ, and whether the draw table's do.
    QStringList changingGroups() const
    {
        QStringList files;
        for (const auto& [file, table] : m_stages[0].files()) {
            if (file.contains(QRegularExpression("^Ext_\\d+\\.dbf$"))
                && table.storedRecords() != m_stages[1].table(file).storedRecords())
                files << file;
        }
        return files;
    }

    /// The office rewrites a table on the server, with the other stage's results.
    void rewrite(const QString& file)
    {
        int& shown = m_shownOf[file];
        shown = 1 - shown;
        support::putTable(m_share.folder + '/' + file, m_stages[shown].table(file));
    }

    void screenshot(const QString& name)
    {
        if (m_share.pictures.isEmpty())
            return;
        QDir().mkpath(m_share.pictures);
        std::ignore = bench::ran("import", {"-window", "root", m_share.pictures + '/' + name + ".png"});
        m_holds.skipHarness();
    }

    Holds& holds() { return m_holds; }

    const SmbShare& share() const { return m_share; }
    qsizetype boxesShown() { return m_boxes.take().size(); }

private:
    SmbShare m_share;
    support::Sandbox m_sandbox;
    support::Boxes m_boxes;
    office::Plan m_plan = office::samplePlan();
    std::array<office::Tournament, 2> m_stages{office::Tournament(m_plan, 1), office::Tournament(m_plan, 1)};
    std::map<QString, int> m_shownOf;
    start::Haupt_Form m_form;
    std::optional<exchange::ShareReading> m_reading;
    QString m_screen = qEnvironmentVariable("DISPLAY");
    std::optional<bench::Beside> m_webrana;
    std::optional<bench::Beside> m_podiva;
    Holds m_holds;
    std::set<int> m_red;
    std::optional<Clock::time_point> m_firstRed;
};

/// Seconds from the rewrite until each program showed it, -1 for what did not come within patience.
struct Seen {
    double group = -1;
    double bracket = -1;
    double podiva = -1;
    double webrana = -1;
};

Seen rewriteAndWatch(HallOnSmb& hall, const QString& groupFile, std::chrono::seconds patience)
{
    const auto before = hall.pictures();
    const QByteArray pagesBefore = bench::webranasGroupPages(hall.folder("webrana"));
    hall.rewrite(groupFile);
    hall.rewrite(exchange::drawTableFile);
    const QDateTime rewritten = QDateTime::currentDateTime();
    const auto start = Clock::now();
    Seen seen;
    hall.pumpUntil(patience, [&] {
        const double now = secondsSince(start);
        const auto shown = hall.pictures();
        for (size_t window = 0; window < shown.size() && window < before.size(); ++window) {
            if (shown[window] == before[window])
                continue;
            if (seen.group < 0 && hall.isGroupWindow(int(window)))
                seen.group = now;
            if (seen.bracket < 0 && hall.isBracketWindow(int(window)))
                seen.bracket = now;
        }
        if (seen.podiva < 0 && bench::podivaReadSince(hall.folder("podiva"), rewritten))
            seen.podiva = now;
        if (seen.webrana < 0 && bench::webranasGroupPages(hall.folder("webrana")) != pagesBefore)
            seen.webrana = now;
        // Not every bracket shows what the draw table's next stage changes.
        return seen.group >= 0 && seen.podiva >= 0 && seen.webrana >= 0;
    });
    return seen;
}

/// Over the figures of one kind: the shortest, the median and the longest, or -1 when one of them
/// never came.
struct Spread {
    double shortest = -1;
    double median = -1;
    double longest = -1;
};
Spread spread(std::vector<double> figures)
{
    if (figures.empty() || std::ranges::find(figures, -1.0) != figures.end())
        return {};
    std::ranges::sort(figures);
    return {figures.front(), figures[figures.size() / 2], figures.back()};
}

/// The hall at `delay` one-way for at least `lasting`, with rounds of rewrites: a group table and
/// the draw table at once. Webrana is started and the display built at `startDelay`, as on a WLAN
/// that grows slow later in the day. With `cut`, the link then drops for 60 s.
void hallOnTheSmbShare(benchmark::State& state, int delay, int startDelay, std::chrono::seconds lasting,
                       bool cut)
{
    const std::optional<SmbShare> share = SmbShare::fromEnvironment();
    if (!share)
        return;
    for (auto _ : state) {
        HallOnSmb hall(*share);
        if (!share->tell({"delay", QString::number(startDelay)})) {
            state.SkipWithError("the share's delay cannot be set");
            return;
        }
        const QString name = QString("%1ms").arg(delay);
        const std::optional<double> firstPages = hall.startPodivaAndWebrana();
        if (!firstPages) {
            state.SkipWithError("Webrana did not start its pages");
            return;
        }
        state.counters["Webrana first pages s"] = *firstPages;
        Holds& holds = hall.holds();
        holds.reset();
        const HallOnSmb::Build built = hall.build();
        if (built.arrangerOpened < 0) {
            state.SkipWithError("the display was not built");
            return;
        }
        state.counters["arranger opened s"] = built.arrangerOpened;
        state.counters["groups filled s"] = built.groupsFilled;
        state.counters["all filled s"] = built.allFilled;
        state.counters["windows"] = hall.windows();
        hall.screenshot(name + "-built");
        qInfo(
            "%s: Webrana's first pages %.1f s, arranger %.1f s, groups filled %.1f s, all filled %.1f s, %d windows",
            qPrintable(name), *firstPages, built.arrangerOpened, built.groupsFilled, built.allFilled,
            hall.windows());
        if (delay != startDelay && !share->tell({"delay", QString::number(delay)})) {
            state.SkipWithError("the share's delay cannot be set");
            return;
        }
        holds.skipHarness();

        std::vector<double> painted, brackets, podiva, webrana;
        const QStringList groups = hall.changingGroups();
        const auto measuring = Clock::now();
        for (int round = 0; round < 3 || Clock::now() - measuring < lasting; ++round) {
            const Seen seen = rewriteAndWatch(hall, groups[round % groups.size()], 150s);
            painted.push_back(seen.group);
            if (seen.bracket >= 0)
                brackets.push_back(seen.bracket);
            podiva.push_back(seen.podiva);
            webrana.push_back(seen.webrana);
            hall.screenshot(QString("%1-round%2").arg(name).arg(round + 1));
            // As it goes, for a run that takes many minutes.
            qInfo(
                "%s, round %d, %s: painted %.1f s, bracket %.1f s, Podiva %.1f s, Webrana %.1f s, red windows %d",
                qPrintable(name), round + 1, qPrintable(groups[round % groups.size()]), seen.group,
                seen.bracket, seen.podiva, seen.webrana, hall.redWindows());
            holds.skipHarness();
        }
        const Spread tavlora = spread(painted);
        state.counters["Tavlora median s"] = tavlora.median;
        state.counters["Tavlora longest s"] = tavlora.longest;
        state.counters["bracket longest s"] = brackets.empty() ? -1 : *std::ranges::max_element(brackets);
        state.counters["Podiva shortest s"] = spread(podiva).shortest;
        state.counters["Podiva longest s"] = spread(podiva).longest;
        state.counters["Webrana shortest s"] = spread(webrana).shortest;
        state.counters["Webrana longest s"] = spread(webrana).longest;
        state.counters["rounds"] = double(podiva.size());
        state.counters["red windows"] = hall.redWindows();
        state.counters["longest hold ms"] = double(holds.longestMs());

        if (cut) {
            hall.forgetLamps();
            holds.reset();
            const auto before = hall.pictures();
            if (!share->tell({"cut"})) {
                state.SkipWithError("the share cannot be cut");
                return;
            }
            const auto cutAt = Clock::now();
            holds.skipHarness();
            const QString group = groups.first();
            hall.rewrite(group);
            bool kept = true;
            hall.pumpUntil(60s, [&] {
                const auto shown = hall.pictures();
                for (size_t window = 0; window < shown.size(); ++window)
                    kept = kept && window < before.size() && shown[window] == before[window];
                if (Clock::now() - cutAt > 45s && Clock::now() - cutAt < 46s)
                    hall.screenshot(name + "-cut");
                return false;
            });
            const auto firstRed = hall.takeFirstRed();
            state.counters["cut: red after s"] =
                firstRed ? std::chrono::duration<double>(*firstRed - cutAt).count() : -1.0;
            state.counters["cut: red windows"] = hall.redWindows();
            state.counters["cut: pictures kept"] = kept ? 1 : 0;
            if (!share->tell({"restore"})) {
                state.SkipWithError("the share cannot be restored");
                return;
            }
            holds.skipHarness();
            const auto restored = Clock::now();
            hall.pumpUntil(120s, [&] {
                const auto shown = hall.pictures();
                for (size_t window = 0; window < shown.size() && window < before.size(); ++window) {
                    if (hall.isGroupWindow(int(window)) && shown[window] != before[window])
                        return true;
                }
                return false;
            });
            state.counters["cut: painted after restore s"] = secondsSince(restored);
            state.counters["cut: longest hold ms"] = double(holds.longestMs());
            hall.screenshot(name + "-restored");
            qInfo(
                "%s, cut of 60 s: first red lamp %.1f s, %d red windows, pictures kept %s, painted %.1f s after "
                "the link came back",
                qPrintable(name), state.counters["cut: red after s"].value, hall.redWindows(),
                kept ? "yes" : "no", state.counters["cut: painted after restore s"].value);
        }
        if (hall.boxesShown() > 0)
            state.SkipWithError("a message box came up");
        share->tell({"delay", "0"});
    }
    state.SetLabel(delay >= 100 ? "no red lamp in six minutes; a change painted within 40 s"
                   : delay >= 25
                       ? "group painted within its period + 6 s, arranger within 8 s, groups filled within "
                         "20 s, Webrana within its period + 30 s"
                       : "no worse than before; a cut of 60 s: red within about 25 s, pictures kept");
}
/// Registered only where scripts/bench-smb has set up the share: elsewhere these rows do not exist.
[[maybe_unused]] const bool registered = [] {
    if (!SmbShare::fromEnvironment())
        return false;
    const auto add = [](const char* name, int delay, int startDelay, std::chrono::seconds lasting, bool cut) {
        benchmark::RegisterBenchmark(name, hallOnTheSmbShare, delay, startDelay, lasting, cut)
            ->Unit(benchmark::kSecond)
            ->Iterations(1);
    };
    add("hallOnTheSmbShare/oneWay5msAndACut", 5, 5, 0s, true);
    add("hallOnTheSmbShare/oneWay25ms", 25, 25, 0s, false);
    add("hallOnTheSmbShare/oneWay100msForSixMinutes", 100, 5, 360s, false);
    return true;
}();

} // namespace

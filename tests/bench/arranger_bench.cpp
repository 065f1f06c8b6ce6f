/*
 * Times how long the arranger takes to open the windows of a full hall from a finished
 * arrangement. One plan feeds both sides: the tournament played from it writes the exchange
 * tables, and rowsOf turns the same plan into rows, so that names, codes and sizes agree. Only
 * anzeige_neu runs on the clock; the windows are counted and closed while it is paused.
 */
#include "arranger/display_build.h"
#include "display/local_tables.h"
#include "office/tournament.h"
#include "support/gui.h"
#include "support/sandbox.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

using arranger::Item;

/// 48 groups of 6 to 16, eight disciplines of 16 to 64 and four final rounds, half-way through the day.
office::Plan aBigHall()
{
    office::Plan plan;
    // Sizes run through 6 to 16 and round again: group 1 has 7 players, group 10 has 16, group 11
    // has 6.
    for (int i = 1; i <= 48; ++i)
        plan.groups.push_back({.name = QString::number(i).rightJustified(2, '0'), .players = 6 + i % 11});
    // With i % 3 going 1, 2, 0, the entrants go 32, 64, 16 and round again.
    for (int i = 1; i <= 8; ++i) {
        plan.disciplines.push_back(
            {.code = QString("E%1").arg(i), .title = QString("Einzel %1").arg(i), .entrants = 16 << (i % 3)});
    }
    // These three and the round of 16 below match the four finals that rowsOf names; change them
    // together.
    plan.finalRounds = {
        {office::FinalRound::Top48}, {office::FinalRound::Top24A}, {office::FinalRound::Top24B}};
    plan.roundsOf16 = {{.ageClass = "JungenU15", .title = "Jungen U15"}};
    return plan;
}

/// Each row six groups below a bracket, the first four with a final round as well.
arranger::Arrangement rowsOf(const office::Plan& plan)
{
    arranger::Arrangement arrangement;
    const QList<Item> finals{{"Top48_männl__1-24", arranger::kind::top48},
                             {"Top24a_männl_1-24", arranger::kind::top24a},
                             {"Top24_weibl_1-16 ", arranger::kind::top24b},
                             {"Haupt16_JungenU15", arranger::kind::hauptTrost16, "1"}};
    for (int row = 0; row < arranger::rowCount; ++row) {
        const office::DisciplinePlan& discipline = plan.disciplines[row];
        arrangement.rows[row].entries
            << Item{discipline.title.leftJustified(17), discipline.entrants, discipline.code};
        if (row < finals.size())
            arrangement.rows[row].entries << finals[row];
        // Row 7 ends at index 7 * 6 + 5 = 47, the last of the 48 groups, so a smaller plan would
        // not do.
        for (int group = 0; group < 6; ++group)
            arrangement.rows[row].groups
                << Item{plan.groups[row * 6 + group].name, plan.groups[row * 6 + group].players};
    }
    return arrangement;
}

void buildTheDisplayOfABigHall(benchmark::State& state)
{
    const support::Sandbox sandbox;
    const exchange::PauseOverride noSleep;
    const support::Boxes boxes;
    const office::Plan plan = aBigHall();
    office::Tournament tournament(plan, 7);
    tournament.playTo(0.5);
    // SkipWithError does not return: the rest of the setup still runs, and only the timed loop is
    // left out.
    if (!tournament.write(sandbox.exchangeFolder()))
        state.SkipWithError("the exchange folder cannot be written");
    support::putTable(display::groupListCopy, tournament.table("ext_tt_Ausw.dbf"));

    display::Hall hall;
    hall.state.extern_path = hall.state.extern_path_2 = sandbox.exchangeFolder();
    const arranger::Arrangement arrangement = rowsOf(plan);
    const arranger::Monitors monitors{
        .width1 = 1600, .height1 = 915, .width2 = 1920, .height2 = 1080, .firstRow2 = 4};

    for (auto _ : state) {
        arranger::ScrollPlan scroll;
        arranger::anzeige_neu(hall, arrangement, monitors, scroll);
        state.PauseTiming();
        // A build that left windows out would look fast, so any count but 60 fails the benchmark.
        if (hall.displays.count() != 48 + 8 + 4)
            state.SkipWithError(qPrintable(QString("%1 windows opened").arg(hall.displays.count())));
        // Each round must start from an empty hall, or the count above would include the windows
        // of the round before.
        hall.displays.closeAll();
        support::settle();
        state.ResumeTiming();
    }
    state.SetLabel("must stay under 1 s");
}
BENCHMARK(buildTheDisplayOfABigHall)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

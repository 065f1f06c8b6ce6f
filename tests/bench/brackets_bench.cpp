/*
 * Times one refresh of twelve open bracket windows after the draw table has changed under them.
 * Two versions of the table, alike but for the end of their texts, are built beforehand and
 * written in turn, so that each refresh finds something new. Writing the file is off the clock;
 * reading it and repainting are on it.
 */
#include "brackets/ko_feld.h"
#include "brackets/ko_feld_refresh.h"
#include "exchange/draw_table.h"
#include "support/draws.h"
#include "support/sandbox.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

/// Twelve fields of 64, full of long names and results, all short of their quarter-finals.
dbase::Table twelveFieldsOf64(const QString& suffix)
{
    dbase::Table table = support::emptyDrawTable();
    for (int discipline = 1; discipline <= 12; ++discipline) {
        support::DrawBuilder draw = support::fullDraw(QString("E%1").arg(discipline, 2, 10, QChar(u'0')), 64);
        for (int m = 1; m <= 64; ++m) {
            // Cutting to 18 characters leaves room for the suffix within 20, and the suffix makes
            // every name differ between the two tables.
            draw[m].spi = draw[m].spi.left(18) + suffix;
            draw[m].gew = m % 4 == 0 ? QString() : draw[m].gew.left(18) + suffix;
        }
        draw.appendTo(table);
    }
    return table;
}

/// The office has changed every name: each window reads, fills and repaints all of its labels.
void refreshTwelveBracketsOf64(benchmark::State& state)
{
    const support::Sandbox sandbox;
    const QString file = sandbox.exchangeFile(exchange::drawTableFile);
    const std::array tables = {twelveFieldsOf64(" 1"), twelveFieldsOf64(" 2")};
    support::putTable(file, tables[0]);

    display::Hall hall;
    hall.state.extern_path_2 = sandbox.exchangeFolder();
    for (int discipline = 1; discipline <= 12; ++discipline) {
        const QString code = QString("E%1").arg(discipline, 2, 10, QChar(u'0'));
        brackets::KoFeld* window =
            brackets::KoFeld::open(hall, {code, "Herren " + code, 64, true}, brackets::BracketFont::Small);
        window->setObjectName("FORM__KO_" + QString::number(discipline));
        window->place({discipline * 40, discipline * 20});
        window->feld_anzeigen();
    }
    brackets::KoFeldRefresh refresh(hall);
    // The first refresh stays off the clock, so that the rounds measure changes to windows already
    // filled.
    refresh.ko_feld_refresh();
    QCoreApplication::processEvents();

    // Starting at 1, the first round writes tables[1], as tables[0] is already shown; the next
    // writes tables[0] again.
    for (int round = 1; auto _ : state) {
        state.PauseTiming();
        support::putTable(file, tables[round++ % 2]);
        state.ResumeTiming();
        refresh.ko_feld_refresh();
        // Repaints wait in the event queue; without this call they would fall outside the measured
        // time.
        QCoreApplication::processEvents();
    }
    state.SetLabel("must stay under 50 ms");
}
BENCHMARK(refreshTwelveBracketsOf64);

} // namespace

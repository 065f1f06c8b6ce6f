// sample_settings tavlora|podiva|webrana EXCHANGE: run in a program's working folder, it prepares the folder
// as if the operator had started the program once and chosen the sample tournament's exchange folder.

#include "arranger/saved_rows.h"
#include "arranger/source_lists.h"
#include "display/local_tables.h"
#include "exchange/group_table.h"
#include "exchange/selection_lists.h"
#include "start/create_tables.h"
#include "webpages/local_tables.h"
#include "winners/winners_tables.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

#include <cstdlib>

namespace {

// Answers the exit code, so that main() can report and return in one statement.
int fail(const QString& message)
{
    QTextStream(stderr) << "sample_settings: " << message << Qt::endl;
    return EXIT_FAILURE;
}

/// Rows 1 to 3 on the laptop hold five groups each beside a bracket; rows 4 to 6 on a monitor of
/// 1920 x 1080 hold the final rounds, two each.
arranger::Arrangement sampleRows(const QString& exchange)
{
    // A table that cannot be read or parsed counts as an empty list, so its part of the rows stays
    // blank and the program goes on.
    const auto groups = exchange::readTable(exchange + '/' + exchange::groupListFile)
                            .then(exchange::parseGroupList)
                            .valueOr({});
    auto disciplines = exchange::readTable(exchange + '/' + exchange::disciplineListFile)
                           .then(exchange::parseDisciplineList)
                           .valueOr({});
    // Filtering comes before the rows are filled, so a discipline that cannot be shown leaves no
    // row without a bracket while others remain.
    std::erase_if(disciplines, [](const exchange::DisciplineEntry& entry) {
        return !entry.active || entry.fieldSize == 0 || entry.fieldSize > arranger::largestBracket;
    });
    const QList<arranger::Offer> finals = arranger::finalRoundOffers(exchange);

    // The final rounds begin right after these rows, at index 3, which is the fourth row. The
    // setting "Reihe_4" in prepareTavlora() names the same row, so the two must change together.
    constexpr int groupRows = 3;
    constexpr int groupsARow = 5;
    constexpr int finalsARow = 2;
    arranger::Arrangement arrangement;
    for (int row = 0; row < groupRows; ++row) {
        // Twelve groups fill the rows with 5, 5 and 2; groups beyond the fifteenth are left out.
        for (int i = row * groupsARow; i < (row + 1) * groupsARow && i < int(groups.size()); ++i)
            arrangement.rows[row].groups << arranger::Item{groups[i].name, groups[i].size};
        if (row < int(disciplines.size())) {
            const exchange::DisciplineEntry& discipline = disciplines[row];
            arrangement.rows[row].entries
                << arranger::Item{discipline.title, discipline.fieldSize, discipline.code};
        }
    }
    // Five finals go to row indexes 3, 3, 4, 4 and 5. The loop ends at the last row, and finals
    // beyond it are dropped.
    for (int i = 0; i < finals.size() && groupRows + i / finalsARow < arranger::rowCount; ++i)
        arrangement.rows[groupRows + i / finalsARow].entries << finals[i].item;
    return arrangement;
}

Status prepareTavlora(const QString& exchange)
{
    // The local files are prepared before settings and rows are saved. Notes go to the error
    // stream and do not stop the run.
    for (const QString& note : start::prepareLocalFiles())
        QTextStream(stderr) << note << Qt::endl;
    if (Status saved = display::saveSettings({{"ext_pfad", exchange},
                                              {"ext_pfad_2", exchange},
                                              {"ext_pfad_3", exchange + "/CH-TURNIER"},
                                              {"monitor2", "1920x1080"},
                                              {"m2_reihe", "Reihe_4"}});
        !saved)
        return saved;
    return arranger::saveRows(sampleRows(exchange));
}

Status preparePodiva(const QString& exchange)
{
    for (const QString& note : winners::prepareLocalFiles())
        QTextStream(stderr) << note << Qt::endl;
    return winners::saveExchangeFolder(exchange);
}

/// The groups and the active disciplines of the tournament, spread over the twelve blocks in list order.
Status prepareWebrana(const QString& exchange)
{
    for (const QString& note : webpages::prepareLocalFiles())
        QTextStream(stderr) << note << Qt::endl;
    // Both paths are the same exchange folder. If saving them fails, the blocks are not touched.
    if (Status saved = webpages::savePaths({exchange, exchange}); !saved)
        return saved;

    const QString groupList = exchange + '/' + exchange::groupListFile;
    const QString disciplineList = exchange + '/' + exchange::disciplineListFile;
    const auto groups = exchange::readTable(groupList).then(exchange::parseGroupList).valueOr({});
    const auto disciplines =
        exchange::readTable(disciplineList).then(exchange::parseDisciplineList).valueOr({});
    webpages::GroupBlocks groupBlocks;
    for (size_t i = 0; i < groups.size(); ++i) {
        // Position in the list picks the block, so neighbours stay together: with twelve blocks,
        // 24 groups go two to a block, and 5 groups go to blocks 0, 2, 4, 7 and 9. Multiplying
        // before dividing is essential, as i / groups.size() alone is 0. A group that cannot be
        // shown still counts as a position, which may leave its block shorter.
        if (groups[i].canBeShown())
            groupBlocks[i * webpages::blocksOfAKind / groups.size()].push_back(
                {exchange::groupTableName(groups[i].name), groups[i].size});
    }
    webpages::KnockoutBlocks knockoutBlocks;
    // Counts only active disciplines, so inactive ones leave no gap. Unlike the groups, these are
    // dealt in turn: with twelve blocks the thirteenth goes back to block 0.
    int placed = 0;
    for (const exchange::DisciplineEntry& discipline : disciplines) {
        if (discipline.active)
            knockoutBlocks[placed++ % webpages::blocksOfAKind].push_back(
                {discipline.title, discipline.code, discipline.fieldSize});
    }
    return webpages::saveBlocks(groupBlocks, knockoutBlocks);
}

} // namespace

int main(int argc, char* argv[])
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);
    if (arguments.size() != 2)
        return fail("usage: sample_settings tavlora|podiva|webrana EXCHANGE");
    const QString& program = arguments[0];
    // The folder is stored in the settings, so a relative path is resolved now, against the
    // current folder, and keeps its meaning when a program starts elsewhere.
    const QString exchange = QDir(arguments[1]).absolutePath();

    // The choice below treats every other name as tavlora, so unknown names have to be turned away
    // first, before any file is written.
    if (program != "tavlora" && program != "podiva" && program != "webrana")
        return fail("no such program: " + program);
    const Status prepared = program == "podiva"    ? preparePodiva(exchange)
                            : program == "webrana" ? prepareWebrana(exchange)
                                                   : prepareTavlora(exchange);
    return prepared ? EXIT_SUCCESS : fail(prepared.failure().message());
}

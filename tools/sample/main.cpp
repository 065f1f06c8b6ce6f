// sample_settings tavlora|podiva|webrana EXCHANGE: run in a program's working folder, it prepares the folder
// as if the operator had started the program once and chosen the sample tournament's exchange folder.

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

int fail(const QString& message)
{
    QTextStream(stderr) << "sample_settings: " << message << Qt::endl;
    return EXIT_FAILURE;
}

Status prepareTavlora(const QString& exchange)
{
    for (const QString& note : start::prepareLocalFiles())
        QTextStream(stderr) << note << Qt::endl;
    return display::saveSettings(
        {{"ext_pfad", exchange}, {"ext_pfad_2", exchange}, {"ext_pfad_3", exchange + "/CH-TURNIER"}});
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
    if (Status saved = webpages::savePaths({exchange, exchange}); !saved)
        return saved;

    const QString groupList = exchange + '/' + exchange::groupListFile;
    const QString disciplineList = exchange + '/' + exchange::disciplineListFile;
    const auto groups = exchange::readTable(groupList).then(exchange::parseGroupList).valueOr({});
    const auto disciplines =
        exchange::readTable(disciplineList).then(exchange::parseDisciplineList).valueOr({});
    webpages::GroupBlocks groupBlocks;
    for (size_t i = 0; i < groups.size(); ++i) {
        if (groups[i].canBeShown())
            groupBlocks[i * webpages::blocksOfAKind / groups.size()].push_back(
                {exchange::groupTableName(groups[i].name), groups[i].size});
    }
    webpages::KnockoutBlocks knockoutBlocks;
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
    const QString exchange = QDir(arguments[1]).absolutePath();

    if (program != "tavlora" && program != "podiva" && program != "webrana")
        return fail("no such program: " + program);
    const Status prepared = program == "podiva"    ? preparePodiva(exchange)
                            : program == "webrana" ? prepareWebrana(exchange)
                                                   : prepareTavlora(exchange);
    return prepared ? EXIT_SUCCESS : fail(prepared.failure().message());
}

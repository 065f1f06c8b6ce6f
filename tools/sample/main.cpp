// sample_settings tavlora|podiva EXCHANGE: run in a program's working folder, it prepares the folder as if
// the operator had started the program once and chosen the sample tournament's exchange folder.

#include "display/local_tables.h"
#include "start/create_tables.h"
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

} // namespace

int main(int argc, char* argv[])
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);
    if (arguments.size() != 2)
        return fail("usage: sample_settings tavlora|podiva EXCHANGE");
    const QString program = arguments[0];
    const QString exchange = QDir(arguments[1]).absolutePath();

    if (program != "tavlora" && program != "podiva")
        return fail("no such program: " + program);
    const Status prepared = program == "podiva" ? preparePodiva(exchange) : prepareTavlora(exchange);
    return prepared ? EXIT_SUCCESS : fail(prepared.failure().message());
}

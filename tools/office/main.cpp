// office FOLDER [--stage 0..100] [--seed N] [--next EVENT]... [--play] [--full-hall]: writes the sample
// tournament, or the fullest hall, into a folder.

#include "office/tournament.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

using namespace std::chrono_literals;

constexpr auto pauseBetweenResults = 2s;
constexpr int lastStage = 100;

// Answers the exit code, so that main() can report and leave in one statement.
int fail(const QString& message)
{
    QTextStream(stderr) << "office: " << message << Qt::endl;
    return EXIT_FAILURE;
}

// Waits before each result, so that the state written last stands in the folder for the length of
// the pause. The first table that cannot be written ends the play.
Status playOn(office::Tournament& tournament, const QString& folder)
{
    while (!tournament.isOver()) {
        std::this_thread::sleep_for(pauseBetweenResults);
        if (Status written = tournament.write(folder, tournament.playNext()); !written)
            return written;
    }
    return Success();
}

} // namespace

int main(int argc, char* argv[])
{
    const QCoreApplication application(argc, argv);
    // The default comes from sampleStage: 0.6 of 100 gives "60".
    const QCommandLineOption stageOption("stage",
                                         "How far the day has come: 0 is the draw, 100 the last final.",
                                         "0..100", QString::number(qRound(office::sampleStage * lastStage)));
    const QCommandLineOption seedOption("seed", "Decides who takes part and who wins.", "N", "1");
    const QCommandLineOption nextOption(
        "next",
        "Then enter one more result of this event (a group, a discipline's code, ...), and rewrite only the "
        "tables that change, as the office does between two results. May be given more than once.",
        "EVENT");
    const QCommandLineOption playOption("play",
                                        "Go on entering a result every few seconds until all is played.");
    const QCommandLineOption fullHallOption(
        "full-hall", "Write the fullest hall instead: 48 groups, 8 disciplines of 64 and four final rounds.");

    QCommandLineParser parser;
    parser.setApplicationDescription("Stands in for the tournament office and writes its exchange tables.");
    parser.addHelpOption();
    parser.addOptions({stageOption, seedOption, nextOption, playOption, fullHallOption});
    parser.addPositionalArgument("FOLDER", "The exchange folder. Tables of the same names are overwritten.");
    // Ends the program by itself after --help or on an unknown option.
    parser.process(application);

    // value(0) is empty when no folder is given. The test for an empty name also catches an
    // argument that is there but blank.
    const QString folder = parser.positionalArguments().value(0);
    if (parser.positionalArguments().size() != 1 || folder.isEmpty())
        return fail("name one folder (see --help)");
    bool isNumber = false;
    const int stage = parser.value(stageOption).toInt(&isNumber);
    // Text that is no number converts to 0, which would pass as a stage, so isNumber has to be
    // tested too.
    if (!isNumber || stage < 0 || stage > lastStage)
        return fail("--stage takes a number from 0 to 100");
    // The conversion sets isNumber afresh, so the flag can serve twice.
    const quint64 seed = parser.value(seedOption).toULongLong(&isNumber);
    if (!isNumber)
        return fail("--seed takes a whole number");

    office::Tournament tournament(
        parser.isSet(fullHallOption) ? office::fullHallPlan() : office::samplePlan(), seed);
    // Without the cast this would be a division of whole numbers, and each stage below 100 would
    // become 0.
    tournament.playTo(double(stage) / lastStage);
    Status written = Success();
    if (parser.isSet(nextOption)) {
        // The folder holds the stage already; only what the further results change is written.
        QStringList changed;
        // The results are entered in the order given, and an event named twice gets two. If one
        // has no result left, the program ends before anything is written, as the writing comes
        // after the loop.
        for (const QString& event : parser.values(nextOption)) {
            const QStringList files = tournament.playNext(event);
            if (files.isEmpty())
                return fail("no further result for " + event);
            changed << files;
        }
        // Two results may change the same table, which needs writing just once, with both in it.
        changed.removeDuplicates();
        written = tournament.write(folder, changed);
    } else {
        written = tournament.write(folder);
    }
    // Playing on follows either way of writing, but not a failed one, whose message would be lost.
    if (written && parser.isSet(playOption))
        written = playOn(tournament, folder);
    return written ? EXIT_SUCCESS : fail(written.failure().message());
}

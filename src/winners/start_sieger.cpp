#include "desktop/application.h"
#include "exchange/answering.h"
#include "winners/form_siegerliste.h"
#include "winners/winners_tables.h"

int main(int argc, char* argv[])
{
    // A share that does not answer must not hold the program.
    const exchange::AnswerBound answerBound;
    desktop::Application application(argc, argv, "Podiva", ":/graphics/urkunden_daten.ico");
    if (!application.prepareWorkingFolder(winners::prepareLocalFiles))
        return EXIT_FAILURE;

    winners::Form_Siegerliste mainWindow;
    return application.Start_Now(mainWindow);
}

#include "desktop/application.h"
#include "exchange/answering.h"
#include "start/create_tables.h"
#include "start/haupt_form.h"

int main(int argc, char* argv[])
{
    // A share that does not answer must not hold the program.
    const exchange::AnswerBound answerBound;
    desktop::Application application(argc, argv, "Tavlora", ":/graphics/ext_anzeige2.ico");
    if (!application.prepareWorkingFolder(start::prepareLocalFiles))
        return EXIT_FAILURE;

    start::Haupt_Form mainWindow;
    return application.Start_Now(mainWindow);
}

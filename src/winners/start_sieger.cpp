#include "desktop/application.h"
#include "winners/form_siegerliste.h"
#include "winners/winners_tables.h"

int main(int argc, char* argv[])
{
    desktop::Application application(argc, argv, "Podiva", ":/graphics/urkunden_daten.ico");
    if (!application.prepareWorkingFolder(winners::prepareLocalFiles))
        return EXIT_FAILURE;

    winners::Form_Siegerliste mainWindow;
    return application.Start_Now(mainWindow);
}

#include "desktop/application.h"
#include "exchange/share_reading.h"
#include "winners/form_siegerliste.h"
#include "winners/winners_tables.h"

int main(int argc, char* argv[])
{
    // The exchange folder is read off the one thread: a slow share must not hold the window.
    const exchange::ShareReading shareReading;
    desktop::Application application(argc, argv, "Podiva", ":/graphics/urkunden_daten.ico");
    if (!application.prepareWorkingFolder(winners::prepareLocalFiles))
        return EXIT_FAILURE;

    winners::Form_Siegerliste mainWindow;
    return application.Start_Now(mainWindow);
}

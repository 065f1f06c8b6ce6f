#include "desktop/application.h"
#include "exchange/share_reading.h"
#include "start/create_tables.h"
#include "start/haupt_form.h"

int main(int argc, char* argv[])
{
    desktop::Application application(argc, argv, "Tavlora", ":/graphics/ext_anzeige2.ico");
    if (!application.prepareWorkingFolder(start::prepareLocalFiles))
        return EXIT_FAILURE;

    // The one thread never waits for a share: pollers read the exchange folders.
    const exchange::ShareReading shareReading;
    start::Haupt_Form mainWindow;
    return application.Start_Now(mainWindow);
}

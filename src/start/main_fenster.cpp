#include "desktop/application.h"
#include "exchange/share_reading.h"
#include "start/create_tables.h"
#include "start/exchange_folders_aside.h"
#include "start/haupt_form.h"

int main(int argc, char* argv[])
{
    desktop::Application application(argc, argv, "Tavlora", ":/graphics/ext_anzeige2.ico");
    if (!application.prepareWorkingFolder(start::prepareLocalFiles))
        return EXIT_FAILURE;

    // The one thread never waits for a share: pollers read the exchange folders.
    const exchange::ShareReading shareReading;
    start::Haupt_Form mainWindow;
    // Someone may have mapped the office's laptop to C:\Quendrix: a share there that hangs must not
    // keep the control window away.
    start::createExchangeFoldersAside(&mainWindow);
    return application.Start_Now(mainWindow);
}

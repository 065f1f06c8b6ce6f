#include "desktop/application.h"
#include "exchange/share_reading.h"
#include "webpages/local_tables.h"
#include "webpages/main_html.h"

int main(int argc, char* argv[])
{
    desktop::Application application(argc, argv, "Webrana", ":/graphics/ext_anzeige2.ico");
    if (!application.prepareWorkingFolder(webpages::prepareLocalFiles))
        return EXIT_FAILURE;

    // The one thread never waits for a share: pollers read the exchange folders.
    const exchange::ShareReading shareReading;
    webpages::Haupt_Form mainWindow;
    return application.Start_Now(mainWindow);
}

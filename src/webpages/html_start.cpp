#include "desktop/application.h"
#include "webpages/local_tables.h"
#include "webpages/main_html.h"

int main(int argc, char* argv[])
{
    desktop::Application application(argc, argv, "Webrana", ":/graphics/ext_anzeige2.ico");
    if (!application.prepareWorkingFolder(webpages::prepareLocalFiles))
        return EXIT_FAILURE;

    webpages::Haupt_Form mainWindow;
    return application.Start_Now(mainWindow);
}

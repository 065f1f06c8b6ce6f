#include "desktop/application.h"
#include "start/create_tables.h"
#include "start/haupt_form.h"

int main(int argc, char* argv[])
{
    desktop::Application application(argc, argv, "Tavlora", ":/graphics/ext_anzeige2.ico");
    if (!application.prepareWorkingFolder(start::prepareLocalFiles))
        return EXIT_FAILURE;

    start::Haupt_Form mainWindow;
    return application.Start_Now(mainWindow);
}

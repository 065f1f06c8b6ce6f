// Webrana as the operator leaves it running, for the benchmarks that put its reading beside the
// hall's: started in its working folder, it writes its pages at once and then every minute, as
// after "Start" with the period set to one minute. It takes no click, for a benchmark has no screen
// to click on.

#include "desktop/application.h"
#include "exchange/share_reading.h"
#include "webpages/local_tables.h"
#include "webpages/main_html.h"

#include <QAbstractButton>
#include <QTimer>

int main(int argc, char* argv[])
{
    desktop::Application application(argc, argv, "Webrana", ":/graphics/ext_anzeige2.ico");
    if (!application.prepareWorkingFolder(webpages::prepareLocalFiles))
        return EXIT_FAILURE;

    const exchange::ShareReading shareReading;
    webpages::Haupt_Form mainWindow;
    mainWindow.setSpinValue(1);
    QTimer::singleShot(0, &mainWindow, [&mainWindow] {
        if (auto* start = mainWindow.findChild<QAbstractButton*>("Check1"))
            start->click();
    });
    return application.Start_Now(mainWindow);
}

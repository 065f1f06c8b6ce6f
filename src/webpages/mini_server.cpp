/*
 * Shows one information window with a picture and explanation of the web server's settings, and
 * brings it to the front if it is already open.
 */
#include "webpages/mini_server.h"

#include "desktop/controls.h"
#include "desktop/placement.h"

#include <QBoxLayout>
#include <QWidget>

namespace webpages {

void showMiniServerInfo(QWidget* mainWindow)
{
    // The object name is the sole record of an open window. That works because WA_DeleteOnClose
    // removes a closed one from the children.
    if (auto* open = mainWindow->findChild<QWidget*>("Form1")) {
        open->raise();
        return;
    }
    auto* window = new QWidget(mainWindow, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                               | Qt::WindowCloseButtonHint);
    window->setObjectName("Form1");
    window->setWindowTitle("INFO:  zum Mini-Web-Server.");
    window->setAttribute(Qt::WA_DeleteOnClose);

    QLabel* picture = desktop::makeLabel(window, {"Image1", ""});
    picture->setPixmap(QPixmap(":/graphics/server_info.gif"));
    QLabel* text = desktop::makeLabel(
        window,
        {"Label1", "Das Bild zeigt die Einstellungen des Mini-Web-Servers (Programm MiniWebserver.exe), "
                   "der den Ordner TT_HANDY_ERGEBNISSE an die Handys ausliefert.\n\n"
                   "Ist der Port im Bild nicht \"80\", so muß er in der Adresse hinter der Adresse des "
                   "Rechners und einem Doppelpunkt angegeben werden, z.B.  http://192.168.0.10:8080"});
    text->setWordWrap(true);

    auto* column = new QVBoxLayout(window);
    column->addWidget(picture, 0, Qt::AlignHCenter);
    column->addWidget(text);
    // A picture 500 wide gives 524, one 300 wide gives the minimum of 420. The width is fixed
    // before adjustSize so the wrapped text gets its height, and centring needs that final size.
    window->setFixedWidth(std::max(picture->sizeHint().width() + 24, 420));
    window->adjustSize();
    window->move(desktop::centredPosition(window->size()));
    window->show();
}

} // namespace webpages

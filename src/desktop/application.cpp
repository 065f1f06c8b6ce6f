/*
 * Sets up the Qt application, checks the working folder and ties the event loop to the main
 * window. The constructor chooses the platform and the language, prepareWorkingFolder() may then
 * refuse to go on, and Start_Now() runs the loop. A close event seen by the filter and a session
 * shutdown both end in App_Quit().
 */
#include "desktop/application.h"

#include "desktop/message_box.h"
#include "exchange/local_table.h"

#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>
#include <QWidget>

namespace desktop {
namespace {

/// Wayland does not let a program place its windows. The choice must be made before QApplication
/// is constructed, which is why this passes `argc` through.
int& preferringX11(int& argc)
{
#ifdef Q_OS_LINUX
    // A platform that is already set in the environment wins, and without DISPLAY there is no X
    // server to connect to.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
#endif
    return argc;
}

} // namespace

Application::Application(int& argc, char** argv, const QString& name, const QString& icon)
    : QApplication(preferringX11(argc), argv)
{
    setApplicationName(name);
    setWindowIcon(QIcon(icon));
    // Closing the last window must not end the loop by itself; eventFilter() does that when the
    // main window closes.
    setQuitOnLastWindowClosed(false);
    speakGerman();
#ifndef QT_NO_SESSIONMANAGER
    connect(this, &QGuiApplication::commitDataRequest, this, &Application::App_Quit);
#endif
}

bool Application::prepareWorkingFolder(const std::function<QStringList()>& prepare)
{
    // The check comes first, so prepare is not run in a folder that cannot be written.
    if (const Status writable = exchange::checkWorkingFolder(); !writable) {
        showFailure(writable.failure());
        return false;
    }
    showNotes(prepare());
    return true;
}

int Application::Start_Now(QWidget& mainWindow)
{
    mainWindow.installEventFilter(this);
    mainWindow.show();
    return exec();
}

bool Application::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Close)
        App_Quit();
    return QApplication::eventFilter(watched, event);
}

void Application::App_Quit()
{
    // Unlike quit(), this also ends the loops of boxes and dialogs that are still open.
    exit(EXIT_SUCCESS);
}

void showNotes(const QStringList& notes)
{
    if (!notes.isEmpty()) {
        showMessage({.icon = QMessageBox::Warning,
                     .title = QCoreApplication::applicationName(),
                     .text = notes.join('\n')});
    }
}

void speakGerman()
{
    const QLocale german(QLocale::German, QLocale::Germany);
    QLocale::setDefault(german);

    auto* translator = new QTranslator(QCoreApplication::instance());
    for (const QString& folder : {QCoreApplication::applicationDirPath() + "/translations",
                                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)}) {
        // The program's own folder is tried before Qt's, and the first match ends the search. When
        // neither has a file, Qt's built-in texts stay untranslated.
        if (translator->load(german, "qtbase", "_", folder)) {
            QCoreApplication::installTranslator(translator);
            return;
        }
    }
}

} // namespace desktop

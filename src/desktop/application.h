#pragma once

#include "desktop/busy_pointer.h"

#include <QApplication>

namespace desktop {

/// Start and end of each of the three programs: German throughout, with the busy pointer while a
/// click waits for the share, and alive as long as its main window, whatever other windows come and
/// go.
class Application : public QApplication {
    Q_OBJECT

public:
    Application(int& argc, char** argv, const QString& name, const QString& icon);

    /// Runs `prepare`, which sees to the local tables, and shows the notes that it returns. False,
    /// after a message, when the working folder cannot be written and the program must end.
    bool prepareWorkingFolder(const std::function<QStringList()>& prepare);

    /// Shows the main window and handles events until it closes or the system shuts down.
    int Start_Now(QWidget& mainWindow);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void App_Quit();

    BusyPointer m_busyPointer;
};

/// What the preparation of the local files found, in one box; none when there is nothing to say.
void showNotes(const QStringList& notes);

/// German for dates, numbers and the texts that are built into Qt's dialogs.
void speakGerman();

} // namespace desktop

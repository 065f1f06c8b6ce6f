/*
 * Hands work to programs outside this one: a console window or terminal, and whatever the desktop
 * associates with a file. Neither is waited for, so success means only that the start or the
 * request went through.
 */
#include "desktop/shell.h"

#include "desktop/message_box.h"
#include "exchange/paths.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

namespace desktop {
namespace {

bool startCommandPrompt()
{
#ifdef Q_OS_WIN
    QProcess prompt;
    prompt.setProgram("cmd.exe");
    // Qt would give the prompt our streams and no window.
    prompt.setCreateProcessArgumentsModifier([](QProcess::CreateProcessArguments* arguments) {
        // The prompt needs a console of its own to be visible, so the flag that suppresses one is
        // cleared as the other is set.
        arguments->flags = (arguments->flags & ~CREATE_NO_WINDOW) | CREATE_NEW_CONSOLE;
        // Without this flag Windows ignores the handles Qt filled in, and the prompt reads and
        // writes in its new console.
        arguments->startupInfo->dwFlags &= ~STARTF_USESTDHANDLES;
    });
    return prompt.startDetached();
#else
    // The first name found on the PATH decides: if that terminal fails to start, the later ones
    // are not tried.
    for (const char* name : {"x-terminal-emulator", "gnome-terminal", "konsole", "xterm"}) {
        if (const QString terminal = QStandardPaths::findExecutable(name); !terminal.isEmpty())
            return QProcess::startDetached(terminal, {});
    }
    return false;
#endif
}

} // namespace

void offerCommandPrompt()
{
    const QString title = "Liste der angeschlossenen Rechner:";
    // Blocks until the box closes, so the operator has read the command before the prompt appears.
    showMessage({QMessageBox::Information, title,
                 "Das Windows 'CMD.EXE' wird ausgeführt !\n\n"
                 "zum Auflisten der Netzwerk-Rechner   'net view'   eingeben !!"});
    if (!startCommandPrompt())
        showMessage({QMessageBox::Critical, title, "Die Eingabeaufforderung konnte nicht gestartet werden."});
}

bool openFile(const QString& path)
{
    // The path is made absolute first, since a relative one would give a URL without a full
    // location.
    return QDesktopServices::openUrl(
        QUrl::fromLocalFile(QFileInfo(exchange::nativePath(path)).absoluteFilePath()));
}

} // namespace desktop

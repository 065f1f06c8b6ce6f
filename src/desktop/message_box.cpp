/*
 * Runs modal boxes through one helper, which blocks in its own event loop until the box closes and
 * returns the result of `exec`. Messages, failures and questions differ only in the fields and
 * buttons they pass in.
 */
#include "desktop/message_box.h"

#include "desktop/controls.h"

namespace desktop {
namespace {

int runBox(const Message& message, QMessageBox::StandardButtons buttons)
{
    // No parent: the window that asks may be deleted while the box is open.
    QMessageBox box(message.icon, message.title, message.text, buttons);
    // Otherwise Qt would guess the format, and text that looks like HTML would be rendered as
    // markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    if (message.timeout.count() > 0)
        makeTimer(&box, "Timer_Meldung", [&box] { box.accept(); })->start(message.timeout);
    return box.exec();
}

} // namespace

void showMessage(const Message& message)
{
    runBox(message, QMessageBox::Ok);
}

void showFailure(const Failure& failure)
{
    showMessage({.icon = QMessageBox::Critical, .title = "Datei Fehler", .text = failure.message()});
}

bool askYesNo(const QString& title, const QString& text, QMessageBox::Icon icon)
{
    // The timeout stays at zero here, so no timer ends a question.
    return runBox({icon, title, text}, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

} // namespace desktop

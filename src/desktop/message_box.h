#pragma once

// All of these wait until the box is gone. Timers fire meanwhile and windows may close, so a box is
// the last thing a handler does, or the handler checks afterwards what is still there.

#include "dbase/result.h"

#include <QMessageBox>

#include <chrono>

namespace desktop {

struct Message {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    /// The box closes itself after this time; without one it waits for "OK".
    std::chrono::milliseconds timeout{0};
};

void showMessage(const Message& message);

/// Tells the operator that a file could not be read or saved.
void showFailure(const Failure& failure);

/// Anything but "Ja" is a no.
bool askYesNo(const QString& title, const QString& text, QMessageBox::Icon icon = QMessageBox::Question);

} // namespace desktop

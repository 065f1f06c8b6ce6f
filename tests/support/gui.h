#pragma once

// Working a window as the operator does. Controls and timers are found by their names.

#include "desktop/message_box.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <optional>

/// Runs a test class in the application that `makeApplication` makes from the arguments.
#define TEST_MAIN_IN(TestClass, makeApplication)                                                             \
    int main(int argc, char* argv[])                                                                         \
    {                                                                                                        \
        const support::OwnTemporaryFolder temporaryFolder;                                                   \
        const auto application = makeApplication(argc, argv);                                                \
        TestClass test;                                                                                      \
        return QTest::qExec(&test, argc, argv);                                                              \
    }

/// Runs a test class without a display, on a laptop screen of 1600 x 900 with a monitor of
/// 1920 x 1080 to its right.
#define GUI_TEST_MAIN(TestClass) TEST_MAIN_IN(TestClass, support::makeApplication)

namespace support {

/// Gives the test program a temporary folder of its own while it lives. Tests run side by side, and
/// what one program clears there at its start, another may have just put there.
class OwnTemporaryFolder {
public:
    OwnTemporaryFolder();
    ~OwnTemporaryFolder();
    Q_DISABLE_COPY_MOVE(OwnTemporaryFolder)

private:
    QTemporaryDir m_folder;
    std::optional<QByteArray> m_former;
};

std::unique_ptr<QApplication> makeApplication(int& argc, char** argv);

/// Ends the test program when there is no such child.
template <typename T = QWidget>
T& child(const QObject& parent, const QString& name)
{
    T* found = parent.findChild<T*>(name);
    if (!found)
        qFatal("%s has no %s", qPrintable(parent.objectName()), qPrintable(name));
    return *found;
}

void click(const QObject& window, const QString& control);
void clickRow(const QObject& window, const QString& list, int row, Qt::KeyboardModifiers modifiers = {});
void doubleClickRow(const QObject& window, const QString& list, int row);
void hiddenGesture(const QObject& window, const QString& control);
/// Chooses an entry of the pop-up menu that is open.
void chooseFromMenu(const QString& entry);

/// In milliseconds; 0 while the timer is stopped.
int period(const QObject& window, const QString& timer);
/// Lets a running timer run out now.
void fire(const QObject& window, const QString& timer);

/// Handles queued calls and deletes the windows that have been closed.
void settle();

/// The pointer that the program sets over all its windows: "busy", or "arrow" while it sets none; any
/// other shape by its number.
QString pointer();

/// Works the next dialog of this name once it is open. A dialog that `work` leaves open is closed.
void whenDialogOpens(const QString& name, std::function<void(QDialog&)> work);
/// Answers the next file dialog with this file; an empty path cancels it.
void whenAskedForFile(const QString& path);

/// While it lives, records every message box and closes it at once.
class Boxes : public QObject {
public:
    Boxes();

    /// The boxes since the last call.
    QList<desktop::Message> take() { return std::exchange(m_shown, {}); }
    /// The same as "title|text|timeout|icon", the icon being "none", "info", "warning", "stop" or
    /// "question".
    QStringList takeTexts();

    /// For the questions to come, in order; when they are used up, "Nein".
    QList<QMessageBox::StandardButton> answers;
    /// What else happens while a box is open.
    std::function<void()> meanwhile;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void answer(QMessageBox& box);

    QList<desktop::Message> m_shown;
};

} // namespace support

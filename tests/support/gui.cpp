/*
 * Finds controls, lists and timers by name through `child` and works them with clicks and events
 * sent straight to them. A dialog run with exec holds its caller in a loop of its own, so
 * whenDialogOpens and whenAskedForFile have to be called before the action that opens the dialog.
 * They leave a filter on the application, which waits for the dialog's Show event and queues the
 * work for the loop that runs then. Boxes does the same for message boxes, but for as long as it
 * lives. The filters hang on qApp, so the application must exist first.
 */
#include "support/gui.h"

#include "desktop/application.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCursor>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTimer>

namespace support {
namespace {

/// Waits for one dialog to be shown, works it, and goes.
class DialogWorker : public QObject {
public:
    DialogWorker(std::function<bool(QDialog&)> wanted, std::function<void(QDialog&)> work)
        : QObject(qApp),
          m_wanted(std::move(wanted)),
          m_work(std::move(work))
    {
        // A filter on the application sees the events of every object in the main thread, so the
        // dialog need not exist yet.
        qApp->installEventFilter(this);
    }

private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* shown = event->type() == QEvent::Show ? qobject_cast<QDialog*>(watched) : nullptr;
        if (!shown || !m_wanted(*shown))
            return false;
        // Removed at the first match, so that a second dialog of the same kind is left to the next
        // worker.
        qApp->removeEventFilter(this);
        // The Show event comes while the dialog is still being opened, so the work waits for the
        // next turn of the event loop. The dialog is the timer's context: if it dies first, the
        // work is dropped. The work is copied because this worker may be gone by then.
        QTimer::singleShot(0, shown, [dialog = QPointer(shown), work = m_work] {
            work(*dialog);
            // The work may have deleted the dialog, which sets the pointer to null. One left open
            // would keep an exec from returning.
            if (dialog && dialog->isVisible())
                dialog->close();
        });
        deleteLater();
        return false;
    }

    std::function<bool(QDialog&)> m_wanted;
    std::function<void(QDialog&)> m_work;
};

QPoint centreOfRow(QAbstractItemView& view, int row)
{
    const QModelIndex index = view.model()->index(row, 0);
    // Scrolled to first, as a row out of view has its rectangle outside the viewport, where a
    // click would miss it.
    view.scrollTo(index);
    return view.visualRect(index).center();
}

} // namespace

// An unset variable is kept apart from an empty one, so that the destructor can unset it again.
// The new folder is made before TMPDIR changes and so lies in the former one.
OwnTemporaryFolder::OwnTemporaryFolder()
    : m_former(qEnvironmentVariableIsSet("TMPDIR") ? std::optional(qgetenv("TMPDIR")) : std::nullopt)
{
    if (!m_folder.isValid())
        qFatal("no temporary folder");
    qputenv("TMPDIR", QFile::encodeName(m_folder.path()));
}

OwnTemporaryFolder::~OwnTemporaryFolder()
{
    if (m_former)
        qputenv("TMPDIR", *m_former);
    else
        qunsetenv("TMPDIR");
}

std::unique_ptr<QApplication> makeApplication(int& argc, char** argv)
{
    // Set before the application is made, because its constructor loads the platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" SCREENS_FILE);
    auto application = std::make_unique<desktop::Application>(argc, argv, "Test", QString());
    // Qt then draws the file dialog with its own widgets, among them the "fileNameEdit" that
    // whenAskedForFile fills in.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    return application;
}

void click(const QObject& window, const QString& control)
{
    QWidget& widget = child(window, control);
    if (auto* button = qobject_cast<QAbstractButton*>(&widget))
        button->click();
    else
        QTest::mouseClick(&widget, Qt::LeftButton);
}

void clickRow(const QObject& window, const QString& list, int row, Qt::KeyboardModifiers modifiers)
{
    auto& view = child<QAbstractItemView>(window, list);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, modifiers, centreOfRow(view, row));
}

void doubleClickRow(const QObject& window, const QString& list, int row)
{
    clickRow(window, list, row);
    auto& view = child<QAbstractItemView>(window, list);
    // The row's place is worked out anew, as the first click may have scrolled the list.
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, centreOfRow(view, row));
}

void hiddenGesture(const QObject& window, const QString& control)
{
    QTest::mouseClick(&child(window, control), Qt::RightButton, Qt::ControlModifier | Qt::AltModifier);
}

void chooseFromMenu(const QString& entry)
{
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        for (QAction* action : menu->actions()) {
            if (action->text() == entry)
                return QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        }
    }
    qFatal("no open menu offers %s", qPrintable(entry));
}

int period(const QObject& window, const QString& timer)
{
    const QTimer& found = child<QTimer>(window, timer);
    return found.isActive() ? found.interval() : 0;
}

void fire(const QObject& window, const QString& timer)
{
    QTimer& found = child<QTimer>(window, timer);
    if (!found.isActive())
        qFatal("%s is not running", qPrintable(timer));
    // A QTimer emits its timeout on an event with its own id, so sending one makes it run out
    // without any waiting. A single-shot timer stops by this, a repeating one goes on.
    QTimerEvent tick(found.timerId());
    QCoreApplication::sendEvent(&found, &tick);
}

void settle()
{
    QCoreApplication::processEvents();
    // processEvents leaves deferred deletions undone, so they are sent separately.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString pointer()
{
    const QCursor* shown = QGuiApplication::overrideCursor();
    if (!shown)
        return "arrow";
    return shown->shape() == Qt::BusyCursor ? "busy" : QString::number(shown->shape());
}

void whenDialogOpens(const QString& name, std::function<void(QDialog&)> work)
{
    // Nobody keeps the worker: it belongs to qApp and deletes itself after its dialog. If none
    // matches, it stays until the application ends.
    new DialogWorker([name](QDialog& dialog) { return dialog.objectName() == name; }, std::move(work));
}

void whenAskedForFile(const QString& path)
{
    new DialogWorker([](QDialog& dialog) { return qobject_cast<QFileDialog*>(&dialog) != nullptr; },
                     [path](QDialog& dialog) {
                         child<QLineEdit>(dialog, "fileNameEdit").setText(path);
                         dialog.accept();
                     });
}

Boxes::Boxes()
{
    qApp->installEventFilter(this);
}

QStringList Boxes::takeTexts()
{
    static const QMap<QMessageBox::Icon, QString> icons{{QMessageBox::NoIcon, "none"},
                                                        {QMessageBox::Information, "info"},
                                                        {QMessageBox::Warning, "warning"},
                                                        {QMessageBox::Critical, "stop"},
                                                        {QMessageBox::Question, "question"}};
    QStringList texts;
    for (const desktop::Message& message : take())
        texts << QString("%1|%2|%3|%4")
                     .arg(message.title, message.text, QString::number(message.timeout.count()),
                          icons.value(message.icon));
    return texts;
}

bool Boxes::eventFilter(QObject* watched, QEvent* event)
{
    if (auto* box = event->type() == QEvent::Show ? qobject_cast<QMessageBox*>(watched) : nullptr)
        QTimer::singleShot(0, box, [this, box] { answer(*box); });
    return false;
}

void Boxes::answer(QMessageBox& box)
{
    const auto* timer = box.findChild<QTimer*>();
    // Recorded before `meanwhile` runs and before the box closes, so both can already count on the
    // entry.
    m_shown << desktop::Message{box.icon(), box.windowTitle(), box.text(),
                                std::chrono::milliseconds(timer ? timer->interval() : 0)};
    if (meanwhile)
        meanwhile();

    // The order matters: a box with a timer runs out, one with OK is confirmed, and only the
    // others use up an answer. With `answers` holding just Yes, the first question gets Yes and
    // the second No.
    if (timer)
        fire(box, timer->objectName());
    else if (QAbstractButton* ok = box.button(QMessageBox::Ok))
        ok->click();
    else
        box.button(answers.isEmpty() ? QMessageBox::No : answers.takeFirst())->click();
}

} // namespace support

/*
 * Works a real X desktop through outside tools: xprop tells the stacking, xdotool moves the mouse
 * and a Python script describes the pointer. They all go through run, which keeps this program's
 * events going meanwhile and aborts on a timeout or a failing exit. The row helpers turn places in
 * a list into the screen coordinates that slowDrag takes.
 */
#include "support/desk.h"

#include "desktop/application.h"

#include <QAbstractItemView>
#include <QDeadlineTimer>
#include <QProcess>
#include <QRegularExpression>

namespace support {
namespace {

QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // The program answers its events while the tool works, as it would under a real hand.
    QDeadlineTimer deadline(std::chrono::seconds(30));
    while (process.state() != QProcess::NotRunning && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (process.state() != QProcess::NotRunning)
        qFatal("%s did not end", qPrintable(program));
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        qFatal("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

QString number(int value)
{
    return QString::number(value);
}

// The list must be a QAbstractItemView, which the cast does not check. visualRect counts from the
// viewport, so the viewport does the mapping; the list's own origin would be off by its frame.
QRect rowRect(const QWidget& list, int row)
{
    const auto& view = static_cast<const QAbstractItemView&>(list);
    const QRect rect = view.visualRect(view.model()->index(row, 0));
    return {view.viewport()->mapToGlobal(rect.topLeft()), rect.size()};
}

} // namespace

std::unique_ptr<QApplication> makeDeskApplication(int& argc, char** argv)
{
    auto application = std::make_unique<desktop::Application>(argc, argv, "Test", QString());
    // Qt then draws its dialogs as widgets of this program, which a test can find and work.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    return application;
}

QList<WId> stacking()
{
    QList<WId> windows;
    static const QRegularExpression id("0x[0-9a-f]+");
    const QString answer = run("xprop", {"-root", "-notype", "_NET_CLIENT_LIST_STACKING"});
    for (const QRegularExpressionMatch& match : id.globalMatch(answer))
        windows << WId(match.captured().toULongLong(nullptr, 16));
    return windows;
}

// Both places come from one answer of the window manager. A window missing from it has index -1,
// so `window` itself must be listed, or each listed one that is visible would count as above it.
QStringList shownAbove(const QWidget& window, const QList<QWidget*>& others)
{
    const QList<WId> order = stacking();
    const qsizetype place = order.indexOf(window.winId());
    QStringList above;
    for (const QWidget* other : others) {
        if (other->isVisible() && order.indexOf(other->winId()) > place)
            above << other->objectName();
    }
    return above;
}

void xdotool(const QStringList& commands)
{
    run("xdotool", commands);
}

QString screenPointer()
{
    return run("/usr/bin/python3", {SCREEN_POINTER_SCRIPT}).trimmed();
}

void slowDrag(QPoint from, const QList<QPoint>& creep, QPoint to)
{
    // The pauses are xdotool's own commands, so the whole drag is one call with the button held
    // throughout.
    const auto pause = [](double seconds) { return QStringList{"sleep", QString::number(seconds)}; };
    QStringList commands{"mousemove", "--sync", number(from.x()), number(from.y()), "mousedown", "1"};
    // The "--" ends the options, so that a negative step such as -3 is read as a number.
    for (const QPoint step : creep)
        commands << pause(0.15) << "mousemove_relative"
                 << "--" << number(step.x()) << number(step.y());
    // A drop is announced only to where the pointer has moved after the drag began.
    commands << pause(0.15) << "mousemove" << number(to.x()) << number(to.y() - 4);
    // The move before stopped 4 pixels higher, so this one is a real movement over the target.
    commands << pause(0.3) << "mousemove" << number(to.x()) << number(to.y());
    commands << pause(0.3) << "mouseup"
             << "1" << pause(0.2);
    xdotool(commands);
    // What the drop asked for, once the drag is over.
    QCoreApplication::processEvents();
}

QPoint onRow(const QWidget& list, int row)
{
    return rowRect(list, row).center();
}

// With the last row ending at 59 in a viewport 200 high, the free room runs from 60 to 199 and its
// middle is 129. An empty list offers the whole viewport. The rows must leave some room, or the
// point is not below them.
QPoint belowRows(const QWidget& list)
{
    const auto& view = static_cast<const QAbstractItemView&>(list);
    const int rows = view.model()->rowCount();
    const int top = rows > 0 ? view.visualRect(view.model()->index(rows - 1, 0)).bottom() + 1 : 0;
    const QRect free(0, top, view.viewport()->width(), view.viewport()->height() - top);
    return view.viewport()->mapToGlobal(free.center());
}

QPoint nearTopOfRow(const QWidget& list, int row)
{
    const QRect rect = rowRect(list, row);
    return {rect.center().x(), rect.top() + 2};
}

} // namespace support

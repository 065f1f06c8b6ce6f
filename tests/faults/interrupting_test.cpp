/*
 * Drives the real windows through moments at which something else breaks in. The first test closes
 * or rebuilds the display windows while a box or menu of one of them is open, then checks which
 * windows remain and that the exchange folder is unchanged. The second lets the exchange folder
 * hang, fires the running timers and clicks, and expects the program to end nonetheless. Both take
 * their sandbox and main window from a Tavlora object, even where another program's window is
 * under test.
 */
#include "arranger/display_build.h"
#include "brackets/ko_feld.h"
#include "exchange/draw_table.h"
#include "exchange/share_reading.h"
#include "standings/tabelle16.h"
#include "start/tavlora.h"
#include "support/faults.h"
#include "support/groups.h"
#include "support/slow_folder.h"
#include "support/tables.h"
#include "webpages/local_tables.h"
#include "webpages/main_html.h"
#include "winners/form_siegerliste.h"
#include "winners/winners_tables.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QMenu>
#include <QTimer>

using namespace support;
using namespace std::chrono_literals;

namespace {

enum class Open { GroupBox, BracketBox, GroupMenu };
enum class Program { Tavlora, Podiva, Webrana };
enum class Arrival { Clear, Build, End };

/// Opens a group window as the picker does.
standings::Form_Tabelle& openGroup(display::Hall& hall, const QString& group)
{
    auto* window = hall.displays.open<standings::Form_Tabelle>(hall, display::GroupSize::Size1);
    std::ignore = window->openGroup(group, standings::GroupVersion::Full);
    window->place({0, 0});
    return *window;
}

/// What the operator or the program's timers bring about.
void arrive(Tavlora& tavlora, Arrival arrival)
{
    switch (arrival) {
    case Arrival::Clear:
        return click(*tavlora.window, "Command1");
    case Arrival::Build: {
        // As the arranger builds: the old windows go, the rows' windows come.
        display::Hall& hall = tavlora.window->hall();
        // The window whose box or menu is open goes here too, while its own call may still be
        // running. The two groups below then bring one window each, hence the 2 expected in
        // `left`; a survivor would make it 3.
        hall.displays.closeAll();
        arranger::Arrangement arrangement;
        arrangement.rows[0].groups = {arranger::Item{"01", 2}, arranger::Item{"02", 2}};
        arranger::ScrollPlan plan;
        arranger::anzeige_neu(hall, arrangement, {.width1 = 1600, .height1 = 915}, plan);
        return;
    }
    case Arrival::End:
        return click(*tavlora.window, "Cmd_Beenden");
    }
}

// Fires the timers that are running at this moment, without waiting for their intervals. Only
// direct children count, so a window nested in this one keeps its own timers to itself, and
// unnamed timers are passed over because `fire` takes a name.
void fireRunningTimers(const QObject& window)
{
    for (const QTimer* timer : window.findChildren<QTimer*>(Qt::FindDirectChildrenOnly))
        if (timer->isActive() && !timer->objectName().isEmpty())
            fire(window, timer->objectName());
}

} // namespace

class InterruptingTest : public QObject {
    Q_OBJECT

private slots:
    void aWindowGoesWhileItsBoxOrMenuIsOpen_data()
    {
        QTest::addColumn<Open>("open");
        QTest::addColumn<Arrival>("arrival");
        QTest::addColumn<int>("left"); // display windows afterwards
        for (const auto& [open, name] : {std::pair(Open::GroupBox, "a group's timed box"),
                                         {Open::BracketBox, "a bracket's timed box"},
                                         {Open::GroupMenu, "a group's menu"}}) {
            QTest::addRow("Clear, %s", name) << open << Arrival::Clear << 0;
            QTest::addRow("a new build, %s", name) << open << Arrival::Build << 2;
            QTest::addRow("the end, %s", name) << open << Arrival::End << 0;
        }
    }

    void aWindowGoesWhileItsBoxOrMenuIsOpen()
    {
        QFETCH(Open, open);
        QFETCH(Arrival, arrival);
        Tavlora tavlora;
        display::Hall& hall = tavlora.window->hall();
        putTable(tavlora.sandbox.exchangeFile("Ext_01.dbf"), groupTable("AB 3:1"));
        putTable(tavlora.sandbox.exchangeFile("Ext_02.dbf"), groupTable("AB 1:3"));
        // Taken after both tables are written, so that the comparison at the end shows any file
        // the interrupted windows added or changed.
        const auto exchangeTables = contentsOf(tavlora.sandbox.exchangeFolder());

        bool arrived = false;
        tavlora.boxes.meanwhile = [&] {
            // The flag is set before `arrive` runs, so a further call of this hook, even one from
            // within `arrive`, does not bring the event about twice.
            if (!std::exchange(arrived, true))
                arrive(tavlora, arrival);
        };
        switch (open) {
        case Open::GroupBox: {
            // The operator switches to a group whose file is not there yet.
            putTable(display::groupListCopy, makeTable("Gruppe C4, Gr_Sys N2", {"01|2", "09|2"}));
            const standings::Form_Tabelle& window = openGroup(hall, "01");
            auto& box = child<QComboBox>(window, "Cb_Auswahl");
            box.showPopup();
            // Making 09 current in the list does not choose it yet; the Return key in the popup
            // does, as it would for the operator.
            box.view()->setCurrentIndex(box.model()->index(box.findText("09"), 0));
            QTest::keyClick(box.view(), Qt::Key_Return);
            break;
        }
        case Open::BracketBox: {
            // The draw table is missing: the bracket tells so in a box that closes by itself.
            brackets::KoFeld* window =
                brackets::KoFeld::open(hall, {"E_A", "Herren A", 16, true}, brackets::BracketFont::Small);
            window->setObjectName("FORM__KO_1");
            window->place({0, 0});
            // The event arrives from within this call and may close the window, so `window` must
            // not be used after it.
            window->feld_anzeigen();
            break;
        }
        case Open::GroupMenu: {
            const standings::Form_Tabelle& window = openGroup(hall, "01");
            click(window, "Cmd_Menu");
            // The menu opens no box, so the hook does not run, and the test brings the event about
            // itself. It first makes sure that the menu is really up, as otherwise it would show
            // nothing about an open menu.
            QVERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
            arrive(tavlora, arrival);
            arrived = true;
            break;
        }
        }
        settle();
        QVERIFY(arrived);
        QTEST(hall.displays.count(), "left");
        QCOMPARE(tavlora.window->isVisible(), arrival != Arrival::End);
        // A popup that outlived its window would go on taking the mouse and keyboard input.
        QCOMPARE(QApplication::activePopupWidget(), nullptr);

        // What remains keeps working, and no timer of a closed window fires into it.
        for (const auto& window : hall.displays.all<standings::Form_Tabelle>())
            fire(*window, "Timer1");
        QCoreApplication::processEvents();
        QCOMPARE(contentsOf(tavlora.sandbox.exchangeFolder()), exchangeTables);
    }

    void endsAtOnceWhileTheShareHangs_data()
    {
        QTest::addColumn<Program>("program");
        QTest::newRow("Tavlora") << Program::Tavlora;
        QTest::newRow("Podiva") << Program::Podiva;
        QTest::newRow("Webrana") << Program::Webrana;
    }

    void endsAtOnceWhileTheShareHangs()
    {
        QFETCH(Program, program);
        Tavlora tavlora;
        const QString folder = tavlora.sandbox.exchangeFolder();
        putTable(tavlora.sandbox.exchangeFile("Ext_01.dbf"), groupTable("AB 3:1"));
        // Stays null for Tavlora, whose main window comes with the `tavlora` object and is picked
        // below instead.
        std::unique_ptr<QWidget> other;
        if (program == Program::Podiva) {
            winners::prepareLocalFiles();
            // The folder is saved before the form is constructed, so that the form finds it from
            // the start.
            QVERIFY(winners::saveExchangeFolder(folder));
            other = std::make_unique<winners::Form_Siegerliste>();
        } else if (program == Program::Webrana) {
            webpages::prepareLocalFiles();
            QVERIFY(webpages::savePaths({folder, folder}));
            other = std::make_unique<webpages::Haupt_Form>();
        }
        QWidget& window = other ? *other : static_cast<QWidget&>(*tavlora.window);
        window.show();
        if (program == Program::Webrana)
            click(window, "Check1");
        if (program == Program::Tavlora)
            openGroup(tavlora.window->hall(), "01");

        SlowFolder slow(tavlora.sandbox.path("laptop"));
        VERIFY_SLOW_FOLDER(slow);
        const exchange::ShareReading reading;
        // The share hangs only from here on: the windows were opened and shown before, so what is
        // tested is a running program and not its start.
        slow.hang();
        // The ticks come back while the share still hangs, and so do the clicks.
        fireRunningTimers(window);
        for (const auto& display : tavlora.window->hall().displays.all())
            fireRunningTimers(*display);
        if (program == Program::Tavlora) {
            click(window, "Command1");
            // Checked without settling first: the displays must be gone as soon as the click
            // returns.
            QCOMPARE(tavlora.displays(), QStringList());
        }
        // A click that waited for the share would not come back, since the folder answers again
        // only at the end of the test.
        click(window, "Cmd_Beenden");
        settle();
        QVERIFY(!window.isVisible());
        // Nothing that the programs asked of the share has been answered.
        QCOMPARE(exchange::lookAt(tavlora.sandbox.exchangeFile("Ext_01.dbf")), exchange::Known::Pending);
        // Comes before the locals are destroyed, in reverse order: `reading` goes first, then the
        // slow folder, then the window and the sandbox.
        slow.answerAtOnce();
    }
};

GUI_TEST_MAIN(InterruptingTest)
#include "interrupting_test.moc"

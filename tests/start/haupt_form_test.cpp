/*
 * Exercises the control window from start to end: how it comes up even while a share hangs, what
 * its path buttons store, which warnings its pickers give, and how the display is cleared or
 * everything ended. The tests write tables into a sandbox, click the window's buttons and compare
 * the stored settings, the message boxes and the list of display windows. Boxes collect until they
 * are taken, so a test has to take them in the order in which its clicks brought them.
 */
#include "exchange/share_reading.h"
#include "start/exchange_folders_aside.h"
#include "support/draws.h"
#include "support/groups.h"
#include "support/slow_folder.h"
#include "support/tables.h"
#include "tavlora.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>

using namespace support;

namespace {

// The three paths of the first settings record in the order RLT, KO, CH, joined by "|"; with an
// empty KO path the text reads like "a||c".
QString storedPaths()
{
    return recordsOf(tableAt("Tab_Ext_Cfg.dbf"), {"ext_pfad", "ext_pfad_2", "ext_pfad_3"}).value(0);
}

void addGroupWindow(const Tavlora& tavlora)
{
    // The name in the list leads to the table file, 01 to Ext_01.dbf. Both are written before the
    // picker opens, so that the window comes up filled and without a message.
    putTable(tavlora.sandbox.exchangeFile("ext_tt_Ausw.dbf"), makeTable("Gruppe C4, Gr_Sys N2", {"01|4"}));
    putTable(tavlora.sandbox.exchangeFile("Ext_01.dbf"), groupTable("AB"));
    tavlora.pick("Cmd_Tabelle", [](QDialog& picker) { doubleClickRow(picker, "List2", 0); });
}

void choosePath(const Tavlora& tavlora, const QString& button, const QString& folder)
{
    // The button asks for a file, and the folder around it becomes the path, so there has to be a
    // file to choose. The answer is set up before the click that brings the question.
    putFile(folder + "/any.dbf", "");
    whenAskedForFile(folder + "/any.dbf");
    click(*tavlora.window, button);
}

} // namespace

class HauptFormTest : public QObject {
    Q_OBJECT

private slots:
    /// Someone has mapped the office's laptop to C:\Quendrix, and the share hangs: the control
    /// window comes at once all the same, and the folder gets its CH-TURNIER once it answers.
    void aHangingShareAtCQuendrixKeepsNoWindowAway()
    {
        const Sandbox sandbox;
        const Boxes boxes;
        // The sandbox keeps C:\Quendrix under home/Quendrix, so a slow folder there is a slow
        // share to the program. It has to hang before the clock starts.
        const QString mapped = sandbox.path("home/Quendrix");
        QVERIFY(QDir().mkpath(mapped));
        SlowFolder share(mapped);
        VERIFY_SLOW_FOLDER(share);
        share.hang();

        // As the program starts.
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(start::prepareLocalFiles(), QStringList());
        // Declared before the window and so destroyed after it, which keeps it in place for as
        // long as the window lives.
        const exchange::ShareReading shareReading;
        start::Haupt_Form window;
        // Making the folders touches the hanging share, so this call must return without waiting
        // for it. The time measured covers every step from the local files to the exposed window.
        start::createExchangeFoldersAside(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, 1000));
        const qint64 started = clock.elapsed();
        QVERIFY2(started < 1000, qPrintable(QString("the window came after %1 ms").arg(started)));

        share.answerAtOnce();
        // The folder is made some time after the share answers, so the check is repeated for a
        // while instead of being made once.
        QTRY_VERIFY(QFileInfo(mapped + "/CH-TURNIER").isDir());
    }

    /// What stands in the way of the exchange folders is told, once the control window is there.
    void aFolderThatCannotBeMadeIsTold()
    {
        const Sandbox sandbox;
        Boxes boxes;
        // A plain file with the folder's name blocks C:\Quendrix and with it CH-TURNIER inside;
        // both failures come in one box, a line for each.
        putFile(sandbox.path("home/Quendrix"), "in the way");
        start::Haupt_Form window;
        start::createExchangeFoldersAside(&window);
        window.show();
        QStringList shown;
        // The macro evaluates its expression repeatedly, and once more after it has held, while
        // takeTexts hands out a box once. Adding to shown keeps the text; a plain assignment would
        // replace it with an empty list.
        QTRY_VERIFY((shown += boxes.takeTexts(), !shown.isEmpty()));
        QCOMPARE(shown,
                 QStringList(
                     {QCoreApplication::applicationName()
                      + "|C:\\Quendrix: Der Ordner konnte nicht angelegt werden.\nC:\\Quendrix\\CH-TURNIER: "
                        "Der Ordner konnte nicht angelegt werden.|0|warning"}));
    }

    void opensInTheCornerWithTheStoredSettings()
    {
        Tavlora tavlora;
        QVERIFY(display::saveSettings({{"monitor2", "1920x1080"}, {"ch_turnier", 1}}));
        tavlora.restart();
        start::Haupt_Form& window = *tavlora.window;
        const display::SharedState& state = window.hall().state;

        // A distance under 20 is allowed, but it must be the same to the left and upwards: at x =
        // 1350 it is 10, and y has to be 680.
        const int apart = 1360 - window.x();
        QVERIFY(apart >= 0 && apart < 20);
        QCOMPARE(window.y(), 690 - apart);
        // The first pair is the main screen; the second comes from the stored text "1920x1080",
        // taken apart into width and height.
        QCOMPARE(QList({state.mBS_Breite, state.mBS_Hoehe, state.mBS_Breite2, state.mBS_Hoehe2}),
                 QList({1600, 915, 1920, 1080}));
        QCOMPARE(period(window, "Timer1") + period(window, "Timer_Refresh"), 0);

        // Gives the ticks of RLT, KO and CH as x or -, followed by the number of the mode: "x-x1"
        // means RLT and CH ticked in mode 1.
        const auto ticks = [&window] {
            QString shown;
            for (const char* name : {"Check_RLT", "Check_KO", "Check_CH"})
                shown += child<QCheckBox>(window, name).isChecked() ? 'x' : '-';
            return shown + QString::number(int(window.hall().state.ch_turnier_aktiv));
        };
        QCOMPARE(ticks(), "x-x1");
        // Each click builds on the one before. RLT keeps its tick; KO takes the tick from CH and
        // sets mode 0; CH takes it back with mode 1; a second click on CH leaves RLT alone in mode
        // 0.
        for (const auto& [box, expected] : {std::pair("Check_RLT", "x-x1"),
                                            {"Check_KO", "xx-0"},
                                            {"Check_CH", "x-x1"},
                                            {"Check_CH", "x--0"}}) {
            click(window, box);
            QCOMPARE(ticks(), expected);
        }
    }

    void aNewPathIsStoredAndEndsTheDisplay()
    {
        Tavlora tavlora;
        addGroupWindow(tavlora);
        const QString before = storedPaths();

        // An empty answer is a cancelled question. It must bring no box, or that box would come
        // first in the check below.
        whenAskedForFile("");
        click(*tavlora.window, "Cmd_Pfad_RLT");
        // CH-TURNIER is refused as a KO path, and the name with Ł and ź ends in a message that it
        // was not saved. Neither attempt may change the settings or close the window on display.
        choosePath(tavlora, "Cmd_Pfad_KO", tavlora.sandbox.exchangeFile("CH-TURNIER"));
        QVERIFY(tavlora.boxes.takeTexts().value(0).startsWith("Pfad-Fehler:|Falsches Verzeichnis gewählt !"));
        choosePath(tavlora, "Cmd_Pfad_KO", tavlora.sandbox.path("Łódź/Quendrix"));
        QVERIFY(tavlora.boxes.takeTexts().value(0).contains("nicht gespeichert"));
        QCOMPARE(storedPaths(), before);
        QCOMPARE(tavlora.displays().size(), 1);

        const QString other = tavlora.sandbox.path("quendrix2");
        putTable(other + "/ext_tt_Ausw.dbf", makeTable("Gruppe C4, Gr_Sys N2", {"neu|4"}));
        choosePath(tavlora, "Cmd_Pfad_RLT", other);
        // The CH path gets CH-TURNIER added to the chosen folder, whereas the RLT path is kept as
        // chosen.
        choosePath(tavlora, "Cmd_Pfad_CH", other);
        // Command2 deletes the KO path and Command3 tells the CH path. Theirs are the two boxes
        // expected below, so storing a good path brings none.
        click(*tavlora.window, "Command2");
        click(*tavlora.window, "Command3");
        QCOMPARE(storedPaths(), other + "||" + other + "\\CH-TURNIER");
        QCOMPARE(tavlora.displays().size(), 0);
        // The group list of the new folder has arrived in the local tt_Ausw_c.dbf, so the new path
        // is in use at once.
        QCOMPARE(recordsOf(tableAt("tt_Ausw_c.dbf")), QStringList{"neu|4"});
        QCOMPARE(tavlora.boxes.takeTexts(),
                 QStringList(
                     {"|Pfadeingabe zum KO-Laptop wurde gelöscht !|0|info",
                      "Pfad zu den externen Ergebnissen|Der eingegebene Pfad zu den externen CH-Ergebnissen "
                      "lautet:\n\n"
                          + other + "\\CH-TURNIER|0|info"}));
    }

    void aPickerNeedsItsFolder()
    {
        Tavlora tavlora;
        click(*tavlora.window, "Command5");
        QCOMPARE(
            tavlora.boxes.takeTexts(),
            QStringList{
                "Fehlerhafter Pfad|" + tavlora.sandbox.exchangeFolder()
                + "\\CH-TURNIER\n\nCH-Pfad existiert nicht oder LAN/WLAN Unterbruch.  Bitte Pfad "
                  "überprüfen !\n\n(SubDir: 'C:\\Quendrix\\CH-TURNIER' wird vom RLT / CH Prg. erstellt,und "
                  "wird dann über das Netzwerk ausgewählt. Ordner muß lesend freigeschaltet sein !)|0|stop"});
        QVERIFY(child(*tavlora.window, "Cmd_Clear_Path").isEnabled());

        click(*tavlora.window, "Command2");
        click(*tavlora.window, "Cmd_KO_Feld");
        // Command2 brings a box of its own first, so the picker's message about the missing path
        // is the second one, value(1).
        QVERIFY(tavlora.boxes.take().value(1).text.startsWith("Pfad Eingabe fehlt !\n\n(SubDir"));
        addGroupWindow(tavlora);
        // With a window on display the button for clearing paths is disabled.
        QVERIFY(!child(*tavlora.window, "Cmd_Clear_Path").isEnabled());
    }

    void warnsOfMissingListsAlwaysAndOfOldOnesOnce()
    {
        Tavlora tavlora;
        // Opens the group picker, does nothing in it and returns the texts of the boxes as one
        // string; an empty string means no warning.
        const auto warnings = [&tavlora] {
            tavlora.pick("Cmd_Tabelle", [](QDialog&) {});
            return tavlora.boxes.takeTexts().join('\n');
        };
        const QString missing =
            "Datei Fehler|LAN/WLAN Unterbruch, oder RLT/KO-Programm noch nicht gestartet !|5000|none";
        QCOMPARE(warnings(), missing);
        QCOMPARE(warnings(), missing);

        const QString disciplines = tavlora.sandbox.exchangeFile("_Ext_ko_Disz.dbf");
        const QString classes = tavlora.sandbox.exchangeFile("CH-TURNIER/Ext_ch_Ak_Ausw.dbf");
        putTable(disciplines, makeTable("Disz C3, Bemerkung C20, Feld N2, akt L1", {"E_A|Herren|16|T"}));
        putTable(classes, makeTable("Ak C9, Ak_Anz N3, akt_Runde N2", {"Hobby|9|1"}));
        // The CH list is older still, two days against one, yet the warning names the KO list
        // alone. With these lists in place the warning of missing data stays away, although there
        // is still no group list.
        backdate(disciplines, 1);
        backdate(classes, 2);
        QCOMPARE(
            warnings(),
            "Daten veraltet.|KO-Daten nicht von heute, sondern vom:  "
                + QDate::currentDate().addDays(-1).toString(u"dd.MM.yy")
                + "\n\nKO-Programm wurde vermutlich noch nicht gestartet\noder Pfadeingabe falsch !|5000|info");
        QCOMPARE(warnings(), "");
        // Old as they are, the lists have been copied to the local tables.
        QCOMPARE(recordsOf(tableAt("ko_disz_c.dbf")), QStringList{"E_A|Herren|16|T"});
        QCOMPARE(recordsOf(tableAt("ch_Ausw_c.dbf")), QStringList{"Hobby|9|1"});
    }

    void theGestureOnTheTitleSwitchesTheTableHints()
    {
        const Tavlora tavlora;
        // The window's colour tells the state: purple while the hints are hidden, red while they
        // are shown. The same gesture switches both ways.
        hiddenGesture(*tavlora.window, "Lbl_Ueberschr");
        QCOMPARE(tavlora.window->hall().state.ko_tisch_aus, display::TableHints::Hidden);
        QCOMPARE(tavlora.window->palette().color(QPalette::Window), QColor(223, 0, 223));
        hiddenGesture(*tavlora.window, "Lbl_Ueberschr");
        QCOMPARE(tavlora.window->hall().state.ko_tisch_aus, display::TableHints::Shown);
        QCOMPARE(tavlora.window->palette().color(QPalette::Window), QColor(255, 0, 0));
    }

    void aClearDuringTheKnockoutRefreshStaysAClear()
    {
        Tavlora tavlora;
        putTable(tavlora.sandbox.exchangeFile("_Ext_ko_Disz.dbf"),
                 makeTable("Disz C3, Bemerkung C20, Feld N2, akt L1", {"E_A|Herren A|32|T"}));
        putTable(tavlora.sandbox.exchangeFile("_Ext_Zeit.dbf"), DrawBuilder("E_A", 32).table());
        tavlora.pick("Cmd_KO_Feld", [](QDialog& picker) { doubleClickRow(picker, "List1", 0); });
        QCOMPARE(period(*tavlora.window, "Timer_Refresh"), 8000);

        // The bracket finds its draw table gone after the refresh has seen one, and says so; the
        // operator clears the display meanwhile.
        QFile::remove(tavlora.sandbox.exchangeFile("_Ext_Zeit.dbf"));
        // Two folders keep the two looks apart: the refresh goes by the path in the shared state
        // and finds a draw table there, while the bracket misses the one just removed.
        const QString other = tavlora.sandbox.path("other");
        putTable(other + "/_Ext_Zeit.dbf", DrawBuilder("E_A", 32).table());
        tavlora.window->hall().state.extern_path_2 = other;
        // Runs while the box is up, in the middle of the timer's handler. The clear takes the
        // bracket away there, and the handler must not set the period back to 8000 when it goes
        // on.
        tavlora.boxes.meanwhile = [&tavlora] { click(*tavlora.window, "Command1"); };
        fire(*tavlora.window, "Timer_Refresh");
        QCOMPARE(tavlora.boxes.take().size(), 1);
        QCOMPARE(tavlora.displays(), QStringList());
        QCOMPARE(period(*tavlora.window, "Timer_Refresh"), 0);
    }

    void clearClosesTheDisplayAndATablesMenuEndsEverything()
    {
        const Tavlora tavlora;
        addGroupWindow(tavlora);
        click(*tavlora.window, "Command1");
        QCOMPARE(tavlora.displays().size(), 0);

        addGroupWindow(tavlora);
        click(*tavlora.window->hall().displays.all().first(), "Cmd_Menu");
        // The four leading spaces are part of the entry's text and needed to find it. settle then
        // lets the closing run before the window is checked.
        chooseFromMenu("    Alles Beenden");
        settle();
        QCOMPARE(tavlora.displays().size(), 0);
        QVERIFY(!tavlora.window->isVisible());
    }
};

GUI_TEST_MAIN(HauptFormTest)
#include "haupt_form_test.moc"

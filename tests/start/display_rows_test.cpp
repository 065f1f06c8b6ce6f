/*
 * Drives the hall display from the main window: the arranger behind Cmd_Tab_Wahl builds rows of
 * windows, and the tests then fire the timers by hand instead of waiting for them. Timer1 of the
 * main window scrolls a tall row, Timer_Refresh has the brackets drawn anew, and a group window
 * polls its table with a Timer1 of its own. A handler for a dialog is registered before the click
 * that opens it, because the dialog is worked while that click is still running.
 */
#include "brackets/ko_feld.h"
#include "desktop/column_list.h"
#include "support/boards.h"
#include "support/draws.h"
#include "support/groups.h"
#include "support/tables.h"
#include "tavlora.h"

#include <QComboBox>

using namespace support;

namespace {

// Positions come in the order of the display list, not sorted by place on the screen, so an index
// means the same window before and after a tick.
QList<int> topsOf(const Tavlora& tavlora)
{
    QList<int> tops;
    for (const auto& window : tavlora.window->hall().displays.all())
        tops << window->position().y();
    return tops;
}

} // namespace

class DisplayRowsTest : public QObject {
    Q_OBJECT

private slots:
    void theArrangerBuildsTheHallsDisplay()
    {
        Tavlora tavlora;
        tavlora.putGroups(2);
        tavlora.buildOneRow();
        QCOMPARE(tavlora.displays(), QStringList({"FORM__RLT_1", "FORM__RLT_2"}));
        QCOMPARE(topsOf(tavlora).value(0), 0);
        QCOMPARE(period(*tavlora.window, "Timer1"), 5000);
        QCOMPARE(period(*tavlora.window, "Timer_Refresh"), 8000);
        QVERIFY(!tavlora.window->hall().state.ext_wahl_akt);

        // A short row stays where it stands.
        const QList<int> before = topsOf(tavlora);
        fire(*tavlora.window, "Timer1");
        QCOMPARE(topsOf(tavlora), before);

        // Behind the open arranger the display goes on: its windows poll, and a tall row scrolls.
        putTable(tavlora.sandbox.exchangeFile("Ext_01.dbf"), groupTable("BA 3:0"));
        const auto group = tavlora.window->hall().displays.all()[0];
        // The file already puts B ahead, but the window still shows what it read when it was
        // built; its own Timer1 must fire before Name B comes first.
        QVERIFY(textsOf(group->board(), {"Lbl_Name_1"}).startsWith("Name A"));
        whenDialogOpens("Form__Anzeiger", [&tavlora, group](QDialog&) {
            QCOMPARE(period(*group, "Timer1"), 8000);
            fire(*group, "Timer1");
            QCOMPARE(period(*tavlora.window, "Timer1"), 5000);
        });
        click(*tavlora.window, "Cmd_Tab_Wahl");
        QVERIFY(textsOf(group->board(), {"Lbl_Name_1"}).startsWith("Name B"));

        // Clearing has to stop the scroll timer as well, so that no further tick looks for windows
        // that are gone.
        click(*tavlora.window, "Command1");
        QCOMPARE(period(*tavlora.window, "Timer1"), 0);
        QVERIFY(tavlora.displays().isEmpty());
    }

    void aTallRowCirculatesAndKeepsItsSpacing()
    {
        Tavlora tavlora;
        tavlora.putGroups(3);
        tavlora.buildOneRow();
        const auto windows = tavlora.window->hall().displays.all();
        QCOMPARE(windows.size(), 3);
        const int height = windows[0]->height();
        // A window takes up its height plus a gap of 22, and the row must exceed the screen height
        // of 915, or it would stand still. With a height of 300 the row measures 3 * 322 = 966 and
        // starts at 0, 322 and 644.
        const int rowHeight = 3 * (height + 22);
        QVERIFY(rowHeight > 915);

        const QList<int> start = topsOf(tavlora);
        QCOMPARE(start, QList({0, height + 22, 2 * (height + 22)}));
        QList<int> jumps(3, 0);
        int fullTurns = 0;
        // The limit ends the loop if the jumps stop coming. A row of 966 needs about 49 ticks for
        // a turn, so three turns stay far below 1000.
        for (int tick = 0; fullTurns < 3; ++tick) {
            QVERIFY2(tick < 1000, "the row never came round");
            const QList<int> before = topsOf(tavlora);
            fire(*tavlora.window, "Timer1");
            const QList<int> after = topsOf(tavlora);
            for (int i = 0; i < 3; ++i) {
                const int moved = after[i] - before[i];
                // A tick moves a window down by 20 or, in place of that step, up by the whole row
                // height.
                QVERIFY2(moved == 20 || moved == -rowHeight, qPrintable(QString::number(moved)));
                jumps[i] += moved < 0;
            }
            // The windows never cover one another, on the screen or above it.
            QList<int> sorted = after;
            std::ranges::sort(sorted);
            for (int i = 0; i + 1 < 3; ++i)
                QVERIFY(sorted[i + 1] - sorted[i] >= height);
            // Once every window has come round as often as the others, they stand as they started.
            if (std::ranges::all_of(jumps, [&jumps](int n) { return n == jumps[0]; })
                && jumps[0] > fullTurns) {
                // A window's shift since the start is 20 * (ticks - jumps) - rowHeight * jumps, so
                // equal jumps mean equal shifts and the first spacing must be back. In between, a
                // window that has jumped stands above the others and the comparison would fail.
                fullTurns = jumps[0];
                for (int i = 1; i < 3; ++i)
                    QCOMPARE(after[i] - after[0], start[i] - start[0]);
            }
        }
    }

    void aRowSwitchedOffByHandStandsStill()
    {
        Tavlora tavlora;
        tavlora.putGroups(3);
        whenDialogOpens("Form__Anzeiger", [](QDialog& arranger) {
            click(arranger, "cmdAddall");
            // Three windows make the row tall enough to scroll, as in the test before, so standing
            // still comes from this menu entry alone.
            QTest::mouseClick(&child(arranger, "Lbl_R1"), Qt::RightButton);
            chooseFromMenu("autom. Scrollen Reihe 1 'AUS'");
            click(arranger, "Cmd_Anzeigen");
        });
        click(*tavlora.window, "Cmd_Tab_Wahl");
        const QList<int> before = topsOf(tavlora);
        fire(*tavlora.window, "Timer1");
        QCOMPARE(topsOf(tavlora), before);
    }

    /// However often the display is built, a bracket shows what the draw table says, as after a
    /// fresh start: a 64 field whose round of 16 has a winner gives way to its second round.
    void everyBuildDrawsTheBracketsAsTheDrawTableSays()
    {
        Tavlora tavlora;
        putTable(tavlora.sandbox.exchangeFile("_Ext_ko_Disz.dbf"),
                 makeTable("Disz C3, Bemerkung C20, Feld N2, akt L1", {"E_A|Herren A|64|T"}));
        support::DrawBuilder draw("E_A", 64);
        draw[1].spi = draw[4].gew = "Ada";
        putTable(tavlora.sandbox.exchangeFile("_Ext_Zeit.dbf"), draw.table());
        // 0 stands for no bracket or more than one, so a lost or doubled window fails the
        // comparison, and first() is not called on an empty list.
        const auto fieldShown = [&tavlora] {
            const auto brackets = tavlora.window->hall().displays.all<brackets::KoFeld>();
            return brackets.size() == 1 ? brackets.first()->ausschn() : 0;
        };

        // The second pass adds nothing: the arranger still holds the choice, and Cmd_Anzeigen
        // builds from it again. The first pass left the bracket at 32, so seeing 64 again shows
        // that the old state was not carried over.
        for (const bool first : {true, false}) {
            whenDialogOpens("Form__Anzeiger", [first](QDialog& arranger) {
                if (first)
                    click(arranger, "CmdAddall2");
                click(arranger, "Cmd_Anzeigen");
            });
            click(*tavlora.window, "Cmd_Tab_Wahl");
            QCOMPARE(tavlora.displays(), QStringList({"FORM__KO_1"}));
            QCOMPARE(fieldShown(), 64);
            fire(*tavlora.window, "Timer_Refresh");
            QCOMPARE(fieldShown(), 32);
            QCOMPARE(tavlora.displays(), QStringList({"FORM__KO_1"}));
        }
    }

    void theArrangerNeedsAFolderThatExists()
    {
        Tavlora tavlora;
        std::ignore =
            display::saveSettings({{"ext_pfad", "C:\\Nirgends"}, {"ext_pfad_2", ""}, {"ext_pfad_3", ""}});
        // The restart must follow the saving, so that the new window starts with the stored path.
        // No dialog handler is registered, as the message has to come in place of the arranger.
        tavlora.restart();
        click(*tavlora.window, "Cmd_Tab_Wahl");
        const QStringList boxes = tavlora.boxes.takeTexts();
        QCOMPARE(boxes.size(), 1);
        QVERIFY(boxes[0].startsWith(
            "Fehlerhafter Pfad|C:\\Nirgends\n\nPfad existiert nicht oder LAN/WLAN Unterbruch. Bitte Pfad überprüfen !"));
        QVERIFY(
            boxes[0].contains("(SubDir: 'C:\\Quendrix' wird vom RLT,KO od. CH Prg. erstellt,und wird dann"));
    }
};

GUI_TEST_MAIN(DisplayRowsTest)
#include "display_rows_test.moc"

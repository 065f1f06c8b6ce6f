/*
 * Drives a real arranger window with simulated clicks, picks and drags, then compares lists,
 * labels, saved tables and opened display windows. Each test builds its own Fixture, adjusts state
 * or exchange files where needed, and then calls open(), so the window finds them in place. The
 * hall, the plan and both timers belong to the Fixture and outlive a window, so a second open()
 * shows what was saved or kept and what was dropped. Row lists are numbered one higher than their
 * row: List2 and List_2 hold row 1 of the group side and of the knockout side.
 */
#include "arranger/gruppe_ko.h"
#include "arranger/saved_rows.h"
#include "desktop/column_list.h"
#include "desktop/list_mover.h"
#include "display/local_tables.h"
#include "finals/ko_feld_spez.h"
#include "support/groups.h"
#include "support/gui.h"
#include "support/sandbox.h"
#include "support/tables.h"

#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>

using namespace arranger;
using namespace support;
using desktop::ColumnList;

namespace {

/// The control window of a laptop, with the lists copied and two groups in the RLT folder.
struct Fixture {
    // Sets up knockout mode on a screen of 1600 by 915 but opens no window yet. Tests that need
    // another mode or more files change them between this constructor and open().
    Fixture()
    {
        display::SharedState& state = hall.state;
        state.extern_path = state.extern_path_2 = sandbox.exchangeFolder();
        state.mBS_Breite = 1600;
        state.mBS_Hoehe = 915;
        control.setGeometry(1360, 690, 210, 188);
        // Only 01, 02 and 04 reach the source list. The entry with size 0 and the group of 17 are
        // left out, while the group of 16 is still offered.
        putTable(display::groupListCopy,
                 makeTable("Gruppe C4, Gr_Sys N2", {"01|4", "02|6", "___A|0", "03|17", "04|16"}));
        // The last field decides whether a discipline is offered, so Jungen Einzel with F stays
        // out. Damen Einzel is offered, but its 128 is more than a row accepts, which lets the
        // tests provoke the refusal.
        putTable(display::disciplineListCopy, makeTable("Disz C3, Bemerkung C40, Feld N3, akt L1",
                                                        {"HE|Herren Einzel|32|T", "DE|Damen Einzel|128|T",
                                                         "JE|Jungen Einzel|16|F", "MX|Mixed|16|T"}));
        putFile(sandbox.exchangeFile("_Ext_Zeit.dbf"), "");
        putTable(sandbox.exchangeFile("Ext_01.dbf"), groupTable(roundRobin(4)));
        putTable(sandbox.exchangeFile("Ext_02.dbf"), groupTable(roundRobin(6)));
    }

    // Replaces the window of an earlier call. The new one is built before the old one is
    // destroyed, and a reference returned by the earlier call must not be used afterwards.
    Gruppe_KO& open()
    {
        arranger = std::make_unique<Gruppe_KO>(ControlWindow{control, hall, plan, scrollTimer, refreshTimer});
        arranger->show();
        return *arranger;
    }

    // Reads from the window opened last, whichever reference the test still holds. Columns are
    // joined with a bar, so a source list gives text, size and marker: "01| 4| " is group 01 with
    // 4 players, standing in no row.
    QStringList rows(const QString& list) const
    {
        return rowTexts(child<ColumnList>(*arranger, list).rows());
    }

    static QStringList rowTexts(const ColumnList::Rows& rows)
    {
        QStringList texts;
        for (const QStringList& row : rows)
            texts << row.join('|');
        return texts;
    }

    // The size labels are padded to four characters, so a width of 458 has to be compared as "
    // 458" with its leading blank.
    QString label(const QString& name) const { return child<QLabel>(*arranger, name).text(); }

    Sandbox sandbox;
    exchange::PauseOverride noSleep;
    Boxes boxes;
    QWidget control;
    display::Hall hall;
    HallPlan plan;
    QTimer scrollTimer;
    QTimer refreshTimer;
    // Declared last and therefore destroyed first, while the control widget, hall, plan and timers
    // handed to the window still exist.
    std::unique_ptr<Gruppe_KO> arranger;
};

// Chooses an entry as a user would. The entry must match the text in the box exactly, because a
// fixed list keeps its old index when nothing matches.
void pick(const QObject& window, const QString& box, const QString& entry)
{
    auto& combo = child<QComboBox>(window, box);
    combo.setCurrentText(entry);
    // Setting the text from code does not emit the activated signals, which Qt reserves for
    // choices made by the user. Both forms are emitted here, so a slot connected to either one
    // runs.
    emit combo.activated(combo.currentIndex());
    emit combo.textActivated(entry);
}

/// What a drag that began in one list leaves on another.
void drop(const QObject& window, const QString& from, const QString& onto)
{
    auto& target = child<ColumnList>(window, onto);
    // The data is made from what is selected in the source list, so a test has to click a row
    // there before it calls drop().
    const auto data = window.findChild<desktop::ListGestures*>()->dragData(child<ColumnList>(window, from));
    // The drop goes to the widget that took the drag when it entered.
    QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, data.get(), Qt::LeftButton, {});
    // Item views receive drag events through their viewport, not through the outer widget.
    // sendEvent delivers at once, so the events may live on the stack.
    QApplication::sendEvent(target.viewport(), &enter);
    // The point (5, 5) lies at the top of the list, which is why an entry dropped onto its own
    // list ends up in first place.
    QDropEvent event(QPointF(5, 5), Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(target.viewport(), &event);
    settle();
}

} // namespace

// Qt Test runs each private slot as a test of its own. A slot ending in _data is no test but
// supplies the rows for the slot of the same name.
class GruppeKoTest : public QObject {
    Q_OBJECT

private slots:
    void opensBesideTheControlWindowWithWhatCanBeShown()
    {
        Fixture f;
        Gruppe_KO& arranger = f.open();
        QCOMPARE(arranger.size(), QSize(890, 717));
        // The window is 890 wide and stands 15 pixels left of the control window: 1360 - 905 =
        // 455, so it ends at 1345. Both bottom edges are at 690 + 188 = 878.
        QCOMPARE(arranger.pos(), QPoint(1360 - 905, 690 + 188 - 717));
        QCOMPARE(f.rows("List1"), QStringList({"01| 4| ", "02| 6| ", "04|16| "}));
        // The bracket of 128 is listed like the others. It is refused only when it is added to a
        // row.
        QCOMPARE(f.rows("List_1"), QStringList({"Herren Einzel    | 32| ", "Damen Einzel     |128| ",
                                                "Mixed            | 16| "}));
        // The list of final rounds stays hidden here because the exchange folder holds no file for
        // them.
        QVERIFY(!child(arranger, "List_T48").isVisible());
        QVERIFY(!child(arranger, "Cont_Info_RLT").isVisible());
        QVERIFY(!child(arranger, "Lbl_Tische").isEnabled());
        QCOMPARE(child<QSpinBox>(arranger, "Spinner1").value(), 8);

        // Too near the left edge to stand left of the control window, and 200 pixels to its right
        // would be mostly on the monitor beside the laptop: it stands at the screen's right edge.
        f.control.move(800, 690);
        // To the left the window would begin at 800 - 905 = -105, off the screen. At the right
        // edge it begins at 1600 - 890 = 710, with its height on the screen unchanged.
        QCOMPARE(f.open().pos(), QPoint(1600 - 890, 690 + 188 - 717));
    }

    // Follows one window through the buttons, double clicks and drops of both sides. The steps
    // build on each other, so the expected rows depend on everything done before them.
    void theMoversFillTheActiveRow()
    {
        Fixture f;
        Gruppe_KO& arranger = f.open();
        // No row has been chosen yet, so the button adds to row 1, the row active at opening.
        clickRow(arranger, "List1", 1);
        click(arranger, "cmdAdd");
        click(arranger, "Lbl_Reihe3");
        doubleClickRow(arranger, "List1", 1);
        QCOMPARE(f.rows("List2"), QStringList({"02| 6"}));
        QCOMPARE(f.rows("List4"), QStringList({"02| 6"}));
        // The star says that the group stands in more than one row, here in rows 1 and 3. A single
        // row is given by its number.
        QCOMPARE(f.rows("List1").value(1), "02| 6|*");
        // Group 02 has 6 players, which gives a width of 304 + 6 * 24 + 10 = 458 and a height of
        // 62 + 6 * 21 = 188.
        QCOMPARE(f.label("Lbl_H_R3"), " 458");
        QCOMPARE(f.label("Lbl_V_R3"), " 188");

        // Dropping onto any row list adds the selection to the active row.
        clickRow(arranger, "List1", 0);
        drop(arranger, "List1", "List7");
        QCOMPARE(f.rows("List4"), QStringList({"02| 6", "01| 4"}));
        // A double click in a row list removes the entry. Group 02 is then left in row 1 alone,
        // and its marker goes from the star back to 1.
        doubleClickRow(arranger, "List4", 0);
        QCOMPARE(f.rows("List4"), QStringList({"01| 4"}));
        QCOMPARE(f.rows("List1").value(1), "02| 6|1");

        clickRow(arranger, "List_1", 0, Qt::NoModifier);
        // Both disciplines are selected, but only the bracket of 32 is taken. The one of 128 is
        // reported in a box and does not stop the other.
        clickRow(arranger, "List_1", 1, Qt::ControlModifier);
        click(arranger, "Shape_2");
        click(arranger, "CmdAdd2");
        QCOMPARE(f.rows("List_3"), QStringList({"Herren Einzel    | 32"}));
        QCOMPARE(f.boxes.takeTexts(), QStringList({"|Anzeige max = 64er KO-Felder !|2500|stop"}));
        QCOMPARE(f.label("Lbl_H_R2"), " 637");
        const auto textColour = [&arranger](const QString& label) {
            return child<QLabel>(arranger, label).palette().color(QPalette::WindowText);
        };
        // The labels of one side tell what the other side has put into the same row. Lbl_Reihe2 is
        // green because row 2 holds a knockout entry, and Lbl_Reihe_1 is cyan because row 1 holds
        // a group. White means no mark.
        QCOMPARE(textColour("Lbl_Reihe2"), QColor(0, 255, 64));
        QCOMPARE(textColour("Lbl_Reihe_1"), QColor(0, 255, 255));
        // Row 3 lost one of its two groups, and so its mark, as the operator knows it.
        QCOMPARE(textColour("Lbl_Reihe_3"), QColor(255, 255, 255));
        click(arranger, "Shape_5");
        doubleClickRow(arranger, "List_1", 0);
        QCOMPARE(f.rows("List_6"), QStringList({"Herren Einzel    | 32"}));
        QCOMPARE(textColour("Lbl_Reihe5"), QColor(0, 255, 64));
        QCOMPARE(f.rows("List_1").value(0), "Herren Einzel    | 32|*");
        // The box is ticked at opening, so this click turns the small letters off and the bracket
        // of 32 grows from 637 to 718 pixels in width.
        child<QCheckBox>(arranger, "Check_2").click();
        QCOMPARE(f.label("Lbl_H_R2"), " 718");
        QCOMPARE(f.label("Lbl_V_R2"), " 693");
        QVERIFY(arranger.isVisible());
    }

    // Covers drops inside a list, from the final rounds onto a row, and from one row list to
    // another. The target list decides the place only in the first case; in the others the active
    // row receives the entries.
    void entriesAreDraggedToOtherPlacesOfTheirRow()
    {
        Fixture f;
        // An empty file is enough to have the Top48 rounds offered. It is written before the
        // window opens.
        putFile(f.sandbox.exchangeFile("Ext_Top48_KO.dbf"), "");
        Gruppe_KO& arranger = f.open();
        click(arranger, "cmdAddall");
        click(arranger, "CmdAddall2");
        clickRow(arranger, "List2", 2);
        drop(arranger, "List2", "List2");
        // The third entry was dropped at the top of its own list, so 04 moves in front of 01 and
        // 02, which keep their order.
        QCOMPARE(f.rows("List2"), QStringList({"04|16", "01| 4", "02| 6"}));
        clickRow(arranger, "List_2", 1);
        drop(arranger, "List_2", "List_2");
        QCOMPARE(f.rows("List_2"), QStringList({"Mixed            | 16", "Herren Einzel    | 32"}));
        // The one box comes from adding all disciplines, where the bracket of 128 was refused.
        // Moving entries about raises none.
        QCOMPARE(f.boxes.take().size(), 1);
        // Reordering inside a row leaves the marker as it was.
        QCOMPARE(f.rows("List_1").value(2), "Mixed            | 16|1");

        // A final round dragged onto a row list goes into the active row, and nothing else does.
        clickRow(arranger, "List_T48", 0);
        // A discipline is selected as well, to show that a drag from the final rounds does not
        // take it along.
        clickRow(arranger, "List_1", 0);
        click(arranger, "Shape_3");
        drop(arranger, "List_T48", "List_5");
        QCOMPARE(f.rows("List_4"), QStringList({"Top48_männl__1-24|970"}));
        // The drop landed on List_5, the list of row 4, but row 3 was active, so the marker names
        // row 3.
        QCOMPARE(f.rows("List_T48").value(0), "Top48_männl__1-24|970|3");
        // From one row list onto another, a drop is the knockout side's ">": the disciplines'
        // selection goes into the active row.
        clickRow(arranger, "List_1", 2);
        drop(arranger, "List_2", "List_6");
        QCOMPARE(f.rows("List_4"), QStringList({"Top48_männl__1-24|970", "Mixed            | 16"}));
    }

    // Follows one start from the selection to the saved tables, the opened windows, the timers and
    // the next opening.
    void theStartButtonSavesAndBuildsTheDisplay()
    {
        Fixture f;
        Gruppe_KO& arranger = f.open();
        clickRow(arranger, "List1", 0);
        clickRow(arranger, "List1", 1, Qt::ControlModifier);
        click(arranger, "cmdAdd");
        child<QCheckBox>(arranger, "Check1").click();
        // Names the first row that goes to monitor 2, so row 1 stays on the laptop and row 2
        // begins the second screen.
        pick(arranger, "Cbo_Reihe", "Reihe_2");
        pick(arranger, "Cbo_Monitor", "1920x1080");
        click(arranger, "Cmd_Anzeigen");

        QVERIFY(!arranger.isVisible());
        QCOMPARE(recordsOf(tableAt("Tab_Reihe1.dbf")), QStringList({"Ext_01|4|1|2", "Ext_02|6|1|2"}));
        QStringList shown;
        for (const auto& window : f.hall.displays.all())
            shown << QString("%1 %2,%3")
                         .arg(window->objectName())
                         .arg(window->position().x())
                         .arg(window->position().y());
        // The second group stands beneath the first, 22 pixels below its lower edge. The height is
        // read from the open window because it depends on the group's content.
        const int below = f.hall.displays.all()[0]->height() + 22;
        QCOMPARE(shown, QStringList({"FORM__RLT_1 -3,0", QString("FORM__RLT_2 -3,%1").arg(below)}));
        QCOMPARE(f.scrollTimer.interval(), 5000);
        // The refresh timer takes its period from the spinner, which stands at 8 seconds.
        QCOMPARE(f.refreshTimer.interval(), 8000);
        QVERIFY(f.scrollTimer.isActive() && f.refreshTimer.isActive());
        // Each row scrolls against the height of its own monitor: row 1 against the laptop's 915,
        // row 2 against the 1080 of the resolution picked above.
        QCOMPARE(f.plan.scroll.rows[0].limit, 915);
        QCOMPARE(f.plan.scroll.rows[1].limit, 1080);
        QCOMPARE(f.hall.state.monitor2_reihe, "Reihe_2");
        QCOMPARE(recordsOf(tableAt(display::settingsFile), {"monitor2", "m2_reihe"}),
                 QStringList({"1920x1080|Reihe_2"}));

        // The rows come back at the next opening.
        Gruppe_KO& again = f.open();
        // This window was newly built, so its rows, markers and boxes can only come from what the
        // start button stored.
        QCOMPARE(f.rows("List2"), QStringList({"01| 4", "02| 6"}));
        QCOMPARE(f.rows("List1"), QStringList({"01| 4|1", "02| 6|1", "04|16| "}));
        QVERIFY(child<QCheckBox>(again, "Check1").isChecked());
        QCOMPARE(child<QComboBox>(again, "Cbo_Reihe").currentText(), "Reihe_2");
    }

    // Only a list that can be read and has records counts as proof that an entry was withdrawn. A
    // missing, cut or empty list says nothing about single entries, so those three cases expect
    // every saved window.
    void whatTheOfficeRemovedOpensNoWindowUntilItIsOfferedAgain_data()
    {
        QTest::addColumn<QString>("lists");
        QTest::addColumn<QStringList>("windows");
        const QStringList withdrawn{"01", "02", "05", "Herren A Einzel"};
        const QStringList all{"01", "02", "05", "06", "Herren A Einzel", "Herren B Einzel"};
        QTest::newRow("06 deleted, Herren B not offered") << "withdrawn" << withdrawn;
        // What the lists lack for a moment opens as it was saved.
        QTest::newRow("lists missing") << "missing" << all;
        QTest::newRow("lists cut") << "cut" << all;
        QTest::newRow("lists empty") << "empty" << all;
    }

    // Saves an arrangement without a window, changes the copied lists as the data row says, and
    // then starts the display twice: first with the changed lists, then with whole ones.
    void whatTheOfficeRemovedOpensNoWindowUntilItIsOfferedAgain()
    {
        QFETCH(QString, lists);
        QFETCH(QStringList, windows);
        Fixture f;
        Arrangement saved;
        saved.rows[0].groups = {Item{"01", 4}, Item{"02", 6}, Item{"05", 4}, Item{"06", 4}};
        saved.rows[1].entries = {Item{"Herren A Einzel  ", 32, "HA"}, Item{"Herren B Einzel  ", 16, "HB"}};
        QVERIFY(saveRows(saved));
        // Kept for comparison after each start. A start must write the same records again, the
        // withdrawn entries included, or they could not come back later.
        const QStringList savedGroups = recordsOf(tableAt("Tab_Reihe1.dbf"));
        const QStringList savedEntries = recordsOf(tableAt("KO_Reihe2.dbf"));
        for (const QString group : {"05", "06"})
            putTable(f.sandbox.exchangeFile("Ext_" + group + ".dbf"), groupTable(roundRobin(4)));
        // Whole lists offer all four groups and both disciplines. Otherwise group 06 has no record
        // at all, while Herren B is still listed but flagged as not offered, so both ways of
        // withdrawing are covered.
        const auto putLists = [](bool whole) {
            putTable(display::groupListCopy,
                     makeTable("Gruppe C4, Gr_Sys N2", whole ? QStringList{"01|4", "02|6", "05|4", "06|4"}
                                                             : QStringList{"01|4", "02|6", "05|4"}));
            putTable(display::disciplineListCopy,
                     makeTable("Disz C3, Bemerkung C40, Feld N3, akt L1",
                               {"HA|Herren A Einzel|32|T",
                                QString("HB|Herren B Einzel|16|") + (whole ? "T" : "F")}));
        };
        // The three damaged cases also begin with whole lists, which the loop below then removes,
        // shortens or empties.
        putLists(lists != "withdrawn");
        for (const QString& list : {display::groupListCopy, display::disciplineListCopy}) {
            if (lists == "missing")
                QVERIFY(QFile::remove(list));
            else if (lists == "cut")
                putFile(list, fileBytes(list).chopped(30));
            else if (lists == "empty")
                putTable(list, makeTable(layoutOf(tableAt(list))));
        }
        // The prefix of the group windows is removed, so that groups and brackets can be compared
        // in one list.
        const auto shown = [&f] {
            QStringList titles;
            for (const auto& window : f.hall.displays.all())
                titles << window->windowTitle().remove("RLT Gruppe: ").trimmed();
            return titles;
        };

        Gruppe_KO& arranger = f.open();
        // What is not offered is marked, and counts in no prediction: groups of 4, 6 and 4 players in
        // size 0, and a bracket of 32 in small letters.
        const auto marked = [&f](const QString& list) {
            QStringList notes;
            for (const QString& row : f.rows(list))
                notes << QString(row.count('|') > 1 ? "marked" : "");
            return notes;
        };
        if (lists == "withdrawn") {
            const QAbstractItemModel& groups = *child<ColumnList>(arranger, "List2").model();
            QCOMPARE(groups.index(3, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(160, 0, 0));
            QCOMPARE(
                groups.index(3, 0).data(Qt::ToolTipRole).toString(),
                "Dieser Eintrag fehlt zurzeit in der Liste des RLT-Programms. Er bleibt in der Reihe, bis er entfernt wird.");
            // Group 05 is still offered and must keep the normal colour, which shows that the mark
            // belongs to the single entry and not to the row.
            QVERIFY(!groups.index(2, 0).data(Qt::ForegroundRole).isValid());
            QCOMPARE(marked("List2"), QStringList({"", "", "", "marked"}));
            QCOMPARE(marked("List_3"), QStringList({"", "marked"}));
            // Groups 01, 02 and 05 give 3 * 62 + 14 * 21 = 480. Group 06 would add another 62 + 4
            // * 21 = 146 if it were counted.
            QCOMPARE(f.label("Lbl_V_R1"), QString::number(3 * 62 + (4 + 6 + 4) * 21).rightJustified(4));
            QCOMPARE(f.label("Lbl_V_R2"), " 567");
        }
        click(arranger, "Cmd_Anzeigen");
        QCOMPARE(shown(), windows);
        QCOMPARE(recordsOf(tableAt("Tab_Reihe1.dbf")), savedGroups);
        QCOMPARE(recordsOf(tableAt("KO_Reihe2.dbf")), savedEntries);
        f.boxes.take();

        // Once the lists offer them again, the next build shows them.
        putLists(true);
        click(f.open(), "Cmd_Anzeigen");
        // The names are those of all open windows. Each appears once, so the second start replaced
        // the windows of the first and did not add to them.
        QCOMPARE(shown(), QStringList({"01", "02", "05", "06", "Herren A Einzel", "Herren B Einzel"}));
        QCOMPARE(recordsOf(tableAt("Tab_Reihe1.dbf")), savedGroups);
        QCOMPARE(recordsOf(tableAt("KO_Reihe2.dbf")), savedEntries);
    }

    void aMonitor1ResolutionChosenByHandHoldsForTheRun()
    {
        Fixture f;
        pick(f.open(), "Cbo_Monitor1", "1920x1080");
        // Cancel gives up the rows but not the resolution, which the next window has to use
        // although nothing was started in between.
        click(*f.arranger, "Cmd_Abbruch");
        Gruppe_KO& again = f.open();
        clickRow(again, "List1", 0);
        clickRow(again, "List1", 1, Qt::ControlModifier);
        click(again, "cmdAdd");
        click(again, "Cmd_Anzeigen");
        // Group tables on a monitor 1920 wide stand 3 pixels further apart.
        const auto windows = f.hall.displays.all();
        QCOMPARE(windows[1]->position().y(), windows[0]->height() + 22 + 3);
        // Untouched, the first row of monitor 2 is stored as the box shows it.
        const dbase::Table settings = tableAt(display::settingsFile);
        QCOMPARE(settings[0].text(settings.column(u"m2_reihe")), "   ----");
        QCOMPARE(f.hall.state.monitor2_reihe, "   ----");
    }

    // One row table cannot be written, and the start must then have no effect: no window opens, no
    // other row table appears and the operator's rows stay in the arranger.
    void rowsThatCannotBeSavedLeaveTheArrangerOpen()
    {
        Fixture f;
        Gruppe_KO& arranger = f.open();
        doubleClickRow(arranger, "List1", 0);
        // Holds whether or not the file was there. The name has to be free before a directory can
        // take it.
        QVERIFY(QFile::remove("KO_Reihe4.dbf") || !QFile::exists("KO_Reihe4.dbf"));
        // A directory of the same name keeps the table from being written as a file.
        QVERIFY(QDir().mkdir("KO_Reihe4.dbf"));
        click(arranger, "Cmd_Anzeigen");
        QVERIFY(arranger.isVisible());
        QCOMPARE(f.boxes.take().size(), 1);
        QCOMPARE(f.hall.displays.count(), 0);
        // Row 1 holds a group and nothing blocks its own table, yet it is not written either.
        // Saving is all or nothing.
        QVERIFY(!QFile::exists("Tab_Reihe1.dbf"));
        QCOMPARE(f.rows("List2"), QStringList({"01| 4"}));
    }

    // Separates two kinds of change. Rows wait for the start button and are lost on cancel, while
    // the refresh period, the spacing and the scroll switch take effect immediately and stay.
    void cancelSavesNothingButKeepsWhatActsAtOnce()
    {
        Fixture f;
        Gruppe_KO& arranger = f.open();
        // A group table of the display, whose period follows the spinner at once.
        click(arranger, "cmdAddall");
        click(arranger, "Cmd_Anzeigen");
        auto* final = f.hall.displays.open<finals::Form_KO_Feld_Spez>(f.hall, finals::FinalKind::Top48);
        final->setObjectName("FORM__KO_S4");
        // The final has a period of its own, which makes it possible to tell a passing change of
        // its timer from a lasting one.
        final->setRefreshPeriod(std::chrono::seconds(8));
        Gruppe_KO& again = f.open();
        QCOMPARE(period(*final, "Timer1"), 8000);
        // Empties the row in the window only. The three saved records counted at the end show that
        // cancel did not store this.
        click(again, "cmdRemoveall");
        child<QSpinBox>(again, "Spinner1").setValue(12);
        // A final round waits once for the new period, then polls with its own again.
        QCOMPARE(period(*final, "Timer1"), 12000);
        QCOMPARE(final->refreshInterval(), std::chrono::milliseconds(8000));
        child<QCheckBox>(again, "Vertical_15plus").click();

        QTest::mouseClick(&child(again, "Lbl_R2"), Qt::RightButton);
        chooseFromMenu("autom. Scrollen Reihe 2 'AUS'");
        // The star on the label shows that automatic scrolling is switched off for row 2, which is
        // index 1 in the plan.
        QCOMPARE(f.label("Lbl_R2"), "R2*");
        click(again, "Cmd_Abbruch");

        QCOMPARE(f.hall.state.spin_value, std::chrono::seconds(12));
        QCOMPARE(period(*f.hall.displays.all()[0], "Timer1"), 12000);
        QCOMPARE(f.refreshTimer.interval(), 12000);
        QCOMPARE(f.plan.vertical_15plus, 15);
        QVERIFY(f.plan.scroll.rows[1].switchedOff);
        QCOMPARE(recordsOf(tableAt("Tab_Reihe1.dbf")).size(), 3);
        // Three windows come from the groups and one is the final opened by hand. Cancel closes
        // none of them.
        QCOMPARE(f.hall.displays.count(), 4);
    }

    void theMonitorSettingsChangeThePrediction()
    {
        Fixture f;
        Gruppe_KO& arranger = f.open();
        // Rows 3, 4 and 5 each get the groups of 4, 6 and 16 players. The largest sets the width:
        // 304 + 16 * 24 + 10 = 698.
        for (const int row : {3, 4, 5}) {
            click(arranger, "Shape" + QString::number(row));
            click(arranger, "cmdAddall");
        }
        QCOMPARE(f.label("Lbl_H_R3"), " 698");
        // Three rows of 698 make 2094, more than the 1600 of monitor 1, so the warning image
        // appears.
        QCOMPARE(f.label("Lbl_H_Su1"), "2094");
        QVERIFY(!child(arranger, "Image_hor_r1").isHidden());
        // Row 5 moves to monitor 2. The 1396 left on monitor 1 fit again, and 698 count for the
        // second.
        pick(arranger, "Cbo_Reihe", "Reihe_5");
        QCOMPARE(f.label("Lbl_H_Su1"), "1396");
        QCOMPARE(f.label("Lbl_H_Su2"), " 698");
        QVERIFY(child(arranger, "Image_hor_r1").isHidden());
        // Without a resolution monitor 2 counts 1280 wide; with one, its rows may be too wide.
        QVERIFY(child(arranger, "Image_hor_r2").isHidden());
        pick(arranger, "Cbo_Monitor", "640x480");
        // A width of 698 fitted into 1280 but does not fit into 640.
        QVERIFY(!child(arranger, "Image_hor_r2").isHidden());
        QCOMPARE(f.hall.state.mBS_Breite2, 640);
        // The row is 3 * 62 + 26 * 21 = 732 pixels tall at least, which does not fit into 480, so
        // its height turns red.
        QCOMPARE(child<QLabel>(arranger, "Lbl_V_R5").palette().color(QPalette::WindowText),
                 QColor(255, 40, 40));

        // With Ctrl and Alt held, a left click sets the offset to minus the width of monitor 1 and
        // a right click sets it back to 0. Without the keys a right click changes nothing.
        QTest::mouseClick(&child(arranger, "Image1"), Qt::LeftButton, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(child<QSpinBox>(arranger, "Spinner_Rechts").value(), -1600);
        QTest::mouseClick(&child(arranger, "Image1"), Qt::RightButton);
        QCOMPARE(child<QSpinBox>(arranger, "Spinner_Rechts").value(), -1600);
        QTest::mouseClick(&child(arranger, "Image1"), Qt::RightButton, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(child<QSpinBox>(arranger, "Spinner_Rechts").value(), 0);
    }

    void swissModeOffersStandingsAndGames()
    {
        Fixture f;
        // Set before open(), because the mode decides which lists, captions and tables the window
        // uses.
        f.hall.state.ch_turnier_aktiv = display::TournamentMode::Swiss;
        f.hall.state.extern_path_ch = f.sandbox.exchangeFolder() + "\\CH-TURNIER";
        putTable(display::ageClassListCopy,
                 makeTable("Ak C9, Ak_Anz N3, akt_Runde N2", {"U15|11|3", "U18|1|1", "Mäd. U18|6|2"}));
        Gruppe_KO& arranger = f.open();
        // The standings list shows the number of players and the games list the current round: 11
        // and 3 for U15. The class with one player in round 1 is in neither.
        QCOMPARE(f.rows("List_1"), QStringList({"U15       Bilanz| 11| ", "Mäd. U18  Bilanz|  6| "}));
        QCOMPARE(f.rows("List_T48"), QStringList({"U15       Spiele|  3| ", "Mäd. U18  Spiele|  2| "}));
        QVERIFY(child(arranger, "List_T48").isVisible());
        QVERIFY(child(arranger, "Check_Freilos").isVisible());
        QVERIFY(!child(arranger, "Lbl_Tische").isEnabled());
        QCOMPARE(child<QCheckBox>(arranger, "Check_1").text(), "1 od. 2-reihig");
        QCOMPARE(child<QPushButton>(arranger, "Cmd_Anzeigen").text(),
                 "Gruppen und CH-Turnier Anzeige starten");

        doubleClickRow(arranger, "List_1", 0);
        doubleClickRow(arranger, "List_T48", 0);
        // In a row the number is no longer players or round but the kind of display: 5 for
        // standings, 4 for games.
        QCOMPARE(f.rows("List_2"), QStringList({"U15       Bilanz|  5", "U15       Spiele|  4"}));
        // The wider of the two displays decides, 447 for the standings against 359 for the games.
        // Their heights of 209 and 226 add up.
        QCOMPARE(f.label("Lbl_H_R1"), " 447");
        QCOMPARE(f.label("Lbl_V_R1"), QString::number(209 + 226).rightJustified(4));
        child<QCheckBox>(arranger, "Check_Freilos").click();
        click(arranger, "Cmd_Anzeigen");
        QCOMPARE(recordsOf(tableAt("CH_Reihe1.dbf"), {"fak", "kurz", "freilos_ja"}),
                 QStringList({"U15       Bilanz|1|0", "U15       Spiele|1|0"}));
        // Swiss rows have tables of their own, so a start in this mode leaves no knockout table
        // behind.
        QVERIFY(!QFile::exists("KO_Reihe1.dbf"));
    }

    void theHelpOpensAgainAndAgain()
    {
        Fixture f;
        Gruppe_KO& arranger = f.open();
        // The second pass shows that closing the help once does not prevent it from opening again.
        for (int i = 0; i < 2; ++i) {
            bool opened = false;
            // The handler is registered before the click that opens the help, so it is ready to
            // check the dialog and press its button.
            whenDialogOpens("INFO_RLT_KO_WAHL", [&opened](QDialog& help) {
                opened = help.windowTitle() == "Form1";
                click(help, "Command1");
            });
            click(arranger, "Cmd_Info");
            QVERIFY(opened);
        }
    }
};

GUI_TEST_MAIN(GruppeKoTest)
#include "gruppe_ko_test.moc"

/*
 * Runs the pickers that add single windows to the display: groups, Swiss classes and knockout
 * draws. A test writes the exchange tables, opens a picker with tavlora.pick, works its lists
 * within the callback and then checks the windows that came of it. The tables a picker lists have
 * to be in place before it opens. Windows added this way belong to no row, and here their numbers
 * begin at 3, as in FORM__RLT_3, FORM__KO_3 and FORM__CH_TURNIER_3.
 */
#include "brackets/ko_feld.h"
#include "desktop/column_list.h"
#include "standings/tabelle16.h"
#include "support/draws.h"
#include "support/groups.h"
#include "support/tables.h"
#include "tavlora.h"

#include <QCheckBox>
#include <QComboBox>

using namespace support;

namespace {

/// The groups "1" to "n" of four players, and two entries that are not on offer.
void putGroups(const Tavlora& tavlora, int count)
{
    QStringList groups = {"___|0", "BIG|17"};
    for (int i = 1; i <= count; ++i)
        groups << QString("%1|4").arg(i);
    putTable(tavlora.sandbox.exchangeFile("ext_tt_Ausw.dbf"), makeTable("Gruppe C4, Gr_Sys N2", groups));
}

desktop::ColumnList::Rows rowsOf(const QDialog& picker, const QString& list)
{
    return child<desktop::ColumnList>(picker, list).rows();
}

} // namespace

class EinzelWahlTest : public QObject {
    Q_OBJECT

private slots:
    void splitsMoreThanSixteenGroupsIntoTwoLists()
    {
        Tavlora tavlora;
        // 16 groups fill List2 alone, 17 are split into 8 and 9. The two entries not on offer must
        // be left out before counting, or 16 groups, being 18 records, would be split as well.
        QList<qsizetype> lengths;
        for (const int count : {16, 17}) {
            putGroups(tavlora, count);
            tavlora.pick("Cmd_Tabelle", [&](QDialog& picker) {
                lengths << rowsOf(picker, "List2").size() << rowsOf(picker, "List3").size();
                // With no row chosen, Cmd_Hinzu closes this picker and adds nothing.
                click(picker, "Cmd_Hinzu");
                QVERIFY(!picker.isVisible());
            });
        }
        QCOMPARE(lengths, QList<qsizetype>({16, 0, 8, 9}));
        QCOMPARE(tavlora.displays(), QStringList());
    }

    void addsAGroupAndRemembersTheSize()
    {
        Tavlora tavlora;
        putGroups(tavlora, 17);
        // With 17 groups List3 begins at group 9, so its row 0 opens Ext_9.dbf. The five players
        // differ from the 4 in the group list, which tells the two sources apart.
        putTable(tavlora.sandbox.exchangeFile("Ext_9.dbf"), groupTable(roundRobin(5)));
        tavlora.pick("Cmd_Tabelle", [](QDialog& picker) {
            child<QComboBox>(picker, "Cbo_Big").setCurrentText("1");
            click(picker, "Check_Kurz");
            // The row chosen in List2 must not come along: the double click adds the group from
            // List3 and nothing else.
            clickRow(picker, "List2", 0);
            doubleClickRow(picker, "List3", 0);
        });

        QCOMPARE(tavlora.displays(), QStringList{"FORM__RLT_3"});
        const auto table = tavlora.window->hall().displays.all().first();
        QCOMPARE(table->board().text("Lbl_Name_5"), "Name E");
        QCOMPARE(table->size(), QSize(312, 157));
        QVERIFY(table->isVisible() && !table->row());
        // The place is checked as a range: 406 to 656 across and 238 to 488 down, both ends
        // included.
        QVERIFY(QRect(406, 238, 251, 251).contains(table->position()));

        // Checks inside a handler that is not called cannot fail, so the flag proves that the menu
        // did open the picker.
        bool reopened = false;
        whenDialogOpens("EINZEL_WAHL", [&reopened](QDialog& picker) {
            reopened = true;
            QCOMPARE(child<QComboBox>(picker, "Cbo_Big").currentText(), "1");
            // Group 9 shows the 5 players of its table and the "/" of a group on display; group 10
            // has no window and keeps a blank.
            QCOMPARE(rowsOf(picker, "List3").first(2),
                     desktop::ColumnList::Rows({{"9", " 5", "/"}, {"10", " 4", " "}}));
        });
        click(*table, "Cmd_Menu");
        chooseFromMenu("Neue Tabelle zufügen");
        settle();
        QVERIFY(reopened);
    }

    void aMissingGroupLeavesAnEmptyWindowThatFillsWhenTheTableComes()
    {
        Tavlora tavlora;
        putGroups(tavlora, 1);
        // The group is on offer, but Ext_1.dbf is not there yet. The window must come all the
        // same, at its full size of 650 by 360, along with a message that has a time limit of
        // 2500.
        tavlora.pick("Cmd_Tabelle", [](QDialog& picker) { doubleClickRow(picker, "List2", 0); });

        const desktop::Message message = tavlora.boxes.take().value(0);
        QCOMPARE(message.icon, QMessageBox::Critical);
        QCOMPARE(message.timeout.count(), 2500);
        const auto table = tavlora.window->hall().displays.all<standings::Form_Tabelle>().first();
        QCOMPARE(table->windowTitle(), "RLT Gruppe: 1");
        QCOMPARE(table->size(), QSize(650, 360));
        QCOMPARE(table->board().text("Lbl_Name_1"), "");
        // The empty window polls at the usual period, which is what lets it fill later without
        // being added again.
        QCOMPARE(period(*table, "Timer1"), 8000);

        // The RLT program had the table away for a moment only.
        putTable(tavlora.sandbox.exchangeFile("Ext_1.dbf"), groupTable("AB 3:1"));
        fire(*table, "Timer1");
        QCOMPARE(table->board().text("Lbl_Name_1"), "Name A");
        // Sized to its two players now.
        QVERIFY(table->height() < 360);
        // The earlier message was for the failed first reading; filling the window afterwards has
        // to be silent.
        QCOMPARE(tavlora.boxes.takeTexts(), QStringList());
    }

    void addsSwissWindowsOneAfterTheOther()
    {
        Tavlora tavlora;
        const QString folder = tavlora.sandbox.exchangeFile("CH-TURNIER/");
        // U13 has an Ak_Anz of 0 and must not appear in the picker, while U18 is offered although
        // its akt_Runde is still 0.
        putTable(folder + "Ext_ch_Ak_Ausw.dbf",
                 makeTable("Ak C9, Ak_Anz N3, akt_Runde N2", {"U18|4|0", "U13|0|0", "Sen|3|1"}));
        putTable(folder + "Ext_Sen_ru01.dbf",
                 makeTable("Runde N2, Spiel N3, Nr_a N3, Name_a C9, Nr_b N3, Name_b C9, Sätze N2",
                           {"1|1|1|Ada|2|Bea|30", "1|0|3|Cleo|0|Freilos|0"}));
        // The single windows also go by freilos_ja in the table of the first Swiss row. It has to
        // be stored before the window opens, for the pairing with Freilos to appear in its second
        // line.
        dbase::Table firstRow = tableAt(display::rowFile(display::RowKind::Swiss, 0));
        firstRow.append({"Sen       Spiele"});
        firstRow.set(0, u"freilos_ja", 1);
        putTable(display::rowFile(display::RowKind::Swiss, 0), firstRow);

        tavlora.pick("Command5", [&tavlora](QDialog& picker) {
            // A class comes twice, as Bilanz and as Spiele. The dividing line counts as a row, so
            // row 2 is the line itself and row 4 is the Spiele list of Sen.
            QCOMPARE(rowsOf(picker, "List1"), desktop::ColumnList::Rows({{"U18       Bilanz", "  5", " "},
                                                                         {"Sen       Bilanz", "  5", " "},
                                                                         {"----------------", "", " "},
                                                                         {"U18       Spiele", "  4", " "},
                                                                         {"Sen       Spiele", "  4", " "}}));
            QCOMPARE(child<QCheckBox>(picker, "Check1").text(), "1 od. 2-reihig");
            // Neither Cmd_Hinzu without a choice nor a double click on the dividing line may add a
            // window.
            click(picker, "Cmd_Hinzu");
            doubleClickRow(picker, "List1", 2);
            QCOMPARE(tavlora.displays(), QStringList());

            doubleClickRow(picker, "List1", 0);
            // Unlike the picker for groups, this one stays open after adding, so both windows come
            // from one opening. Check1 is clicked between them and so is set for the second
            // window, the one with two columns.
            click(picker, "Check1");
            clickRow(picker, "List1", 4);
            click(picker, "Cmd_Hinzu");
            QVERIFY(picker.isVisible());
        });

        QCOMPARE(tavlora.displays(), QStringList({"FORM__CH_TURNIER_3", "FORM__CH_TURNIER_4"}));
        const auto windows = tavlora.window->hall().displays.all();
        QCOMPARE(windows[0]->windowTitle(), "U18");
        QCOMPARE(windows[0]->size(), QSize(447, 91));
        // Two columns side by side; the bye is shown, as the display rows say.
        QCOMPARE(windows[1]->windowTitle(), "Sen   Spiele-Liste");
        QCOMPARE(windows[1]->size(), QSize(737, 56));
        QCOMPARE(windows[1]->board().text("Grid1_Name_b_2"), "Freilos");
        QCOMPARE(period(*windows[1], "Timer1"), 8000);
        // The first poll changes the period from 8000 to 8280, so the tick has to be fired between
        // the two checks.
        fire(*windows[1], "Timer1");
        QCOMPARE(period(*windows[1], "Timer1"), 8280);
        for (const auto& window : windows)
            QVERIFY(window->isVisible() && !window->row());
    }

    void addsABracketWhichTheRefreshTimerFollows()
    {
        Tavlora tavlora;
        // E_C has akt F and must be left out. E_D is active with a field of 0, so it is listed but
        // cannot be added. E_E gets no entries in the draw table below and is listed with its full
        // field.
        putTable(tavlora.sandbox.exchangeFile("_Ext_ko_Disz.dbf"),
                 makeTable("Disz C3, Bemerkung C20, Feld N2, akt L1",
                           {"E_A|Herren A|16|T", "E_B|Damen A|16|T", "E_C|Aus|32|F", "E_D|Jugend|0|T",
                            "E_E|Senioren|64|T"}));
        // The disciplines are there but the draw table is not, and that alone keeps the list empty
        // and brings the message.
        tavlora.pick("Cmd_KO_Feld", [](QDialog& picker) { QVERIFY(rowsOf(picker, "List1").isEmpty()); });
        QCOMPARE(
            tavlora.boxes.takeTexts(),
            QStringList{"|Keine KO-Daten in '\\Quendrix' Verzeichnis.\n\nVermutlich wurde das KO-Programm "
                        "noch nicht gestartet ! (ab Version 3.2)|1000|none"});

        support::DrawBuilder byes("E_A", 16);
        // Sets P1, P3 and so on up to P15, eight players with a number each, and the picker shows
        // 8 for this field of 16. In E_B the last two entries share number 1, and there it shows
        // the full 16.
        for (int m = 1; m <= 16; m += 2) {
            byes[m].spi = "P" + QString::number(m);
            byes[m].lfd_nr = m;
        }
        dbase::Table draw = byes.table();
        support::DrawBuilder pair("E_B", 16);
        pair[15].lfd_nr = pair[16].lfd_nr = 1;
        // The disciplines share one draw table, so E_B is added to the entries of E_A before the
        // file is written.
        pair.appendTo(draw);
        putTable(tavlora.sandbox.exchangeFile("_Ext_Zeit.dbf"), draw);
        tavlora.pick("Cmd_KO_Feld", [](QDialog& picker) {
            QCOMPARE(rowsOf(picker, "List1"), desktop::ColumnList::Rows({{"Herren A", "  8", " ", "E_A"},
                                                                         {"Damen A", " 16", " ", "E_B"},
                                                                         {"Jugend", "  0", " ", "E_D"},
                                                                         {"Senioren", " 64", " ", "E_E"}}));
            QVERIFY(child<QCheckBox>(picker, "Check1").isChecked());
            doubleClickRow(picker, "List1", 0);
        });
        QCOMPARE(tavlora.displays(), QStringList{"FORM__KO_3"});
        const auto bracket = tavlora.window->hall().displays.all<brackets::KoFeld>().first();
        QCOMPARE(bracket->size(), QSize(514, 171));
        QCOMPARE(bracket->board().text("F1"), "P1");
        QVERIFY(bracket->isVisible() && !bracket->row());
        QCOMPARE(period(*tavlora.window, "Timer_Refresh"), 8000);

        tavlora.pick("Cmd_KO_Feld", [](QDialog& picker) {
            QCOMPARE(rowsOf(picker, "List1")[0][2], "/");
            // Row 2 is Jugend with its field of 0: Cmd_Hinzu adds nothing, and the count below
            // stays at 1.
            clickRow(picker, "List1", 2);
            click(picker, "Cmd_Hinzu");
        });
        QCOMPARE(tavlora.displays().size(), 1);
        tavlora.pick("Cmd_KO_Feld", [](QDialog& picker) {
            // Check1 is ticked when the picker opens, so this click clears it for the 64 field.
            click(picker, "Check1");
            doubleClickRow(picker, "List1", 3);
        });
        QCOMPARE(tavlora.displays(), QStringList({"FORM__KO_3", "FORM__KO_4"}));
        QCOMPARE(tavlora.window->hall().displays.all().last()->size(), QSize(910, 673));

        // The refresh redraws what the draw table holds now.
        byes[1].spi = "Neu";
        // draw still holds the old name. Building it anew from byes drops E_B, which therefore has
        // to be appended again.
        draw = byes.table();
        pair.appendTo(draw);
        putTable(tavlora.sandbox.exchangeFile("_Ext_Zeit.dbf"), draw);
        fire(*tavlora.window, "Timer_Refresh");
        QCOMPARE(bracket->board().text("F1"), "Neu");
        QCOMPARE(period(*tavlora.window, "Timer_Refresh"), 8000);
        // The mode counts at the moment of the tick: the one before kept the period at 8000, and
        // with Swiss set the next one switches the timer off.
        tavlora.window->hall().state.ch_turnier_aktiv = display::TournamentMode::Swiss;
        fire(*tavlora.window, "Timer_Refresh");
        QCOMPARE(period(*tavlora.window, "Timer_Refresh"), 0);
    }
};

GUI_TEST_MAIN(EinzelWahlTest)
#include "einzel_wahl_test.moc"

/*
 * Checks the modes Top24, Top48 and Top16 of the winners window, from the exchange tables to the
 * places shown, saved and exported. A test puts its tables with Podiva::put, calls start(), enters
 * a mode by its check box and reads the lists back as short texts. To play a correction it puts a
 * table again and fires Timer1 by hand instead of waiting for it. Long names, where the tables
 * give them, replace the short ones, and several tests turn on which player they are attached to.
 * One test fills a place list directly, without a window.
 */
#include "exchange/retry.h"
#include "support/groups.h"
#include "support/gui.h"
#include "support/sandbox.h"
#include "support/tables.h"
#include "winners/final_places.h"
#include "winners/form_siegerliste.h"
#include "winners/winners_tables.h"

#include <QCheckBox>
#include <QLabel>
#include <QTableView>
#include <QTimer>

using namespace support;
using namespace winners;

namespace {

// Each entry is a field's name followed by its dBASE type and width. The records below give their
// values in this order, separated by bars, so a field inserted here shifts the values of all of
// them.
const QString slotLayout = "D_1 C1, FD1 C3, Spi C20, Lfd_Nr N3, FD2 C3, Gew C20, G_Nr1 N3, P_Nr N3, Skp N3";
// The long names come last so that a record may stop before them: "1|Berg|BergClub" leaves those
// three fields blank.
const QString playerLayout =
    "LfdNr N3, Name_a C20, Verein_a C14, L_Nachname C30, L_Vorname C25, L_Verein C30";

/// Two men of one short name play for place 1; the match for place 3 is being played; a woman
/// without long names loses the women's final.
dbase::Table top24Bracket(int champion)
{
    // The winner's name reads "Berg" whichever of the two won, so the number after it is all that
    // tells them apart: 2 makes Bergmann Bert champion, 1 the Berg without long names. The match
    // for place 3 has a table note in place of a winner and the number 0, so it must yield no
    // places yet.
    return makeTable(slotLayout, {QString("H|R1|Berg|1|R2|Berg|%1|1|1").arg(champion), "H|R2|Berg|2|||0|0|0",
                                  "H|R3|Cord|3|R4|<Tisch: 4>|0|3|1", "H|R4|Dahl|4|||0|0|0",
                                  "D|R1|Eck|5|R2|Fink|6|1|1", "D|R2|Fink|6|||0|0|0"});
}

dbase::Table top24Players()
{
    return makeTable(playerLayout, {"1|Berg|BergClub", "2|Berg|BergClub|Bergmann|Bert|TTC Lang", "3|Cord|C",
                                    "4|Dahl|D", "5|Eck|EckClub", "6|Fink|F|Finkel|Fiona|SV Fink"});
}

struct Podiva {
    // Opens no window yet. The tests put their tables first and then call start(), so that the
    // form finds them when it is created. The export folder is made here, so these tests do not
    // depend on its being created on demand.
    Podiva()
    {
        prepareLocalFiles();
        std::ignore = saveExchangeFolder(sandbox.exchangeFolder());
        QDir().mkpath(sandbox.path("home/Quendrix"));
    }

    void put(const QString& file, const dbase::Table& table) { putTable(sandbox.exchangeFile(file), table); }

    void start()
    {
        window = std::make_unique<Form_Siegerliste>();
        window->show();
        settle();
    }

    /// "place name|club" of the named places of one list.
    QStringList places(const QString& list) const
    {
        // Looked up inside Cont_Top48, because the window has a second Grid1, the knockout list.
        // Column 1 holds the place, 2 the name and 3 the club.
        const QAbstractItemModel& model = *child<QTableView>(child(*window, "Cont_Top48"), list).model();
        QStringList rows;
        for (int row = 0; row < model.rowCount(); ++row) {
            if (const QString name = model.index(row, 2).data().toString(); !name.isEmpty())
                rows << model.index(row, 1).data().toString() + ' ' + name + '|'
                            + model.index(row, 3).data().toString();
        }
        return rows;
    }

    /// Presses a button and chooses from the menu that it opens.
    void choose(const QString& button, const QString& entry)
    {
        // Queued ahead of the click, which waits in the menu until an entry is chosen.
        QTimer::singleShot(0, [entry] { chooseFromMenu(entry); });
        click(*window, button);
    }

    QByteArray exported(const QString& file) const
    {
        return fileBytes(sandbox.path("home/Quendrix/" + file));
    }

    // The window stands last so that it is destroyed before the sandbox and the boxes.
    Sandbox sandbox;
    exchange::PauseOverride noSleep;
    Boxes boxes;
    std::unique_ptr<Form_Siegerliste> window;
};

} // namespace

class FinalRoundsTest : public QObject {
    Q_OBJECT

private slots:
    void top24B()
    {
        Podiva podiva;
        podiva.put("Ext_Top24_KO.dbf", top24Bracket(2));
        podiva.put("Ext_Top24_Spi.dbf", top24Players());
        podiva.put("Ext_H_17.dbf", groupTable("AB 3:1, AC 3:1, BC 3:1"));
        // Has to follow the put, because writing the table gives it the current time again.
        backdate(podiva.sandbox.exchangeFile("Ext_Top24_KO.dbf"), 2);
        podiva.start();
        podiva.boxes.take();
        QVERIFY(child(*podiva.window, "Check_Top24").isEnabled());
        QVERIFY(!child(*podiva.window, "Check_Top24a").isEnabled());

        click(*podiva.window, "Check_Top24");
        const QString date = QDate::currentDate().addDays(-2).toString("dd.MM.yyyy");
        QCOMPARE(podiva.boxes.takeTexts(),
                 QStringList{"ACHTUNG alte Daten:|Top24 Daten nicht von Heute !!  (" + date + ")|2500|stop"});
        // The place is padded to two characters. Number 2 won and shows long names, number 1 falls
        // back to his short name and club, and places 3 and 4 are absent while their match is
        // open. The group table Ext_H_17 supplies the places from 17 on, where A beat B and C, and
        // B beat C.
        QCOMPARE(podiva.places("Grid1"),
                 QStringList({" 1 Bergmann Bert|TTC Lang", " 2 Berg|BergClub", "17 Name A|Verein A",
                              "18 Name B|Verein B", "19 Name C|Verein C"}));
        QCOMPARE(podiva.places("Grid2"), QStringList({" 1 Finkel Fiona|SV Fink", " 2 Eck|EckClub"}));
        QVERIFY(!child(*podiva.window, "Grid1").isVisible());
        // The long surname is saved in a field of its own beside the composed name; the export
        // below writes the first name in front, "Bert Bergmann", where the list shows "Bergmann
        // Bert".
        QCOMPARE(recordsOf(tableAt("Top24_m.dbf"), {"_Platz", "_Name", "_LNachname"}).first(),
                 "1|Bergmann Bert|Bergmann");

        podiva.choose("Cmd_Excel_2", "1. männlich ('.csv'-Datei erstellen)");
        QCOMPARE(podiva.exported("__Top24_Urkunden_Daten.csv"),
                 QByteArray("Platz;Name;Verein\r\r\n 1.;Bert Bergmann;TTC Lang\r\n 2.;Berg;BergClub\r\n"
                            "17.;Name A;Verein A\r\n18.;Name B;Verein B\r\n19.;Name C;Verein C"));
        QCOMPARE(
            podiva.boxes.takeTexts(),
            QStringList{
                "|E R L E D I G T  !!\n\n__Top24_Urkunden_Daten.csv     in:  'C:\\Quendrix'   gespeichert.|5000|none"});
        QCOMPARE(period(*podiva.window, "Timer1"), 5000);

        // The result is corrected: the champion is the other Berg, who has no long names.
        podiva.put("Ext_Top24_KO.dbf", top24Bracket(1));
        // Firing the refresh timer by hand makes the window read the corrected bracket now.
        fire(*podiva.window, "Timer1");
        QCOMPARE(podiva.places("Grid1").mid(0, 2),
                 QStringList({" 1 Berg|BergClub", " 2 Bergmann Bert|TTC Lang"}));
        // The empty third field matters: the surname of the former champion must not stay behind
        // in the record of place 1.
        QCOMPARE(recordsOf(tableAt("Top24_m.dbf"), {"_Platz", "_Name", "_LNachname"}).first(), "1|Berg|");
    }

    void ticksOfPlacesAndLeavingTheMode()
    {
        Podiva podiva;
        podiva.put("Ext_Top24_KO.dbf", top24Bracket(2));
        podiva.put("Ext_Top24_Spi.dbf", top24Players());
        podiva.start();
        click(*podiva.window, "Check_Top24");
        auto& men = child<QTableView>(child(*podiva.window, "Cont_Top48"), "Grid1");
        // Column 0 holds the ticks. visualRect() answers in viewport coordinates, so the click has
        // to go to the viewport and not to the view.
        QTest::mouseClick(men.viewport(), Qt::LeftButton, {},
                          men.visualRect(men.model()->index(0, 0)).center());
        QVERIFY(podiva.window->placeLists().men.rows[0].done);
        click(*podiva.window, "Check_Filter_ein");
        // With the filter on, this option leaves the places that are still to be done, so the
        // ticked first place disappears.
        click(*podiva.window, "Option2");
        QCOMPARE(podiva.places("Grid1"), QStringList{" 2 Berg|BergClub"});

        podiva.choose("Cmd_Excel_2", "1. männlich ('.csv'-Datei erstellen)");
        // The export follows the filter: the ticked champion gets no line.
        QCOMPARE(podiva.exported("__Top24_Urkunden_Daten.csv"),
                 QByteArray("Platz;Name;Verein\r\r\n 2.;Berg;BergClub"));

        // Out of the mode and in again: the ticks are gone.
        click(*podiva.window, "Check_Top24");
        // This Grid1 is the knockout list, visible again as soon as the mode is left.
        QVERIFY(child(*podiva.window, "Grid1").isVisible());
        click(*podiva.window, "Check_Top24");
        QVERIFY(!podiva.window->placeLists().men.rows[0].done);
    }

    void top48LowerHalf()
    {
        Podiva podiva;
        // The extra field D_2 carries "un" for the lower half. The record numbered 5 there comes
        // out as places 29 and 30, that is, 24 further down than its number.
        podiva.put("Ext_Top48_KO.dbf", makeTable(slotLayout + ", D_2 C2",
                                                 {"H|R1|Cord|3|R2|Cord|3|5|1|un", "H|R2|Dahl|4|||0|0|0|un"}));
        podiva.put("Ext_Top48_Spi.dbf", top24Players());
        podiva.start();
        click(*podiva.window, "Check_Top48");
        QCOMPARE(podiva.places("Grid1"), QStringList({"29 Cord|C", "30 Dahl|D"}));
        QVERIFY(!child(*podiva.window, "Lbl_Info_Platzierung").isVisible());
    }

    void top16()
    {
        Podiva podiva;
        // A line names a group, its first place in the list, how many of its players are taken
        // over, and whether they belong to the women's list.
        const QString listLayout = "Gruppe C4, pl_16 N2, quali N2, fem L1";
        podiva.put("Ext_Top16m_Gruppen.dbf", makeTable(listLayout, {"H1|1|2|F"}));
        // H2 begins with an H but carries T in `fem`, and its players appear in the women's list:
        // the field decides, not the group's name.
        podiva.put("Ext_Top16w_Gruppen.dbf", makeTable(listLayout, {"D1|13|6|T", "H2|3|1|T"}));
        podiva.put("Ext_H1.dbf", groupTable("AB 3:1, AC 3:1, BC 3:1"));
        // B beat A and C, and A beat C, while D and E have not played. The order is B, A, D, E, C.
        // Six places from 13 would reach 18, but the list ends at 16, so C finds no row.
        podiva.put("Ext_D1.dbf", groupTable("AB 1:3, AC 3:1, BC 3:1, AD, BD, CD, AE, BE, CE, DE"));
        podiva.put("Ext_H2.dbf", groupTable("AB 1:3"));
        // The number has blanks around it and must still match player A, who therefore appears as
        // Lang Anton in the groups.
        podiva.put("Ext_Spi_Langtext_RLT.dbf",
                   makeTable("InternalNr C13, Nachname C30, Vorname C25, Verein C30",
                             {" Nr A | Lang | Anton | TTC Lang "}));
        podiva.start();
        click(*podiva.window, "Check_Top16");
        QCOMPARE(child<QLabel>(*podiva.window, "Lbl_Info_Platzierung").text(),
                 "Platzierung ändert sich bei neuer Ergebniseingabe !");
        QCOMPARE(podiva.places("Grid1"), QStringList({" 1 Lang Anton|TTC Lang", " 2 Name B|Verein B"}));
        QCOMPARE(podiva.places("Grid2"),
                 QStringList({" 3 Name B|Verein B", "13 Name B|Verein B", "14 Lang Anton|TTC Lang",
                              "15 Name D|Verein D", "16 Name E|Verein E"}));

        // Only the men's group is played further: its places follow, the women's stay.
        podiva.put("Ext_H1.dbf", groupTable("AB 1:3, AC 3:1, BC 3:1"));
        fire(*podiva.window, "Timer1");
        // B now beat A, so the two change places; the long name moves with the player and does not
        // stick to the row.
        QCOMPARE(podiva.places("Grid1"), QStringList({" 1 Name B|Verein B", " 2 Lang Anton|TTC Lang"}));
        QCOMPARE(podiva.places("Grid2").size(), 5);

        podiva.choose("Cmd_Excel_2", "2. weiblich  ('.csv'-Datei erstellen)");
        QCOMPARE(
            podiva.exported("__Top16_Urkunden_Daten.csv"),
            QByteArray(
                "Platz;Name;Verein\r\r\n 3.;Name B;Verein B\r\n13.;Name B;Verein B\r\n14.;Anton Lang;TTC Lang\r\n"
                "15.;Name D;Verein D\r\n16.;Name E;Verein E"));
    }

    void missingGroupListsAreReportedSparingly()
    {
        Podiva podiva;
        // An empty list is enough to make the mode available at the start. It is deleted before
        // the click, so the mode is entered with both lists missing.
        podiva.put("Ext_Top16m_Gruppen.dbf", makeTable("Gruppe C4, pl_16 N2, quali N2, fem L1"));
        podiva.start();
        QFile::remove(podiva.sandbox.exchangeFile("Ext_Top16m_Gruppen.dbf"));
        click(*podiva.window, "Check_Top16");
        // With both lists missing, two refreshes out of three show the panel.
        QStringList shown;
        // Each round notes the panel first, hides it through Timer3 if it is shown, and then
        // refreshes. Hiding it matters: a panel left open would count as shown in the following
        // round.
        for (int refresh = 0; refresh < 6; ++refresh) {
            const bool panel = child(*podiva.window, "Cont_Mdg2").isVisible();
            shown << (panel ? child<QLabel>(child(*podiva.window, "Cont_Mdg2"), "Label2").text() : "-");
            if (panel)
                fire(*podiva.window, "Timer3");
            fire(*podiva.window, "Timer1");
        }
        const QString line = "Endrunden-Gruppen verm. noch nicht erzeugt.";
        QCOMPARE(shown, QStringList({line, line, "-", line, line, "-"}));
    }

    void blankInternalNumbersMatchNoLongName()
    {
        standings::Standings group(2);
        group[0].player.name = "Ohne Nummer";
        group[1].player.name = "Mit Nummer";
        group[1].player.internalNumber = "7";
        PlaceList list = PlaceList::empty(16, false);
        // One long name has a blank number, as the first player has. Two blanks must not count as
        // a match, or he would become "Falsch F". "7 " has to match "7" despite its trailing
        // blank.
        fillTop16Group(list, {1, 2, false}, group, {{"", "Falsch", "F", ""}, {"7 ", "Richtig", "R", ""}});
        QCOMPARE(list.rows[0].name, "Ohne Nummer");
        QCOMPARE(list.rows[1].name, "Richtig R");
    }

    void withoutLongNamesNothingIsExported()
    {
        Podiva podiva;
        podiva.put("Ext_Top48_KO.dbf", makeTable(slotLayout + ", D_2 C2"));
        // The player table lacks the fields for long names altogether, which is the case the
        // export refuses.
        podiva.put("Ext_Top48_Spi.dbf", makeTable("LfdNr N3, Name_a C20, Verein_a C14"));
        podiva.start();
        click(*podiva.window, "Check_Top48");
        podiva.boxes.take();
        // A plain click without a queued entry, because the refusal comes before any menu opens.
        click(*podiva.window, "Cmd_Excel_2");
        QCOMPARE(
            podiva.boxes.takeTexts(),
            QStringList{
                "|Abbruch:  alte RLT-Version oder es sind keine 'Click-tt Spieler'\n(ab RLT-Version 3.11.2)|0|stop"});
        QCOMPARE(podiva.exported("__Top48_Urkunden_Daten.csv"), QByteArray());
    }
};

// Supplies the main function that runs the slots of the class above.
GUI_TEST_MAIN(FinalRoundsTest)
#include "final_rounds_test.moc"

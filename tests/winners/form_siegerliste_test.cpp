/*
 * Checks the winners window in knockout mode: the four places worked out from the draw, the
 * operator's ticks, the filter, the information panels, and the choice of the exchange folder.
 * Podiva writes the knockout tables into a sandbox and then starts the form. From there a test
 * changes the tables, fires a timer by hand and looks at the grid, at winners() or at the local
 * table Siegerliste.dbf. Much of it guards the ticks, which must outlast rebuilt lists,
 * disciplines that vanish for a while, restarts and kills. Destroying and creating the form again
 * over the same files stands for a new run.
 */
#include "desktop/lamp.h"
#include "exchange/paths.h"
#include "exchange/retry.h"
#include "support/faults.h"
#include "support/groups.h"
#include "support/gui.h"
#include "support/sandbox.h"
#include "support/tables.h"
#include "winners/form_siegerliste.h"
#include "winners/winners_tables.h"

#include <QCheckBox>
#include <QLabel>
#include <QTableView>
#include <QTimer>

using namespace support;
using namespace winners;

namespace {

// The three layouts give the field names and dBASE types of the knockout tables; records in the
// tests follow the same field order.
const QString disciplineLayout = "Disz C3, Bemerkung C25, Feld N2, akt L1, Doppel L1";
const QString drawLayout =
    "Disz C3, Setz_Nr N2, Spi C20, Lfd_Nr N3, Mal N1, Gew C20, G_Nr1 N3, G_Nr2 N3, Ergebnis C10";
const QString participantLayout = "Lfd_Nr N3, Name C14, Vorname C10, Verein C20, InternalNr C13";

/// A field of 8 of each discipline, "HE" by default: records 2 and 6 are the semi-finals, 4 the
/// final, 8 the match for third place. `winners` gives the winner's number of each record, in order;
/// 0 for none.
dbase::Table fieldOf8(const QList<int>& winners, const QStringList& codes = {"HE"})
{
    // Example: {1, 1, 3, 1, 5, 5, 7, 0} sends 1 and 5 to the final through records 2 and 6, lets 1
    // win it in record 4, and leaves the match for third place open in record 8.
    dbase::Table table = makeTable(drawLayout);
    for (const QString& code : codes) {
        for (int k = 1; k <= 8; ++k) {
            // value() gives 0 beyond the end of the list, so an empty list means a draw in which
            // nothing has been played.
            const int winner = winners.value(k - 1);
            table.append({code, k, "", k, 1, winner ? QString("Gew %1").arg(winner) : "", winner, 0, ""});
        }
    }
    return table;
}

dbase::Table participants()
{
    dbase::Table table = makeTable(participantLayout);
    for (int number = 1; number <= 8; ++number) {
        // The first three fields go in by position, the others by name. Number 5 becomes Name5
        // Vor5 of Club 5 with the internal number N5, which lets an expected text be read back to
        // its number.
        const int index = table.append({number, QString("Name%1").arg(number), QString("Vor%1").arg(number)});
        table.set(index, u"Verein", QString("Club %1").arg(number));
        table.set(index, u"InternalNr", QString("N%1").arg(number));
    }
    return table;
}

struct Podiva {
    // An empty argument means the sandbox's own folder, so a test that needs an empty path has to
    // save it afterwards itself.
    explicit Podiva(const QString& folder = {})
    {
        prepareLocalFiles();
        std::ignore = saveExchangeFolder(folder.isEmpty() ? sandbox.exchangeFolder() : folder);
    }

    // `disciplines` fills the list of disciplines and `drawn` the draw. They are separate so that
    // a discipline can be missing from the list while its matches still stand. Calling this again
    // replaces all three tables.
    void putKnockout(const QList<int>& winners, const QStringList& disciplines = {"HE|Herren Einzel|8|T|F"},
                     const QStringList& drawn = {"HE"})
    {
        putTable(sandbox.exchangeFile("_Ext_ko_Disz.dbf"), makeTable(disciplineLayout, disciplines));
        putTable(sandbox.exchangeFile("_Ext_Zeit.dbf"), fieldOf8(winners, drawn));
        putTable(sandbox.exchangeFile("_Ext_ko_Teiln.dbf"), participants());
    }

    /// Ends the program as a kill does: the working folder keeps what it held at this moment,
    /// whatever closing the window would have done to it.
    void kill()
    {
        // Taken before the window closes, because closing may still write to or delete local
        // files.
        const QMap<QString, QByteArray> left = contentsOf(".");
        window.reset();
        // The folder is emptied before the copies go back; otherwise a file that closing had
        // created would survive, which a kill could not have left.
        for (const QString& file : contentsOf(".").keys())
            QFile::remove(file);
        for (const auto& [file, bytes] : left.asKeyValueRange())
            putFile(file, bytes);
    }

    /// The four ticks of each discipline of the list, one text per discipline.
    QStringList ticks() const
    {
        QStringList texts;
        for (const DisciplinePlaces& discipline : window->winners()) {
            // For example "HE x---" when just the first place of HE is done.
            QString done = discipline.code + ' ';
            for (const Place& place : discipline.places)
                done += place.done ? 'x' : '-';
            texts << done;
        }
        return texts;
    }

    void start()
    {
        window = std::make_unique<Form_Siegerliste>();
        window->show();
        settle();
    }

    /// The texts of one column of the knockout list, row by row.
    QStringList column(int number) const
    {
        // Column 0 of this grid holds the discipline, 1 the ticks and 2 the text of the place. A
        // discipline takes four rows.
        const QAbstractItemModel& model = *child<QTableView>(*window, "Grid1").model();
        QStringList texts;
        for (int row = 0; row < model.rowCount(); ++row)
            texts << model.index(row, number).data().toString();
        return texts;
    }

    /// Ticks a box of the list as the operator does, by clicking it.
    void tick(const QString& list, int row, int column)
    {
        // The row counts through the list as it is shown, so a filter changes which place a number
        // means.
        auto& view = child<QTableView>(*window, list);
        const QModelIndex index = view.model()->index(row, column);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(index).center());
    }

    bool panelShown(const QString& panel) const { return child(*window, panel).isVisible(); }
    QString panelLine(const QString& panel, int line) const
    {
        return child<QLabel>(child(*window, panel), QString("Label%1").arg(line)).text();
    }

    Sandbox sandbox;
    exchange::PauseOverride noSleep;
    Boxes boxes;
    // Declared last and so destroyed first, while the sandbox and the boxes are still there.
    std::unique_ptr<Form_Siegerliste> window;
};

} // namespace

class FormSiegerlisteTest : public QObject {
    Q_OBJECT

private slots:
    void createsItsTablesAtTheFirstStart()
    {
        const Sandbox sandbox;
        QVERIFY(prepareLocalFiles().isEmpty());
        QCOMPARE(recordsOf(tableAt("Urkunde_Cfg.dbf")), QStringList{"C:\\Quendrix"});
        const QByteArray winners = fileBytes("Siegerliste.dbf");
        QCOMPARE(winners.size(), 1832 + 1); // the header and the end mark
        // The header stores its own length and that of a record in two bytes each, the low one
        // first: 40 + 7 * 256 = 1832 and 107 + 4 * 256 = 1131. The casts keep a byte above 127
        // from counting as negative.
        QCOMPARE(quint8(winners[8]) + 256 * quint8(winners[9]), 1832);
        QCOMPARE(quint8(winners[10]) + 256 * quint8(winners[11]), 1131);

        // An older, shorter table is replaced; the current one keeps its records.
        putTable("Siegerliste.dbf", makeTable("disziplin C17, erl_1 L1", {"Alt|T"}));
        prepareLocalFiles();
        // The number of fields shows that the table was built anew and that the shorter one was
        // not kept.
        QCOMPARE(tableAt("Siegerliste.dbf").fields().size(), size_t(48));
        QVERIFY(saveWinners({{"Herren", "HE", false, {}}}));
        // A further run must leave a table of the current layout alone, or each start would lose
        // the saved winners.
        prepareLocalFiles();
        QCOMPARE(tableAt("Siegerliste.dbf").size(), 1);
    }

    void showsTheFourPlaces()
    {
        Podiva podiva;
        // Semi-finals won by 1 and 5, the final by 5, the third place by 8 of the lower half.
        podiva.putKnockout({1, 1, 3, 5, 5, 5, 8, 8});
        podiva.start();
        QCOMPARE(podiva.column(0).first(), "Herren Einzel");
        // Records 2 and 6 send 1 and 5 to the final and record 4 gives it to 5, so 1 is second.
        // Record 8 puts 8 third, and 3, who lost to 1 in the semi-final, takes the other third
        // place.
        QCOMPARE(podiva.column(2), QStringList({"1.  Name5 Vor5   (Club 5)", "2.  Name1 Vor1   (Club 1)",
                                                "3.  Name8 Vor8   (Club 8)", "3.  Name3 Vor3   (Club 3)"}));
        QVERIFY(child(*podiva.window, "Lbl_Info_Platz3").isVisible());
        QCOMPARE(period(*podiva.window, "Timer1"), 10000);
        QCOMPARE(period(*podiva.window, "Timer2"), 1200);
        // One firing of Timer2 is enough to change the lamp's colour.
        fire(*podiva.window, "Timer2");
        QCOMPARE(child<desktop::Lamp>(*podiva.window, "Shape_Dat_neu").color(), QColor(0, 111, 111));
    }

    void ticksSurviveRebuildsAndARestart()
    {
        Podiva podiva;
        podiva.putKnockout({1, 1, 3, 0, 5, 5, 7, 0});
        podiva.start();
        podiva.tick("Grid1", 2, 1);
        // The tick is in the table right after the click, not first when the window closes, so an
        // abrupt end cannot lose it.
        QVERIFY(tableAt("Siegerliste.dbf")[0].flag(tableAt("Siegerliste.dbf").column(u"erl_3")));

        // The final is played: the list is rebuilt with the tick where it was.
        podiva.putKnockout({1, 1, 3, 1, 5, 5, 7, 0});
        fire(*podiva.window, "Timer1");
        QCOMPARE(podiva.column(2).first(), "1.  Name1 Vor1   (Club 1)");
        // The tick belongs to the third place, whose row stayed the same while the first two were
        // filled in.
        QVERIFY(podiva.window->winners()[0].places[2].done);

        // The office rewrites its list and leaves it empty for a moment.
        putTable(podiva.sandbox.exchangeFile("_Ext_ko_Disz.dbf"), makeTable(disciplineLayout));
        fire(*podiva.window, "Timer1");
        // An empty list is taken as one that is being rewritten, and the former winners stay.
        QCOMPARE(podiva.window->winners().size(), size_t(1));

        // The process is killed; the next start still knows the tick.
        podiva.window.reset();
        // The list of disciplines was emptied above, so the tables are put again before the new
        // start.
        podiva.putKnockout({1, 1, 3, 1, 5, 5, 7, 0});
        podiva.start();
        QVERIFY(podiva.window->winners()[0].places[2].done);
        // The final was decided after the tick, and its place must not come back as done.
        QVERIFY(!podiva.window->winners()[0].places[0].done);
    }

    void ticksOfADisciplineMissingForARebuildComeBack()
    {
        Podiva podiva;
        // DE is in the list but has no draw here, so it shows four rows without names.
        const QStringList both{"HE|Herren Einzel|8|T|F", "DE|Damen Einzel|0|T|F"};
        podiva.putKnockout({1, 1, 3, 1, 5, 5, 7, 0}, both);
        podiva.start();
        // Rows 0 and 3 are the first and the fourth place of HE, which comes first in the list.
        podiva.tick("Grid1", 0, 1);
        podiva.tick("Grid1", 3, 1);

        // The office rewrites its list and, for one refresh, lacks the men's singles.
        podiva.putKnockout({1, 1, 3, 1, 5, 5, 7, 0}, {"DE|Damen Einzel|0|T|F"});
        fire(*podiva.window, "Timer1");
        // Unlike an empty list, a shorter one is believed: HE disappears, and its ticks have to
        // wait elsewhere.
        QCOMPARE(podiva.window->winners().size(), size_t(1));
        QCOMPARE(podiva.window->winners()[0].code, "DE");

        podiva.putKnockout({1, 1, 3, 1, 5, 5, 7, 0}, both);
        fire(*podiva.window, "Timer1");
        const auto ticks = [&podiva](int discipline) {
            QList<bool> done;
            for (const Place& place : podiva.window->winners()[discipline].places)
                done << place.done;
            return done;
        };
        // The ticks return to the discipline they were set for and do not slide to the one that
        // had moved up into its row.
        QCOMPARE(ticks(0), QList<bool>({true, false, false, true}));
        QCOMPARE(ticks(1), QList<bool>({false, false, false, false}));
        QCOMPARE(tableAt("Siegerliste.dbf")[0].flag(tableAt("Siegerliste.dbf").column(u"erl_4")), true);

        // Missing once more, in a table of an earlier day, which leaving a final round empties:
        // the waiting ticks go with it.
        podiva.putKnockout({1, 1, 3, 1, 5, 5, 7, 0}, {"DE|Damen Einzel|0|T|F"});
        fire(*podiva.window, "Timer1");
        // The age of the table is what makes leaving the final round empty it, so the file is
        // dated back after the last refresh has written it.
        backdate("Siegerliste.dbf", 2);
        // Tables with a single field and no records are enough to make the Top48 mode available.
        putTable(podiva.sandbox.exchangeFile("Ext_Top48_KO.dbf"), makeTable("D_1 C1"));
        putTable(podiva.sandbox.exchangeFile("Ext_Top48_Spi.dbf"), makeTable("LfdNr N3"));
        // Lets the window notice the tables just put, so that the box can be clicked; the other
        // tests put them before the start.
        fire(*podiva.window, "Timer2");
        click(*podiva.window, "Check_Top48");
        click(*podiva.window, "Check_Top48");
        podiva.putKnockout({1, 1, 3, 1, 5, 5, 7, 0}, both);
        fire(*podiva.window, "Timer1");
        QCOMPARE(podiva.window->winners().size(), size_t(2));
        QCOMPARE(ticks(0), QList<bool>({false, false, false, false}));
        // With the ticks the file that keeps them between runs has to go, or a later start would
        // bring them back.
        QVERIFY(!QFile::exists(waitingTicksFile));
    }

    void ticksWaitingForTheirDisciplineSurviveAKill()
    {
        Podiva podiva;
        const QStringList three{"HE|Herren Einzel|8|T|F", "DE|Damen Einzel|8|T|F", "HD|Herren Doppel|8|T|T"};
        const QStringList drawn{"HE", "DE", "HD"};
        const QList<int> played{1, 1, 3, 1, 5, 5, 7, 0};
        podiva.putKnockout(played, three, drawn);
        podiva.start();
        podiva.tick("Grid1", 0, 1);
        // Written as four rows for each discipline before plus the place: 4 + 1 is the second
        // place of DE, and 8 + 2 the third of HD.
        podiva.tick("Grid1", 4 + 1, 1);
        podiva.tick("Grid1", 8 + 2, 1);

        // The KO program rewrites its list and has written one record of three; its draws stand.
        podiva.putKnockout(played, {three[1]}, drawn);
        fire(*podiva.window, "Timer1");
        // The list has shrunk to DE, but the draw still knows HE and HD, which tells a
        // half-written list from disciplines that were really removed.
        QCOMPARE(podiva.ticks(), QStringList{"DE -x--"});
        podiva.kill();

        podiva.putKnockout(played, three, drawn);
        podiva.start();
        // Both waiting ticks had to be on disk before the kill, as the new window has no other
        // source for them.
        QCOMPARE(podiva.ticks(), QStringList({"HE x---", "DE -x--", "HD --x-"}));
        // Once all ticks have found their disciplines again, nothing may be left waiting.
        QVERIFY(!QFile::exists(waitingTicksFile));

        // A whole list and its draws without the doubles: the office has removed them, and their
        // tick goes as they do.
        podiva.putKnockout(played, {three[0], three[1]}, {"HE", "DE"});
        // Now the list and the draw agree that HD is gone, so its tick is dropped instead of being
        // kept. The restart with all three shows HD without it.
        fire(*podiva.window, "Timer1");
        podiva.kill();
        podiva.putKnockout(played, three, drawn);
        podiva.start();
        QCOMPARE(podiva.ticks(), QStringList({"HE x---", "DE -x--", "HD ----"}));
    }

    void longNamesOfTheKnockoutProgram()
    {
        Podiva podiva;
        podiva.putKnockout({1, 1, 3, 1, 5, 5, 7, 0});
        // Just the player with the number N1 has a long name; the others must fall back to the
        // participants' table.
        putTable(podiva.sandbox.exchangeFile("_Ext_KO_Spi_Langtext.dbf"),
                 makeTable("InternalNr C13, Nachname C40, Vorname C40, Verein C40",
                           {"N1|Langenscheidt-Oberhuber|Maximiliane|Tischtennisfreunde Großstadt 1950"}));
        podiva.start();
        // The club is cut to 30 characters, which ends it after the 1 of 1950.
        QCOMPARE(podiva.column(2).first(),
                 "1.  Langenscheidt-Oberhuber Maximiliane   (Tischtennisfreunde Großstadt 1)");
        QCOMPARE(podiva.column(2).at(1), "2.  Name5 Vor5   (Club 5)");

        // With long names the export asks nothing.
        QDir().mkpath(podiva.sandbox.path("home/Quendrix"));
        QTimer::singleShot(0, [] { chooseFromMenu("1. *.csv-Datei für Serienbrief (Urkunden)"); });
        click(*podiva.window, "Cmd_Excel_2");
        // The one box is the report of success; a question about cut names would have made it two.
        QCOMPARE(podiva.boxes.take().size(), 1);
        // The ß is the single byte 0xDF, so the file is not written as UTF-8. The club is cut here
        // just as in the list.
        QVERIFY(fileBytes(podiva.sandbox.path("home/Quendrix/__KO-Plätze_1_3_Urkunden_Daten.csv"))
                    .contains(
                        "\r\nHerren Einzel;1.;Maximiliane Langenscheidt-Oberhuber;Tischtennisfreunde Gro\xdf"
                        "stadt 1\r\n"));
    }

    void filtersTheList()
    {
        Podiva podiva;
        podiva.putKnockout({1, 1, 3, 1, 5, 5, 7, 0}, {"HE|Herren Einzel|8|T|F", "DE|Damen Einzel|0|T|F"});
        podiva.start();
        QCOMPARE(podiva.column(2).size(), 8);
        click(*podiva.window, "Check_Filter_ein");
        // The filter hides the discipline without a draw and leaves the four rows of HE.
        QCOMPARE(podiva.column(2).size(), 4);
        click(*podiva.window, "Option2");
        // Ticked rows stay in place until the whole discipline is done, which is why the row
        // numbers 0 to 3 hold throughout the loop. With the fourth tick all four rows go at once.
        for (int place = 0; place < 4; ++place)
            podiva.tick("Grid1", place, 1);
        QCOMPARE(podiva.column(2).size(), 0);
        // erl_1_4 is the mark for the whole discipline, set when its four single ticks are.
        QVERIFY(tableAt("Siegerliste.dbf")[0].flag(tableAt("Siegerliste.dbf").column(u"erl_1_4")));
    }

    void theFilterSwitchHoldsForTheKnockoutListAfterAFinalRound()
    {
        Podiva podiva;
        podiva.putKnockout({1, 1, 3, 1, 5, 5, 7, 0}, {"HE|Herren Einzel|8|T|F", "DE|Damen Einzel|0|T|F"});
        putTable(podiva.sandbox.exchangeFile("Ext_Top48_KO.dbf"), makeTable("D_1 C1"));
        putTable(podiva.sandbox.exchangeFile("Ext_Top48_Spi.dbf"), makeTable("LfdNr N3"));
        podiva.start();
        // Switched off during the final round: back in knockout mode the list is whole again.
        click(*podiva.window, "Check_Filter_ein");
        click(*podiva.window, "Check_Top48");
        // The switch is shared by both modes, but this click falls while the knockout list is
        // hidden. The list must follow the switch when it returns, not the state in which it was
        // left.
        click(*podiva.window, "Check_Filter_ein");
        click(*podiva.window, "Check_Top48");
        QCOMPARE(podiva.column(2).size(), 8);
        // And switched on there, the knockout list is filtered when it comes back.
        click(*podiva.window, "Check_Top48");
        click(*podiva.window, "Check_Filter_ein");
        click(*podiva.window, "Check_Top48");
        QCOMPARE(podiva.column(2).size(), 4);
    }

    void panels_data()
    {
        // The folder is the path to save; an empty text and "laptop" are special cases that the
        // test below resolves. shownFor is the period of the timer that hides the panel again.
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("shownFor");

        QTest::newRow("no path")
            << ""
            << "Cont_Mdg1"
            << "Eingabe Netzwerk-Pfad  zum  LAN-WLAN Laptop wo KO-Prg. läuft oder zum RLT   für Top16 /24 /48  "
            << 5000;
        QTest::newRow("network gone") << "\\\\Rechner2\\Quendrix"
                                      << "Cont_Mdg4"
                                      << "Netzwerk-Pfad  falsch oder LAN-WLAN Unterbruch !" << 3500;
        QTest::newRow("local folder, no list") << "C:\\Quendrix"
                                               << "Cont_Mdg3"
                                               << "Vermutlich KO-Prg. noch nicht gestartet." << 3000;
        QTest::newRow("other folder, no list") << "laptop"
                                               << "Cont_Mdg2"
                                               << "LAN / WLAN  Unterbruch" << 5000;
    }

    void panels()
    {
        QFETCH(QString, folder);
        QFETCH(QString, panel);
        QFETCH(QString, line);
        QFETCH(int, shownFor);
        // "laptop" becomes the sandbox's own folder, which exists but holds no list.
        Podiva podiva(folder == "laptop" ? "" : folder);
        // The local folder has to exist, so that its row fails for want of a list and not for want
        // of the folder.
        QDir().mkpath(exchange::nativePath("C:\\Quendrix"));
        // The constructor has put the sandbox's folder in place of the empty path, so it is
        // overwritten here, before the form reads it.
        if (folder.isEmpty())
            QVERIFY(saveExchangeFolder(""));
        podiva.start();
        QVERIFY(podiva.panelShown(panel));
        // In Cont_Mdg3 the text compared is on the second line; the other panels have theirs on
        // the first.
        QCOMPARE(podiva.panelLine(panel, panel == "Cont_Mdg3" ? 2 : 1), line);
        QCOMPARE(period(*podiva.window, "Timer3"), shownFor);
        fire(*podiva.window, "Timer3");
        QVERIFY(!podiva.panelShown(panel));

        // A click on a line hides the panel at once; the fourth line of the missing files is a note.
        fire(*podiva.window, "Timer1");
        // Hiding the panel does not settle the cause, so the next refresh shows it again.
        QVERIFY(podiva.panelShown(panel));
        if (panel == "Cont_Mdg3") {
            // A click on the note must leave the panel open, unlike the click on the first line
            // below.
            QTest::mouseClick(&child(child(*podiva.window, panel), "Label4"), Qt::LeftButton);
            QVERIFY(podiva.panelShown(panel));
        }
        QTest::mouseClick(&child(child(*podiva.window, panel), "Label1"), Qt::LeftButton);
        QVERIFY(!podiva.panelShown(panel));
    }

    void staleDataOncePerRun()
    {
        Podiva podiva;
        podiva.putKnockout({});
        // The list counts as stale from one day on. Dating it back follows putKnockout, which
        // would renew the time.
        backdate(podiva.sandbox.exchangeFile("_Ext_ko_Disz.dbf"), 1);
        podiva.start();
        QVERIFY(podiva.panelShown("Cont_Mdg2"));
        QCOMPARE(podiva.panelLine("Cont_Mdg2", 1), "Daten nicht von Heute:");
        fire(*podiva.window, "Timer3");
        // The data are as old as before, yet this refresh keeps quiet: the operator has had the
        // notice in this run.
        fire(*podiva.window, "Timer1");
        QVERIFY(!podiva.panelShown("Cont_Mdg2"));
    }

    void oldWinnersAreEmptied()
    {
        Podiva podiva;
        QVERIFY(saveWinners({{"Herren", "HE", false, {}}}));
        backdate("Siegerliste.dbf", 2);
        podiva.start();
        // Two days are too old and the table is emptied at the start; one day, further down, is
        // still kept. So an event that runs over two days keeps its winners.
        QCOMPARE(tableAt("Siegerliste.dbf").size(), 0);
        podiva.window.reset();
        QVERIFY(saveWinners({{"Herren", "HE", false, {}}}));
        backdate("Siegerliste.dbf", 1);
        podiva.start();
        QCOMPARE(podiva.window->winners().size(), size_t(1));
    }

    void choosesTheExchangeFolder()
    {
        Podiva podiva;
        podiva.start();
        podiva.boxes.take();
        const QString subfolder = podiva.sandbox.path("laptop/Quendrix/CH-TURNIER");
        putFile(subfolder + "/Ext_ch_Ak_Ausw.dbf", "");
        // The answer to the file dialog is laid ready before the click that opens it.
        whenAskedForFile(subfolder + "/Ext_ch_Ak_Ausw.dbf");
        click(*podiva.window, "Cmd_Pfad");
        // A file chosen in this subfolder is refused with a box, and the refresh carries on at its
        // usual period.
        QCOMPARE(podiva.boxes.take().value(0).title, "Pfad-Fehler:");
        QCOMPARE(period(*podiva.window, "Timer1"), 10000);

        const QString other = podiva.sandbox.path("laptop2/quendrix2");
        putTable(other + "/Ext_Top48_KO.dbf", makeTable("D_1 C1"));
        putTable(other + "/Ext_Top48_Spi.dbf", makeTable("LfdNr N3"));
        whenAskedForFile(other + "/Ext_Top48_KO.dbf");
        click(*podiva.window, "Cmd_Pfad");
        // The chosen file stands for its folder: the folder is what is saved, with the separators
        // of the system.
        QCOMPARE(loadExchangeFolder(), QDir::toNativeSeparators(other));
        QVERIFY(child(*podiva.window, "Check_Top48").isEnabled());
        // The new folder has tables for Top48 but no knockout list, so the mode becomes available
        // while the panel about the missing list appears.
        QVERIFY(podiva.panelShown("Cont_Mdg2"));
    }

    void helpWindow()
    {
        Podiva podiva;
        podiva.start();
        QString title;
        int width = 0;
        bool closedByItsButton = false;
        // The title and the width are copied while the dialog exists, since the click on Cmd_info
        // returns after it has closed.
        whenDialogOpens("Info_Urkunden_Serienbrief_", [&](QDialog& help) {
            title = help.windowTitle();
            width = help.width();
            click(help, "Cmd_Info_Ende2");
            // Noted right after the click inside the dialog, so that it is the button that closed
            // it and nothing that happens later.
            closedByItsButton = !help.isVisible();
        });
        click(*podiva.window, "Cmd_info");
        QCOMPARE(title, "Info zum Serienbrief drucken (WORD)");
        QCOMPARE(width, 650);
        QVERIFY(closedByItsButton);
    }

    void refreshSwitch()
    {
        Podiva podiva;
        podiva.putKnockout({});
        podiva.start();
        click(*podiva.window, "Check_autom");
        // Switched off, the refresh timer reports a period of 0, and Shape_auto_aus makes that
        // state visible. Switching it on again has to bring back the full 10000.
        QCOMPARE(period(*podiva.window, "Timer1"), 0);
        QVERIFY(child(*podiva.window, "Shape_auto_aus").isVisible());
        click(*podiva.window, "Check_autom");
        QCOMPARE(period(*podiva.window, "Timer1"), 10000);
        QVERIFY(!child(*podiva.window, "Shape_auto_aus").isVisible());
    }
};

GUI_TEST_MAIN(FormSiegerlisteTest)
#include "form_siegerliste_test.moc"

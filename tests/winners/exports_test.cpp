/*
 * Exercises the ways in which results leave the winners window: semicolon-separated files for mail
 * merge, spreadsheet files, the print preview and printed pages. The window tests build a Podiva,
 * which saves a winners table before it creates the form, and then click a button while a queued
 * timer picks the menu entry. Message boxes gather in Boxes and files handed to another program in
 * Opened, so that a test compares outcomes after the click. The tests of sheets, page breaks and
 * preview widths call the functions directly, without a window. Where a test reads its result back
 * with an external tool, it is skipped if that tool is not installed.
 */
#include "desktop/placement.h"
#include "exchange/files.h"
#include "exchange/retry.h"
#include "support/gui.h"
#include "support/sandbox.h"
#include "support/tables.h"
#include "winners/form_siegerliste.h"
#include "winners/preview_form.h"
#include "winners/printed_lists.h"
#include "winners/spreadsheet_lists.h"
#include "winners/winners_tables.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

using namespace support;
using namespace winners;

namespace {

/// Records what would be opened in another program.
class Opened : public QObject {
    Q_OBJECT

public:
    // Qt finds the slot by the name "open" at run time, so renaming it compiles but catches
    // nothing. The handler holds for the whole process; the destructor takes it back so that it
    // does not reach into the next test.
    Opened() { QDesktopServices::setUrlHandler("file", this, "open"); }
    ~Opened() override { QDesktopServices::unsetUrlHandler("file"); }

    QStringList files;

public slots:
    void open(const QUrl& url) { files << url.toLocalFile(); }
};

// Fills the first `named` places and leaves the rest blank. With named = 2, places 1 and 2 are
// held by Spieler1 and Spieler2; with 0 the discipline exists but names nobody. `named` must not
// exceed the number of places a discipline has.
DisciplinePlaces discipline(const QString& title, const QString& code, bool doubles, int named)
{
    DisciplinePlaces places{.title = title, .code = code, .doubles = doubles, .places = {}};
    for (int place = 0; place < named; ++place) {
        places.places[place].player = {QString("Spieler%1").arg(place + 1), "Vor", "TTC", "",
                                       QString("Spieler%1 Vor").arg(place + 1)};
        if (doubles)
            places.places[place].partner = {QString("Partner%1").arg(place + 1), "Pia", "SV", "", ""};
    }
    return places;
}

/// A window in knockout mode whose winners table the last run left.
struct Podiva {
    // The winners are on disk before the form is created, because the form takes its list from
    // there at the start. No exchange tables are put, so nothing replaces that list during the
    // test.
    explicit Podiva(const WinnersList& winners)
    {
        prepareLocalFiles();
        std::ignore = saveExchangeFolder(sandbox.exchangeFolder());
        std::ignore = saveWinners(winners);
        window = std::make_unique<Form_Siegerliste>();
        window->show();
        settle();
        // Drops whatever boxes the start raised, so that the tests can compare the exact list of
        // boxes that their own clicks cause.
        boxes.take();
    }

    // The chooser is queued before the press, since the press waits inside the open menu and the
    // zero timer fires from that menu's event loop. The other way round, nobody would choose and
    // the press would not return. The entry is captured by value because the lambda runs later.
    void choose(const QString& entry, const std::function<void()>& press)
    {
        QTimer::singleShot(0, [entry] { chooseFromMenu(entry); });
        press();
    }

    // In the sandbox the folder that the messages call C:\Quendrix lies under home/Quendrix.
    QString exported(const QString& file) const { return sandbox.path("home/Quendrix/" + file); }

    // The order of these members matters: they are destroyed from the bottom up, so the window
    // goes first, while the sandbox, the boxes and the file handler that it may still use exist.
    Sandbox sandbox;
    exchange::PauseOverride noSleep;
    Boxes boxes;
    Opened opened;
    std::unique_ptr<Form_Siegerliste> window;
};

/// The text of a PDF, page by page.
QStringList pdfPages(const QString& file)
{
    // The final "-" sends the text to standard output instead of a file beside the PDF.
    QProcess text;
    text.start("pdftotext", {"-layout", file, "-"});
    text.waitForFinished();
    // The tool ends each page with a form feed, so the split leaves an empty piece behind the last
    // page: "a\fb\f" gives "a", "b" and "", and the last one is dropped. Empty output gives one
    // empty piece and thus no pages, which the page count of the caller then rejects.
    QStringList pages = QString::fromUtf8(text.readAllStandardOutput()).split('\f');
    pages.removeLast();
    return pages;
}

} // namespace

// Qt Test runs each private slot as a test of its own; a slot ending in _data supplies the rows
// for the slot of the same name without that ending.
class ExportsTest : public QObject {
    Q_OBJECT

private slots:
    void knockoutMailMerge()
    {
        // Three cases in one list: four single places, a discipline without names, and a doubles
        // discipline with one pair.
        Podiva podiva({discipline("Herren", "HE", false, 4), discipline("Damen", "DE", false, 0),
                       discipline("Dopp. Herren", "HD", true, 1)});
        // The names are not the long ones: the operator is asked, and says no first.
        podiva.choose("1. *.csv-Datei für Serienbrief (Urkunden)",
                      [&] { click(*podiva.window, "Cmd_Excel_2"); });
        QCOMPARE(
            podiva.boxes.takeTexts(),
            QStringList{
                "|alte KO-Version od. Teiln. sind nicht aus einer 'Click-tt Datei'.\n(Click-Daten ab "
                "KO-Version 4.0.2)\n\nMit ev. abgeschnittenen Daten weitermachen (Handergänzung) ?|0|stop"});
        QVERIFY(!QFile::exists(podiva.exported("__KO-Plätze_1_3_Urkunden_Daten.csv")));

        // The folder is created where this computer has none of its own.
        QVERIFY(!QFileInfo::exists(podiva.sandbox.path("home/Quendrix")));
        // The answer has to be queued before the click, as the question is raised and answered
        // inside it. Without a queued answer the question counted as refused above.
        podiva.boxes.answers = {QMessageBox::Yes};
        podiva.choose("1. *.csv-Datei für Serienbrief (Urkunden)",
                      [&] { click(*podiva.window, "Cmd_Excel_2"); });
        // The bytes are compared exactly, line ends included: the heading has an ending of its
        // own, and nothing follows the last record. Places 3 and 4 both read "3.", Damen adds no
        // line because nobody is named, and the one doubles pair gives two lines, one with each
        // partner in front, so that each gets a certificate.
        QCOMPARE(
            fileBytes(podiva.exported("__KO-Plätze_1_3_Urkunden_Daten.csv")),
            QByteArray(
                "Disziplin;Platz;Name;Verein\r\r\nHerren;1.;Vor Spieler1;TTC\r\nHerren;2.;Vor Spieler2;TTC"
                "\r\nHerren;3.;Vor Spieler3;TTC\r\nHerren;3.;Vor Spieler4;TTC"
                "\r\nDoppel Herren;1.;V. Spieler1 / P. Partner1;TTC / SV"
                "\r\nDoppel Herren;1.;P. Partner1 / V. Spieler1;SV / TTC"));
        // The question comes first in the list of boxes and the report of success last, hence
        // last().
        QCOMPARE(
            podiva.boxes.takeTexts().last(),
            "|E R L E D I G T  !!\n\n__KO-Plätze_1_3_Urkunden_Daten.csv\n\nin:  'C:\\Quendrix'   gespeichert !|5000|none");
        // After an export the refresh timer runs at 5000 instead of the 10000 it has after a plain
        // start.
        QCOMPARE(period(*podiva.window, "Timer1"), 5000);
    }

    void aFileThatCannotBeWrittenSaysWhy_data()
    {
        // `blocking` is "file" where a plain file takes the folder's place, otherwise empty.
        // `failingStep` is the disk step made to fail, with -1 in the row that needs no forced
        // failure.
        QTest::addColumn<QString>("blocking");
        QTest::addColumn<int>("failingStep");
        QTest::addColumn<QString>("box");
        // A refused replacement gets a box of its own, without the title "Datei Fehler", because
        // the usual cause is a word processor that still holds the file.
        const QString heldOpen =
            "|C:\\Quendrix\\__KO-Plätze_1_3_Urkunden_Daten.csv\nist schon geöffnet !!  Kann somit nicht "
            "überschrieben werden.\n\nVermutlich durch Serienbrief von WORD. Bitte dort Datei schließen u. "
            "Vorgang wiederhohlen.|0|stop";
        QTest::newRow("a file where the folder belongs")
            << "file" << -1 << "Datei Fehler|C:\\Quendrix: Der Ordner konnte nicht angelegt werden.|0|stop";
        QTest::newRow("the disk is full")
            << "" << int(exchange::DiskStep::Write)
            << "Datei Fehler|C:\\Quendrix\\__KO-Plätze_1_3_Urkunden_Daten.csv: Auf dem Datenträger ist "
               "kein Platz mehr.|0|stop";
        QTest::newRow("the word processor holds it") << "" << int(exchange::DiskStep::Replace) << heldOpen;
    }

    void aFileThatCannotBeWrittenSaysWhy()
    {
        QFETCH(QString, blocking);
        QFETCH(int, failingStep);
        QFETCH(QString, box);
        Podiva podiva({discipline("Herren", "HE", false, 1)});
        const QString file = podiva.exported("__KO-Plätze_1_3_Urkunden_Daten.csv");
        // Either the folder cannot be created because a file has its name, or an earlier export
        // exists whose content must outlive the failed attempt.
        if (blocking == "file")
            putFile(podiva.sandbox.path("home/Quendrix"), "");
        else
            putFile(file, "vorher");
        // The override is asked at the disk steps of the export: nullopt lets a step go ahead, a
        // Failure makes it fail with that text. It has to stay in scope until the click is done.
        const exchange::DiskOverride disk(
            [failingStep](exchange::DiskStep step, const QString& path) -> std::optional<Failure> {
                if (int(step) != failingStep)
                    return std::nullopt;
                // The kind decides the box: Other passes its text through to the operator, whereas
                // Denied at the replacement becomes the message about the open file.
                return step == exchange::DiskStep::Write
                           ? Failure{Failure::Kind::Other, path, "Auf dem Datenträger ist kein Platz mehr."}
                           : Failure{Failure::Kind::Denied, path, "Die Datei konnte nicht ersetzt werden."};
            });
        // This entry asks nothing about missing long names, so the box of the failure is the
        // single one expected below.
        podiva.choose("2. Testdaten f. Urkunden Justierung (csv)",
                      [&] { click(*podiva.window, "Cmd_Excel_2"); });
        QCOMPARE(podiva.boxes.takeTexts(), QStringList{box});
        // Whether the writing or the replacing failed, the former export must still be whole. In
        // the row with the blocked folder there is no such file to look at.
        if (blocking.isEmpty())
            QCOMPARE(fileBytes(file), QByteArray("vorher"));
        QCOMPARE(period(*podiva.window, "Timer1"), 5000);
    }

    void knockoutSpreadsheetFile()
    {
        Podiva podiva({discipline("Herren", "HE", false, 2)});
        // The menu with this entry opens through the hidden gesture on the button, not through a
        // plain click.
        podiva.choose("Speichern in Datei, für OpenOffice",
                      [&] { hiddenGesture(*podiva.window, "Cmd_Excel_2"); });
        const QString file = podiva.exported("KO-Diszipline_Urkunden_Daten.xls");
        QCOMPARE(podiva.opened.files, QStringList{QFileInfo(file).absoluteFilePath()});
        // The length is given because the text ends in a zero byte; without it the array would
        // hold three bytes and the fourth would go unchecked.
        QVERIFY(fileBytes(file).startsWith(QByteArray("\x09\x02\x06\x00", 4)));
        QCOMPARE(
            podiva.boxes.takeTexts(),
            QStringList{
                "|Datei in C:\\Quendrix\n\nals   'KO-Diszipline_Urkunden_Daten.xls'   gespeichert !|5000|none"});
    }

    void spreadsheetListOpensInTheSpreadsheetProgram()
    {
        // These lists go to a folder under the system's temporary folder, not to C:\Quendrix as
        // the other exports do.
        const QString folder = QDir::temp().filePath("Podiva_Listen");
        Podiva podiva({discipline("Herren", "HE", false, 4), discipline("Doppel", "HD", true, 4)});
        for (const QString& entry :
             QStringList{"Doppel-Diszipline (in Excel eintragen)", "Einzel-Diszipline (in Excel eintragen)"})
            podiva.choose(entry, [&] { click(*podiva.window, "Cmd_Excel_1"); });
        QCOMPARE(podiva.opened.files.size(), 2);
        // Success is silent here: the opened spreadsheet is the report, so no box may appear.
        QCOMPARE(podiva.boxes.takeTexts(), QStringList());
        for (const QString& list : podiva.opened.files) {
            QCOMPARE(QFileInfo(list).absolutePath(), QFileInfo(folder).absoluteFilePath());
            QVERIFY(list.endsWith(".xlsx"));
            // An .xlsx file is a ZIP archive, and those begin with "PK".
            QVERIFY(fileBytes(list).startsWith("PK"));
        }
        // Each list needs its own name, or the second would overwrite the first while the
        // spreadsheet program has it open.
        QVERIFY(podiva.opened.files[0] != podiva.opened.files[1]);
        QCOMPARE(period(*podiva.window, "Timer1"), 5000);

        // The operator changes the first list and saves it where it was opened. A list that no
        // run noted, as an earlier version left them, is no less the operator's.
        const QString& saved = podiva.opened.files[0];
        // Extra bytes are enough to make the file differ from what the window wrote, which is what
        // marks it as the operator's. `saved` refers into opened.files, so no further list may be
        // opened while it is in use.
        const QByteArray changed = fileBytes(saved) + "operator";
        putFile(saved, changed);
        const QString unnoted = folder + "/Podiva_Liste_gestern.xlsx";
        putFile(unnoted, "PK");
        // The next start clears away only what is as it was written.
        podiva.window.reset();
        // The reset above comes first so that two windows never exist at once: a plain assignment
        // would build the new one before destroying the old, and the clearing belongs to a fresh
        // start.
        podiva.window = std::make_unique<Form_Siegerliste>();
        QCOMPARE(fileBytes(saved), changed);
        QVERIFY(!QFile::exists(podiva.opened.files[1]));
        QVERIFY(QFile::exists(unnoted));
        // A second start checks that the changed list is not merely spared once and cleared away a
        // run later.
        podiva.window.reset();
        podiva.window = std::make_unique<Form_Siegerliste>();
        QCOMPARE(fileBytes(saved), changed);
        // No start removes these two, and the next test expects exactly one matching file in this
        // folder.
        for (const QString& list : {saved, unnoted})
            QFile::remove(list);
    }

    void aSpreadsheetListThatNoProgramOpensStaysAndSaysWhere()
    {
        Podiva podiva({discipline("Herren", "HE", false, 4)});
        // A computer without a program for the list: the system finds nothing to open it with.
        QDesktopServices::unsetUrlHandler("file");
        // PATH belongs to the whole process, so its value is kept and changed just around the
        // click. The window already exists by then, and its start is not affected.
        const QByteArray formerPath = qgetenv("PATH");
        qputenv("PATH", podiva.sandbox.path("no-programs").toLocal8Bit());
        podiva.choose("Einzel-Diszipline (in Excel eintragen)",
                      [&] { click(*podiva.window, "Cmd_Excel_1"); });
        // Restored before the first comparison: a failing QCOMPARE leaves the function at once and
        // would hand the changed PATH to the tests after it.
        qputenv("PATH", formerPath);
        const QStringList lists =
            QDir(QDir::temp().filePath("Podiva_Listen")).entryList({"Podiva_Liste_*.xlsx"}, QDir::Files);
        // The name of the list is not known beforehand, so it is found by its pattern; this check
        // also guards the uses of lists[0] below.
        QCOMPARE(lists.size(), 1);
        const QString folder = QDir::toNativeSeparators(QDir::temp().filePath("Podiva_Listen"));
        QCOMPARE(podiva.boxes.takeTexts(),
                 QStringList{QString("|Kein Tabellenprogramm gefunden, die Liste wurde nicht geöffnet !\n\n"
                                     "Liste:  '%1'\nin:  '%2'   gespeichert !\n\n"
                                     "(Datei dort mit Excel oder OpenOffice öffnen.)|0|stop")
                                 .arg(lists[0], folder)});
        QVERIFY(fileBytes(QDir::temp().filePath("Podiva_Listen/" + lists[0])).startsWith("PK"));
        QFile::remove(QDir::temp().filePath("Podiva_Listen/" + lists[0]));
    }

    void aSpreadsheetListThatCannotBeWrittenLeavesNothing()
    {
#ifdef Q_OS_UNIX
        Podiva podiva({discipline("Herren", "HE", false, 4)});
        {
            // A full disk: no file of this process may grow past a few bytes.
            rlimit former{};
            getrlimit(RLIMIT_FSIZE, &former);
            // Passing the size limit raises SIGXFSZ, which by default ends the process. Ignored,
            // it lets the write fail with an error that the export can report.
            const auto formerSignal = signal(SIGXFSZ, SIG_IGN);
            // Just the soft limit drops, to 64 bytes. The hard limit keeps its value, because an
            // unprivileged process could not raise it again afterwards.
            const rlimit full{64, former.rlim_max};
            setrlimit(RLIMIT_FSIZE, &full);
            podiva.choose("Einzel-Diszipline (in Excel eintragen)",
                          [&] { click(*podiva.window, "Cmd_Excel_1"); });
            // The limit covers all files that the process writes, the test log included, so it is
            // lifted before any comparison can fail and leave the function.
            setrlimit(RLIMIT_FSIZE, &former);
            signal(SIGXFSZ, formerSignal);
        }
        QCOMPARE(podiva.boxes.take().size(), 1);
        QVERIFY(podiva.opened.files.isEmpty());
        // The pattern has no ending, so a partly written file under another extension would be
        // found too.
        QCOMPARE(QDir(QDir::temp().filePath("Podiva_Listen")).entryList({"Podiva_Liste_*"}, QDir::Files),
                 QStringList());
#else
        QSKIP("needs a file size limit");
#endif
    }

    void printPreview()
    {
        Podiva podiva({discipline("Herren", "HE", false, 4)});
        QString pages;
        QSize size;
        // Registered before the click, since the click returns when the dialog has closed. The
        // values are copied out and compared afterwards: a failing QCOMPARE in the lambda would
        // leave the lambda but not the test.
        whenDialogOpens("Preview2_Form", [&](QDialog& preview) {
            settle();
            pages = child<QLabel>(preview, "Lbl_Seite").text();
            size = preview.size();
        });
        click(*podiva.window, "Cmd_Drucken");
        QCOMPARE(pages, "Seite 1 von 1");
        QCOMPARE(size.width(), 1160);
        QCOMPARE(size.height(), desktop::usableScreen().height() - 85);
        // A preview leaves the refresh at its usual 10000, unlike the exports.
        QVERIFY(period(*podiva.window, "Timer1") == 10000);
    }

    void printsWholeDisciplinesUnderTheirHeads()
    {
        const Sandbox sandbox;
        WinnersList list;
        // Two digits in each title let the pattern below count disciplines without counting the
        // column head "Disziplin", which has no number.
        for (int number = 1; number <= 40; ++number)
            list.push_back(discipline(QString("Disziplin %1").arg(number, 2, 10, QChar('0')), "D", false, 4));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName("liste.pdf");
        const PrintedList printed{Layout::Siegerliste, list, {}, {}, false};
        // Painting comes before the search for pdftotext, so it is exercised even on a computer
        // where the rest is skipped.
        paintList(printer, printed);
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("pdftotext is not installed");
        const QStringList pages = pdfPages("liste.pdf");
        // The count that is computed beforehand has to agree with the pages really painted.
        QCOMPARE(pages.size(), pageCount(printer, printed));
        QVERIFY(pages.size() > 1);
        int disciplines = 0;
        for (const QString& page : pages) {
            QVERIFY(page.contains("Disziplin") && page.contains("Spieler") && page.contains("Partner"));
            // Each discipline stands with its four places on one page.
            const qsizetype here = page.count(QRegularExpression("Disziplin \\d\\d"));
            // A discipline split between two pages would have its first place on one and its
            // fourth on the other, and the counts of that page would differ from its number of
            // titles.
            QCOMPARE(page.count("Spieler1"), here);
            QCOMPARE(page.count("Spieler4"), here);
            disciplines += int(here);
        }
        // The sum over the pages shows that no discipline was lost or printed twice at a page
        // break.
        QCOMPARE(disciplines, 40);
    }

    void previewSizes_data()
    {
        // On a large screen the widths are 850 and 1160. At 1024 the narrow form still fits and
        // the wide one shrinks to 1022; at 800 both come down to 790.
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("narrow");
        QTest::addColumn<int>("wide");
        QTest::newRow("800") << 800 << 790 << 790;
        QTest::newRow("1024") << 1024 << 850 << 1022;
        QTest::newRow("1920") << 1920 << 850 << 1160;
    }

    void previewSizes()
    {
        QFETCH(int, screen);
        QFETCH(int, narrow);
        QFETCH(int, wide);
        QCOMPARE(PreviewForm::widthFor(PreviewForm::Kind::Narrow, screen), narrow);
        QCOMPARE(PreviewForm::widthFor(PreviewForm::Kind::Wide, screen), wide);
    }

    void spreadsheetListReadsBackInLibreOffice()
    {
        const QString office = QStandardPaths::findExecutable("soffice");
        if (office.isEmpty())
            QSKIP("LibreOffice is not installed");
        const Sandbox sandbox;
        PlaceList list = PlaceList::empty(24, true);
        // Place 1 has separate long names and place 17 just one name, to show that the latter ends
        // up in the Nachname column with the first name left blank.
        setHolder(*list.row(1), "Jäger Zoë", "Süd", "Jäger", "Zoë");
        setHolder(*list.row(17), "Gruppe Platz", "SV");
        const Sheet sheet = placeSheet(list, "Top24", true);
        QVERIFY(writeWorkbook(sheet, "liste.xlsx"));
        QProcess convert;
        // A profile of its own keeps the conversion apart from the user's settings and from an
        // office that is already running. The filter options have to yield semicolons and UTF-8,
        // as the rows are read that way below.
        convert.start(office, {"--headless", "-env:UserInstallation=file://" + sandbox.path("profile"),
                               "--convert-to", "csv:Text - txt - csv (StarCalc):59,34,76", "liste.xlsx"});
        // The first start with a new profile can be slow, hence the long wait.
        QVERIFY(convert.waitForFinished(120000));
        const QStringList rows = QString::fromUtf8(fileBytes("liste.csv")).remove('\r').split('\n');
        // The title is row 0 and the heads are row 2, so place n stands in row n + 2: place 17 in
        // 19, place 24 in 26. value() gives an empty text for a missing row, so a short file fails
        // the comparison instead of the access.
        QCOMPARE(rows.value(0), "Top24  Platzierungen   (weiblich);;;");
        QCOMPARE(rows.value(2), "Platz;Vorname;Nachname;Verein");
        QCOMPARE(rows.value(3), " 1.;Zoë;Jäger;Süd");
        QCOMPARE(rows.value(4), " 2.;;;");
        QCOMPARE(rows.value(19), "17.;;Gruppe Platz;SV");
        QCOMPARE(rows.value(26), "24.;;;");
    }

    void doublesListIsLandscape()
    {
        // Cells are keyed by row and column. The list starts at row 5 and a record takes four
        // rows, so the second record covers rows 9 to 12 and its fourth place stands in row 12.
        const Sheet doubles =
            knockoutSheet({discipline("Doppel", "HD", true, 4), discipline("Doppel", "HD", true, 4)}, true);
        QVERIFY(doubles.landscape);
        QCOMPARE(doubles.cells.at({1, 4}).text, "Turnier - Sieger   (Doppel)");
        QCOMPARE(doubles.cells.at({5, 1}).text, "Doppel   ");
        // The second record of the same discipline continues its block.
        QVERIFY(!doubles.cells.contains({9, 1}));
        QCOMPARE(doubles.cells.at({12, 8}).text, "Partner4");
        const Sheet singles =
            knockoutSheet({discipline("Herren", "HE", false, 1), discipline("Damen", "DE", false, 1)}, false);
        QVERIFY(!singles.landscape);
        // The first discipline names one player but still takes its four rows, which puts the next
        // title in row 9 and not directly below.
        QCOMPARE(singles.cells.at({9, 1}).text, "Damen   ");
        QCOMPARE(singles.cells.at({9, 2}).text, "1.");
    }
};

// The include below brings in the generated meta-object code, needed because the Q_OBJECT classes
// are defined in this source file and not in a header.
GUI_TEST_MAIN(ExportsTest)
#include "exports_test.moc"

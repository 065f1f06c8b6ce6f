/*
 * Checks the spreadsheet bytes that the winners code makes by letting programs from outside the
 * project read them. Two tests pass the bytes through readBack, where a Python script with xlrd
 * prints one line per cell, and compare those lines by index or by content. The third has
 * LibreOffice convert a file to CSV and compares one row of it. The first two skip themselves on
 * Windows, the third where soffice is not found.
 */
#include "exchange/files.h"
#include "support/sandbox.h"
#include "winners/spreadsheet_files.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTest>

using namespace winners;

namespace {

/// The cells of the first sheet as an independent reader sees them: "row,column=text" per line, and
/// a line with the column widths in 1/256 of a character.
QString readBack(const QByteArray& bytes)
{
    const support::Sandbox sandbox;
    // The file and the script's argument are the same bare name, so the current folder must be the
    // one that putFile writes to; the process inherits it from the test.
    support::putFile("sheet.xls", bytes);
    // Cells are printed counting from 1, though xlrd counts from 0, and a bold cell has a star
    // before its text. A cell that holds an empty text still prints, as "9,6=". Fonts and column
    // widths are there only with formatting_info.
    const QString script = R"(
import sys, xlrd
book = xlrd.open_workbook(sys.argv[1], formatting_info=True)
sheet = book.sheet_by_index(0)
for r in range(sheet.nrows):
    for c in range(sheet.ncols):
        cell = sheet.cell(r, c)
        if cell.ctype != xlrd.XL_CELL_EMPTY:
            font = book.font_list[book.xf_list[cell.xf_index].font_index]
            bold = '*' if font.bold else ''
            print('%d,%d=%s%s' % (r + 1, c + 1, bold, cell.value))
print('widths', ' '.join(str(sheet.colinfo_map[c].width) for c in sorted(sheet.colinfo_map)))
print('author', book.user_name)
)";
    QProcess python;
    python.start("/usr/bin/python3", {"-c", script, "sheet.xls"});
    python.waitForFinished();
    // Errors are joined to the output, so a missing xlrd or an unreadable file shows as a
    // traceback in the failed comparison.
    return QString::fromUtf8(python.readAllStandardOutput() + python.readAllStandardError());
}

} // namespace

class SpreadsheetFilesTest : public QObject {
    Q_OBJECT

private slots:
    void knockoutFile()
    {
#ifdef Q_OS_WIN
        QSKIP("The independent reader is a Debian package.");
#endif
        DisciplinePlaces doubles{.title = "Dop. Mäd.", .code = "DM", .doubles = true, .places = {}};
        doubles.places[0].player = {"Groß", "Jörg", "TTC Süd", "", ""};
        doubles.places[0].partner = {"Weiß", "Ida", "SV", "", ""};
        doubles.places[0].done = true;
        DisciplinePlaces singles{.title = "Herren", .code = "HE", .doubles = false, .places = {}};
        singles.places[3].player = {"Vier", "", "", "", ""};

        const QStringList lines = readBack(knockoutSpreadsheet({doubles, singles})).split('\n');
        QCOMPARE(lines.mid(0, 8).join(' '),
                 "1,1=Disziplin 1,2=Erl. 1,3=Platz 1,4=Name 1,5=Verein_1 1,6=Doppel_1 "
                 "1,7=Doppel_2 1,8=Verein_2");
        // The title is filled up to 17 characters and a club to 30: 7 + 23 for the first player's,
        // 2 + 28 for the partner's. The two doubles columns name the same pair, once from each
        // player's side.
        QCOMPARE(lines.mid(8, 8).join('|'), "2,1=Dop. Mäd.        |2,2=Erl|2,3=1.|2,4=Jörg Groß|2,5=TTC Süd"
                                                + QString(23, ' ') + "|2,6=Groß / Weiß|2,7=Weiß / Groß|2,8=SV"
                                                + QString(28, ' '));
        // Index 16 fits only because the heading and row 2 print 8 cells each. A place without a
        // holder still has its row, with title and place number.
        QCOMPARE(lines.mid(16, 3).join('|'), "3,1=Dop. Mäd.        |3,2=|3,3=2.");
        // With no first name, the space that joins the two names stays in front.
        QVERIFY(lines.contains("9,4= Vier"));
        // The entry at index 3 is labelled 3., not 4.
        QVERIFY(lines.contains("9,3=3."));
        QVERIFY(lines.contains("9,6="));
        QVERIFY(lines.contains("9,8=" + QString(30, ' ')));
        // One heading and two disciplines of four places make 9 rows, so the last place of the
        // singles is row 9.
        QCOMPARE(lines.filter(QRegularExpression("^\\d+,1=")).size(), 9);
        // 5120 is 20 characters at 256 units each.
        QVERIFY(lines.contains("widths 5120 1097 1462 6582 6582 6582 6582 6582"));
        QVERIFY(lines.contains("author Podiva"));
    }

    void placesFile()
    {
#ifdef Q_OS_WIN
        QSKIP("The independent reader is a Debian package.");
#endif
        // Of the 24 places only 2 and 17 come out: place 3 is done, and the others have no holder.
        PlaceList list = PlaceList::empty(24, false);
        setHolder(*list.row(2), "Lang Ömer", "TTC", "Lang", "Ömer");
        setHolder(*list.row(3), "Fertig", "TTC");
        list.row(3)->done = true;
        setHolder(*list.row(17), "Gruppe Siebzehn", "SV");

        const QStringList lines = readBack(placesSpreadsheet(list)).split('\n');
        QCOMPARE(lines.mid(0, 5).join(' '),
                 "1,1=*Platz 1,2=*Vorname 1,3=*Nachname 1,4=*Verein 1,5=*Vorname_Nachname");
        // First name, surname and club are filled up to 25, 30 and 30 characters; the joined name
        // in the last column is not.
        QCOMPARE(lines.mid(5, 5).join('|'), "2,1= 2.|2,2=Ömer" + QString(21, ' ') + "|2,3=Lang"
                                                + QString(26, ' ') + "|2,4=TTC" + QString(27, ' ')
                                                + "|2,5=Ömer Lang");
        // Place 17 follows at once in row 3. Its holder was set without separate names, so those
        // two columns hold only blanks and the last one takes the holder's whole text.
        QCOMPARE(lines.mid(10, 5).join('|'), "3,1=17.|3,2=" + QString(25, ' ') + "|3,3=" + QString(30, ' ')
                                                 + "|3,4=SV" + QString(28, ' ') + "|3,5=Gruppe Siebzehn");
        QVERIFY(lines.contains("widths 1462 5851 6582 6582 6582"));
    }

    void libreOfficeReadsIt()
    {
        const QString office = QStandardPaths::findExecutable("soffice");
        if (office.isEmpty())
            QSKIP("LibreOffice is not installed");
        const support::Sandbox sandbox;
        PlaceList list = PlaceList::empty(16, true);
        setHolder(*list.row(1), "Jäger Zoë", "Süd", "Jäger", "Zoë");
        support::putFile("Top16.xls", placesSpreadsheet(list));
        QProcess convert;
        // A profile of its own keeps this run apart from a LibreOffice that is already open. In
        // the filter options 59 and 34 are the character codes of semicolon and double quote, and
        // 76 selects UTF-8, which fromUtf8 below relies on.
        convert.start(office, {"--headless", "-env:UserInstallation=file://" + sandbox.path("profile"),
                               "--convert-to", "csv:Text - txt - csv (StarCalc):59,34,76", "Top16.xls"});
        // The default wait of 30 seconds can be too short for a start with a fresh profile.
        QVERIFY(convert.waitForFinished(120000));
        // value(1) is the row after the heading. It gives an empty text when there are fewer
        // lines, so a failed conversion fails the comparison and does not read out of range.
        QCOMPARE(
            QString::fromUtf8(support::fileBytes("Top16.csv")).split(QChar(10)).value(1).remove(QChar(13)),
            " 1.;Zoë                      ;Jäger                         ;Süd                           ;Zoë Jäger");
    }
};

QTEST_GUILESS_MAIN(SpreadsheetFilesTest)
#include "spreadsheet_files_test.moc"

/*
 * Writes the lists as .xlsx workbooks and opens them in the spreadsheet program.
 * writeSpreadsheetList leads the way: it asks for a list, has knockoutSheet or placeSheet fill a
 * Sheet in memory, creates a file and lets writeWorkbook put the Sheet into it through
 * libxlsxwriter. A Sheet is a map of cells by row and column, so the builders can fill it in any
 * order and know nothing of the library. Files are kept after opening, and
 * removeEarlierSpreadsheetLists clears the same folder.
 */
#include "winners/spreadsheet_lists.h"

#include "desktop/message_box.h"
#include "desktop/popup_menu.h"
#include "desktop/shell.h"
#include "winners/written_lists.h"

#include <QDate>
#include <QDir>
#include <QTemporaryFile>

#include <xlsxwriter.h>

namespace winners {
namespace {

/// Each list gets a name of its own: the spreadsheet program may still hold the one before.
const QString listPrefix = "Podiva_Liste_";

/// The name as the lists have always had it.
const QString titleFont = "Ariel";
constexpr int titlePoints = 16;

// The size above 9 points also keeps the title out of Sheet::widths, so a long title does not
// stretch its column but runs on over the empty cells beside it.
void title(Sheet& sheet, int row, int column, const QString& text)
{
    sheet.at(row, column) = {text, titlePoints, true, true, false, titleFont};
}

void head(Sheet& sheet, int row, int column, const QString& text, bool thickBottom)
{
    sheet.at(row, column) = {text, 9, true, false, thickBottom, titleFont};
}

Sheet pageOf(bool landscape)
{
    Sheet sheet;
    sheet.landscape = landscape;
    // "&R" is the spreadsheet code that puts the header text on the right; writeWorkbook adds the
    // same code to the footer.
    sheet.rightHeader = "&R" + QDate::currentDate().toString("dd.MM.yy");
    return sheet;
}

} // namespace

// Cells above 9 points are left out, and a column that holds nothing else gets no entry, so
// writeWorkbook leaves its width alone. "Platz" above "1." gives 5 for that column.
std::map<int, int> Sheet::widths() const
{
    std::map<int, int> widths;
    for (const auto& [place, cell] : cells) {
        if (cell.points <= 9)
            widths[place.second] = std::max(widths[place.second], int(cell.text.size()));
    }
    return widths;
}

// Singles take five columns on an upright page, doubles nine on a wide one, with the partner in
// columns 7 to 9. The list should hold just one of the two sorts, as the layout is chosen once for
// the whole sheet.
Sheet knockoutSheet(const WinnersList& list, bool doubles)
{
    Sheet sheet = pageOf(doubles);
    const int lastHeadColumn = doubles ? 9 : 5;
    if (doubles) {
        title(sheet, 1, 4, "Turnier - Sieger   (Doppel)");
        head(sheet, 3, 4, "SPIELER", false);
        head(sheet, 3, 8, "PARTNER", false);
        // Column 6 only separates player and partner. It gets a head all the same, so that the
        // thick line below the heads runs through.
        const QStringList heads{"", "Platz", "Vorname", "Name", "Verein", "  ", "Vorname", "Name", "Verein"};
        for (int column = 1; column <= lastHeadColumn; ++column)
            head(sheet, 4, column, heads[column - 1], true);
    } else {
        title(sheet, 1, 2, "Turnier - Sieger   (Einzel)");
        const QStringList heads{"", "Platz", "Vorname", "Name", "Verein"};
        for (int column = 1; column <= lastHeadColumn; ++column)
            head(sheet, 3, column, heads[column - 1], true);
    }

    int row = doubles ? 5 : 4;
    const QString* previous = nullptr;
    for (const DisciplinePlaces& discipline : list) {
        // A title that equals the one before is not repeated, and its rows follow on directly.
        // Otherwise an empty row comes between: with four places each, the first singles
        // discipline fills rows 4 to 7 and the next one starts at row 9.
        if (!previous || *previous != discipline.title) {
            if (previous)
                ++row;
            // The three blanks count in Sheet::widths and so leave some room before the next
            // column.
            sheet.at(row, 1) = {discipline.title + "   ", 9, true};
        }
        // Points into the caller's list, which does not change during the loop; null marks the
        // first discipline.
        previous = &discipline.title;
        for (int place = 0; place < placesShown; ++place, ++row) {
            const Place& holder = discipline.places[place];
            sheet.at(row, 2) = {placeText(place), 9, true};
            sheet.at(row, 3).text = holder.player.firstName.trimmed();
            sheet.at(row, 4).text = holder.player.surname.trimmed();
            sheet.at(row, 5).text = holder.player.club.trimmed();
            if (doubles) {
                sheet.at(row, 7).text = holder.partner.firstName.trimmed();
                sheet.at(row, 8).text = holder.partner.surname.trimmed();
                sheet.at(row, 9).text = holder.partner.club.trimmed();
            }
        }
    }
    return sheet;
}

// Row 1 holds the title, row 3 the heads, and the places follow from row 4, ticked or nameless
// ones included. Without long names the fourth head is empty and is there for its thick line.
Sheet placeSheet(const PlaceList& list, const QString& listName, bool longNames)
{
    Sheet sheet = pageOf(false);
    title(sheet, 1, 1, listName + "  Platzierungen   " + (list.women ? "(weiblich)" : "(männlich)"));
    const QStringList heads = longNames ? QStringList{"Platz", "Vorname", "Nachname", "Verein"}
                                        : QStringList{"Platz", "Name", "Verein", ""};
    for (int column = 1; column <= 4; ++column)
        head(sheet, 3, column, heads[column - 1], true);

    int row = 4;
    for (const PlaceRow& place : list.rows) {
        sheet.at(row, 1) = {place.placeText() + '.', 9, true};
        if (longNames && place.hasLongName()) {
            sheet.at(row, 2).text = place.longFirstName.trimmed();
            sheet.at(row, 3).text = place.longSurname.trimmed();
            sheet.at(row, 4).text = place.club.trimmed();
        } else if (longNames) {
            // Without long names the place keeps the name it shows, in the surname's column.
            sheet.at(row, 3).text = place.name.trimmed();
            sheet.at(row, 4).text = place.club.trimmed();
        } else {
            sheet.at(row, 2).text = place.name.trimmed();
            sheet.at(row, 3).text = place.club.trimmed();
        }
        ++row;
    }
    return sheet;
}

// libxlsxwriter collects everything in memory and writes the file in workbook_close, so a path
// that cannot be written usually shows up there and not in workbook_new. It copies the texts it is
// given, which is why the temporary UTF-8 strings may end with each call.
Status writeWorkbook(const Sheet& sheet, const QString& path)
{
    const QByteArray file = QFile::encodeName(path);
    lxw_workbook* workbook = workbook_new(file.constData());
    if (!workbook)
        return Failure{Failure::Kind::Denied, path, "Die Datei konnte nicht angelegt werden."};
    lxw_worksheet* worksheet = workbook_add_worksheet(workbook, nullptr);
    if (sheet.landscape)
        worksheet_set_landscape(worksheet);
    else
        worksheet_set_portrait(worksheet);
    worksheet_set_header(worksheet, sheet.rightHeader.toUtf8().constData());
    worksheet_set_footer(worksheet, ("&R" + sheet.rightFooter).toUtf8().constData());
    worksheet_center_horizontally(worksheet);
    // Rows count from 0 here, so this repeats the title row of the sheet on each printed page.
    worksheet_repeat_rows(worksheet, 0, 0);
    // As wide as the paper, as long as it takes.
    worksheet_fit_to_pages(worksheet, 1, 0);
    constexpr double titleRowPoints = 21;
    worksheet_set_row(worksheet, 0, titleRowPoints, nullptr);

    // One format serves all cells that look the same, since the key holds everything that is set
    // on it. The workbook owns the formats; the map only finds them again.
    std::map<std::tuple<int, bool, bool, bool, QString>, lxw_format*> formats;
    for (const auto& [place, cell] : sheet.cells) {
        // A new key starts as a null pointer, and the reference stores the new format straight
        // into the map.
        lxw_format*& format = formats[{cell.points, cell.bold, cell.underlined, cell.thickBottom, cell.font}];
        if (!format) {
            format = workbook_add_format(workbook);
            format_set_font_size(format, cell.points);
            if (!cell.font.isEmpty())
                format_set_font_name(format, cell.font.toUtf8().constData());
            if (cell.bold)
                format_set_bold(format);
            if (cell.underlined)
                format_set_underline(format, LXW_UNDERLINE_SINGLE);
            if (cell.thickBottom)
                format_set_bottom(format, LXW_BORDER_THICK);
        }
        // Sheet counts from 1 and the library from 0, so cell (1, 1) goes to (0, 0). Written as a
        // string, a text that begins with "=" stays a text. An empty text with a format still
        // makes a formatted cell, which gives the empty heads their thick line.
        worksheet_write_string(worksheet, lxw_row_t(place.first - 1), lxw_col_t(place.second - 1),
                               cell.text.toUtf8().constData(), format);
    }
    // Five characters give a width of 5 * 0.9 + 1.5 = 6. Columns with fewer than two characters
    // are treated as having two, which gives 3.3.
    for (const auto& [column, characters] : sheet.widths())
        worksheet_set_column(worksheet, lxw_col_t(column - 1), lxw_col_t(column - 1),
                             std::max(characters, 2) * 0.9 + 1.5, nullptr);
    // This also frees the workbook, even when it fails, so neither way out has anything left to
    // release.
    if (workbook_close(workbook) != LXW_NO_ERROR)
        return Failure{Failure::Kind::Denied, path, "Die Datei konnte nicht geschrieben werden."};
    return Success();
}

namespace {
/// Says that no program opened the list, and where it lies.
desktop::Message unopenedListMessage(const QString& list)
{
    // Both names go into one arg() call, so a "%2" inside the file name would not be taken for a
    // placeholder.
    const QFileInfo where(list);
    return {QMessageBox::Critical, "",
            QString("Kein Tabellenprogramm gefunden, die Liste wurde nicht geöffnet !\n\n"
                    "Liste:  '%1'\nin:  '%2'   gespeichert !\n\n"
                    "(Datei dort mit Excel oder OpenOffice öffnen.)")
                .arg(where.fileName(), QDir::toNativeSeparators(where.absolutePath()))};
}

} // namespace

// Leaving the popup writes nothing. After that, a failure in creating or writing the file is shown
// and ends the work, while a failure to open it leaves the finished list in place and tells where
// it is.
void writeSpreadsheetList(const ExportSource& source)
{
    const QStringList entries =
        source.mode
            ? QStringList{"männlich (in Excel eintragen)", "weiblich  (in Excel eintragen)"}
            : QStringList{"Einzel-Diszipline (in Excel eintragen)", "Doppel-Diszipline (in Excel eintragen)"};
    const std::optional<int> choice = desktop::choosePopupEntry("EXCEL - Liste", entries);
    if (!choice)
        return;

    Sheet sheet;
    if (source.mode) {
        // As on the printed list, Top24A goes by the name of Top24B; the rows are those of the
        // round that is set.
        const FinalRound round = *source.mode == FinalRound::Top24A ? FinalRound::Top24B : *source.mode;
        sheet = placeSheet(*choice == 0 ? source.lists.men : source.lists.women, listNameOf(round),
                           source.listLongNames());
    } else {
        const bool doubles = *choice == 1;
        WinnersList chosen;
        // Separates singles from doubles for the sheet's layout. The knockout filter is not
        // applied here, so finished disciplines are listed too.
        std::ranges::copy_if(
            source.winners, std::back_inserter(chosen),
            [doubles](const DisciplinePlaces& discipline) { return discipline.doubles == doubles; });
        sheet = knockoutSheet(chosen, doubles);
    }

    // The folder has to exist first, because QTemporaryFile does not create it.
    QDir().mkpath(spreadsheetListFolder());
    QTemporaryFile file(QDir(spreadsheetListFolder()).filePath(listPrefix + "XXXXXX.xlsx"));
    // Otherwise the file would vanish when this function returns, perhaps before the spreadsheet
    // program has read it.
    file.setAutoRemove(false);
    // Opening creates the file and replaces the X's with a unique part; from then on fileName()
    // gives the real name.
    const bool created = file.open();
    Status written = created ? Status(Success())
                             : Status(Failure{Failure::Kind::Denied, file.fileName(), file.errorString()});
    file.close();
    if (written)
        written = writeWorkbook(sheet, file.fileName());
    // Noted before the list is opened, while the file holds just what writeWorkbook put there.
    // After a failed write the remains are removed, but only if the file was created here.
    if (written)
        noteWrittenList(file.fileName());
    else if (created)
        QFile::remove(file.fileName()); // nobody could open what is left of it
    if (!written)
        return desktop::showFailure(written.failure());
    // The list stays: the operator opens it by hand, or on another computer.
    if (!desktop::openFile(file.fileName()))
        desktop::showMessage(unopenedListMessage(file.fileName()));
}

QString spreadsheetListFolder()
{
    // Writing and clearing both ask here, so they work on the same folder.
    return QDir::temp().filePath("Podiva_Listen");
}

void removeEarlierSpreadsheetLists()
{
    removeUnchangedLists(spreadsheetListFolder());
}

} // namespace winners

/*
 * Builds the bytes of the .xls files with the certificate data, one sheet for the knockout
 * disciplines and one for a place list. Both start from startSheet, put the heads in row 1 and the
 * data from row 2 on, and return the bytes without touching a file. Names and clubs are partly
 * padded to the widths of the winners table and partly trimmed, depending on the column.
 */
#include "winners/spreadsheet_files.h"

#include "winners/biff_writer.h"

namespace winners {
namespace {

const QString author = "Podiva";
constexpr int rowHeightPoints = 18;
constexpr int columnWidthCharacters = 14;

// Columns count from 1 and take the given pixel widths in order; any further column keeps the
// default width. The lists below pass one width for each head.
BiffWriter startSheet(std::initializer_list<int> columnPixels)
{
    BiffWriter sheet;
    sheet.setAuthor(author);
    sheet.setDefaultRowHeight(rowHeightPoints);
    sheet.setDefaultColumnWidth(columnWidthCharacters);
    for (int column = 1; const int pixels : columnPixels)
        sheet.setColumnWidth(column++, pixels);
    return sheet;
}

/// A field's full width, as the winners table stores it.
QString asStored(const QString& text, int width)
{
    // Pads with blanks and also cuts: at width 8 "Einzel" gets two blanks, while a text of ten
    // characters loses its last two. An empty text becomes all blanks.
    return text.leftJustified(width, ' ', true);
}

} // namespace

QString placesSpreadsheetFile(const QString& listName)
{
    return listName + "_Urkunden_Daten.xls";
}

QByteArray knockoutSpreadsheet(const WinnersList& disciplines)
{
    BiffWriter sheet = startSheet({140, 30, 40, 180, 180, 180, 180, 180});
    const QStringList heads{"Disziplin", "Erl.",     "Platz",    "Name",
                            "Verein_1",  "Doppel_1", "Doppel_2", "Verein_2"};
    for (int column = 1; const QString& head : heads)
        sheet.addText(1, column++, head);

    // The row runs on across disciplines: with four places each, they start at rows 2, 6 and 10.
    int row = 2;
    for (const DisciplinePlaces& discipline : disciplines) {
        for (int place = 0; place < placesShown; ++place, ++row) {
            const Place& holder = discipline.places[place];
            const Person& player = holder.player;
            const Person& partner = holder.partner;
            sheet.addText(row, 1, asStored(discipline.title, 17));
            sheet.addText(row, 2, holder.done ? "Erl" : "");
            sheet.addText(row, 3, placeText(place));
            sheet.addText(row, 4, player.firstName.trimmed() + ' ' + player.surname.trimmed());
            sheet.addText(row, 5, asStored(player.club, width::club));
            // Doubles get the surnames in both orders, one for each partner: Berg with Kurz gives
            // "Berg / Kurz" in column 6 and "Kurz / Berg" in column 7. Singles leave both empty,
            // but the columns stay so that the club keeps column 8.
            const QString surnames = player.surname.trimmed() + " / " + partner.surname.trimmed();
            sheet.addText(row, 6, discipline.doubles ? surnames : "");
            sheet.addText(row, 7,
                          discipline.doubles ? partner.surname.trimmed() + " / " + player.surname.trimmed()
                                             : "");
            sheet.addText(row, 8, asStored(partner.club, width::club));
        }
    }
    return sheet.bytes();
}

QByteArray placesSpreadsheet(const PlaceList& list)
{
    BiffWriter sheet = startSheet({40, 160, 180, 180, 180});
    const CellFont headFont{"Segoe Ui", 10, true};
    const QStringList heads{"Platz", "Vorname", "Nachname", "Verein", "Vorname_Nachname"};
    for (int column = 1; const QString& head : heads)
        sheet.addText(1, column++, head, headFont);

    int row = 2;
    for (const PlaceRow& place : list.rows) {
        // Skipped places use up no row, so the data has no gaps: if places 1 and 2 are ticked,
        // place 3 stands in row 2.
        if (!place.hasName() || place.done)
            continue;
        sheet.addText(row, 1, place.placeText() + '.');
        sheet.addText(row, 2, asStored(place.longFirstName, width::longFirstName));
        sheet.addText(row, 3, asStored(place.longSurname, width::longSurname));
        sheet.addText(row, 4, asStored(place.club, width::placeClub));
        sheet.addText(row, 5, place.certificateName());
        ++row;
    }
    return sheet.bytes();
}

} // namespace winners

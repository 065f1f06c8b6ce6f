/*
 * Runs each export command from start to end: choose from a popup menu, gather the rows, write the
 * file into the local folder, tell the user. dat_24_serienbrief and writeSpreadsheetFile both
 * branch on source.mode, which is empty for knockout. Every file goes through saveLocally, which
 * shows its own failures, so its callers merely stop on false. Only the mail merge of the Top 16
 * may have to wait for the share, and it finds that out before a menu opens. A cancelled menu or
 * an empty list ends a command before a file is touched.
 */
#include "winners/certificate_exports.h"

#include "desktop/message_box.h"
#include "desktop/popup_menu.h"
#include "desktop/shell.h"
#include "exchange/files.h"
#include "exchange/folders.h"
#include "exchange/paths.h"
#include "winners/mail_merge.h"
#include "winners/spreadsheet_files.h"

namespace winners {
namespace {

using namespace std::chrono_literals;

const QString mergeMenuTitle = "URKUNDEN-DATEN für SERIEN-BRIEF";
const QString nothingNew = "Keine neuen Platzierungen von Teilnehmern !";

QString localFile(const QString& name)
{
    return exchange::localExchangeFolder + '\\' + name;
}

void stop(const QString& text)
{
    desktop::showMessage({QMessageBox::Critical, "", text});
}

void note(const QString& text, std::chrono::milliseconds timeout)
{
    desktop::showMessage({QMessageBox::NoIcon, "", text, timeout});
}

/// Writes one of the files into C:\Quendrix over an earlier one, and creates the folder on a
/// computer that has none of its own. A file that another program holds open gets `heldOpen`; any
/// other failure, such as a full disk, is named as it is. Answers whether the file was written.
bool saveLocally(const QString& name, const QByteArray& bytes, const desktop::Message& heldOpen)
{
    // The folder comes first, since replaceFile needs a place to write to; if it cannot be made,
    // the file is not tried.
    if (const Status folder = exchange::createFolder(exchange::localExchangeFolder); !folder) {
        desktop::showFailure(folder.failure());
        return false;
    }
    const Status saved = exchange::replaceFile(localFile(name), bytes, exchange::Durability::Flushed);
    if (!saved && saved.failure().kind == Failure::Kind::Denied)
        desktop::showMessage(heldOpen);
    else if (!saved)
        desktop::showFailure(saved.failure());
    return bool(saved);
}

bool writeMergeFile(const QString& name, const QByteArray& bytes)
{
    return saveLocally(name, bytes,
                       {QMessageBox::Critical, "",
                        localFile(name)
                            + "\nist schon geöffnet !!  Kann somit nicht überschrieben werden.\n\n"
                              "Vermutlich durch Serienbrief von WORD. Bitte dort Datei schließen u. Vorgang "
                              "wiederhohlen."});
}

/// Asks for the men's or the women's list and writes its mail-merge file.
void writePlaces(const ExportSource& source, const QString& listName)
{
    // The answer is read as counting only the entries that have a text: 0 is the men's list, 1 the
    // women's and 2 the test data, although those stand fifth in the list with its two empty
    // entries.
    const std::optional<int> choice = desktop::choosePopupEntry(
        mergeMenuTitle, {"1. männlich ('.csv'-Datei erstellen)", "2. weiblich  ('.csv'-Datei erstellen)", "",
                         "", "3. Testdaten f. Urkunden Justierung (csv)"});
    if (!choice)
        return;
    // The name depends on the list alone, so men, women and test data of one round share a file,
    // and each export replaces the one before.
    const QString file = placesMergeFile(listName);
    const bool testData = *choice == 2;
    std::vector<MergeRow> rows =
        testData ? placesTestRows() : placesMergeRows(*choice == 0 ? source.lists.men : source.lists.women);
    // Returns before writing, so a file from an earlier export keeps its content.
    if (rows.empty())
        return note(nothingNew, 2000ms);
    if (writeMergeFile(file, placesMergeBytes(rows)))
        note(QString("E R L E D I G T  !!%1\n\n%2     in:  'C:\\Quendrix'   gespeichert.")
                 .arg(testData ? "   (Testdaten)" : "", file),
             5000ms);
}

// Needs source.mode to be set, as it is read without a check. Answers the path it waits for, or an
// empty list once the command is finished, whether it wrote a file or gave up.
QStringList exportPlaces(const ExportSource& source)
{
    const FinalRound round = *source.mode;
    // Both variants of the Top 24 go under the list name of variant B, and so into the same file.
    const QString listName = listNameOf(round == FinalRound::Top24A ? FinalRound::Top24B : round);
    // The Top 16 is judged by whether the long-name table is there, the other rounds by the flags
    // that the source already carries.
    if (round == FinalRound::Top16) {
        const QString longNames = exchange::inFolder(source.exchangeFolder, rltLongNameFile);
        const exchange::Known known = exchange::lookAt(longNames);
        // Nothing has been asked or shown at this point, so the command can simply be started
        // again once the table's state is known.
        if (known == exchange::Known::Pending)
            return {longNames};
        if (known == exchange::Known::Missing) {
            stop("Abbruch:  Es sind keine 'Click-tt Spieler' vorhanden !\n"
                 "Vermutlich wurde das RLT-Prog. neu gestartet !\n\n"
                 "ACHTUNG:  Nach Neustart vom RLT müssen die Urkunden-Daten neu übertragen werden!");
            return {};
        }
    } else if (!(round == FinalRound::Top48 ? source.top48LongNames : source.top24LongNames)) {
        stop("Abbruch:  alte RLT-Version oder es sind keine 'Click-tt Spieler'\n(ab RLT-Version 3.11.2)");
        return {};
    }
    writePlaces(source, listName);
    return {};
}

// Never has to wait for the share: the disciplines and the long-name flag both come with the
// source.
void exportKnockout(const ExportSource& source)
{
    const std::optional<int> choice =
        desktop::choosePopupEntry(mergeMenuTitle, {"1. *.csv-Datei für Serienbrief (Urkunden)", "", "",
                                                   "2. Testdaten f. Urkunden Justierung (csv)"});
    if (!choice)
        return;
    // Counted like the menu of the places, without the empty entries: the test data stand fourth
    // in the list but answer 1.
    const bool testData = *choice == 1;
    std::vector<MergeRow> rows;
    if (testData) {
        rows = knockoutTestRows();
    } else {
        // The question comes only for real data without long names. Anything but a yes ends the
        // command with nothing written; a yes goes on with names that may be cut off.
        if (!source.knockoutLongNames
            && !desktop::askYesNo("",
                                  "alte KO-Version od. Teiln. sind nicht aus einer 'Click-tt Datei'.\n"
                                  "(Click-Daten ab KO-Version 4.0.2)\n\n"
                                  "Mit ev. abgeschnittenen Daten weitermachen (Handergänzung) ?",
                                  QMessageBox::Critical))
            return;
        const WinnersList disciplines = exportedDisciplines(source);
        if (disciplines.empty())
            return note(nothingNew, 2000ms);
        rows = knockoutMergeRows(disciplines);
    }
    if (writeMergeFile(knockoutMergeFile, knockoutMergeBytes(rows)))
        note(QString("E R L E D I G T  !!%1\n\n%2\n\nin:  'C:\\Quendrix'   gespeichert !")
                 .arg(testData ? "   (Testdaten)" : "", knockoutMergeFile),
             5000ms);
}

/// Writes, then opens the file; the message when either fails.
bool saveAndOpen(const QString& name, const QByteArray& bytes)
{
    const desktop::Message inUse{QMessageBox::Critical, "",
                                 "Datei wird zur Zeit bereits verwendet.\n"
                                 "Überschreiben (speichern) der Datei nicht möglich,\n"
                                 "(Wenn alte Datei geschlossen, Vorgang wiederhohlen !)",
                                 5500ms};
    if (!saveLocally(name, bytes, inUse))
        return false;
    // By now the new content is on the disk. If opening fails, the file stays, but the answer is
    // false and the caller leaves out its closing note.
    if (desktop::openFile(localFile(name)))
        return true;
    desktop::showMessage(inUse);
    return false;
}

} // namespace

WinnersList exportedDisciplines(const ExportSource& source)
{
    // With no filter switched on, the disciplines with places are taken.
    return filtered(source.winners, source.knockoutFilter.value_or(ListFilter::WithPlaces));
}

QStringList dat_24_serienbrief(const ExportSource& source)
{
    // An empty mode means knockout, and exportPlaces may read the mode only because of this test.
    if (source.mode)
        return exportPlaces(source);
    exportKnockout(source);
    return {};
}

void writeSpreadsheetFile(const ExportSource& source)
{
    const QString title = "speichern in C:\\Quendrix\\";
    // The Top 16 has no file of its own and writes the knockout one.
    if (source.mode && source.mode != FinalRound::Top16) {
        const std::optional<int> choice = desktop::choosePopupEntry(
            title, {"männlich (in Datei für OpenOffice)", "weiblich  (in Datei für OpenOffice)"});
        if (!choice)
            return;
        const PlaceList& list = *choice == 0 ? source.lists.men : source.lists.women;
        // One row with a name that is not done is enough to go on. A list whose named rows are all
        // done ends with the note, just like an empty one.
        if (std::ranges::none_of(list.rows, [](const PlaceRow& row) { return row.hasName() && !row.done; }))
            return note(nothingNew, 2000ms);
        // Top 24 A is written under the name of Top 24 B; the Top 16 does not get here.
        const FinalRound round = *source.mode == FinalRound::Top48 ? FinalRound::Top48 : FinalRound::Top24B;
        saveAndOpen(placesSpreadsheetFile(listNameOf(round)), placesSpreadsheet(list));
        return;
    }
    // The menu has a single entry, so it only matters whether something was chosen, not which.
    if (!desktop::choosePopupEntry(title, {"Speichern in Datei, für OpenOffice"}))
        return;
    // Without a filter the whole list is taken here, whereas exportedDisciplines then narrows it
    // to the disciplines with places.
    const WinnersList disciplines =
        source.knockoutFilter ? filtered(source.winners, source.knockoutFilter) : source.winners;
    if (disciplines.empty())
        return note("Keine Platzierungen von Teilnehmern !", 2000ms);
    // The note follows only when the file was both written and opened.
    if (saveAndOpen(knockoutSpreadsheetFile, knockoutSpreadsheet(disciplines)))
        note("Datei in C:\\Quendrix\n\nals   'KO-Diszipline_Urkunden_Daten.xls'   gespeichert !", 5000ms);
}

} // namespace winners

/*
 * Builds one row of buttons per office program and the boxes that select the tournament mode. A
 * chosen folder is checked, saved to the settings, put into the shared state and only then
 * announced by pathChosen. Clearing takes the same way through store(), but sends no signal. The
 * mode boxes write straight to the shared state and are not saved here.
 */
#include "start/path_panel.h"

#include "desktop/controls.h"
#include "desktop/path_dialog.h"
#include "display/local_tables.h"
#include "exchange/folders.h"

#include <QGridLayout>

namespace start {

// All that sets one program's row apart from the others, so that the same handlers serve all
// three. settingsField names the setting in which store() saves the path.
struct PathPanel::Row {
    OfficeProgram program;
    QString settingsField;
    desktop::Control choose;
    desktop::Control show;
    desktop::Control clear;
    QString cleared;
};

namespace {

using display::TournamentMode;

QString chooseTip(const QString& laptop)
{
    return QString("Netzwerk-Ordner 'Quendrix' des %1-Laptops wählen.\n"
                   "(Der Ordner 'C:\\Quendrix' des Laptops muß für LAN/WLAN lesend freigegeben sein !)")
        .arg(laptop);
}

QString showTip(const QString& ending)
{
    return "Anzeige des eingegebenen Pfades. (Netzwerkpfad zum Laptop auf dem das " + ending;
}

QString clearTip(const QString& laptop)
{
    return QString("Pfad zum %1 löschen   (Verwendung, wenn  z.B: nur ein Pfad benötigt !)").arg(laptop);
}

// For CH the folder taken may differ from the one chosen, as swissFolderOf() answers with a folder
// of its own; RLT and KO take the chosen one unchanged or not at all.
std::optional<QString> acceptedFolder(OfficeProgram program, const QString& chosen)
{
    if (program == OfficeProgram::CH)
        return exchange::swissFolderOf(chosen);
    return exchange::isExchangeFolder(chosen) ? std::optional(chosen) : std::nullopt;
}

} // namespace

PathPanel::PathPanel(QWidget* parent, display::SharedState& state) : QWidget(parent), m_state(state)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins({});
    grid->setSpacing(1);
    grid->setColumnStretch(1, 1);

    // Only the RLT row's clear button is kept, for lockRltPath().
    m_clearRltPath = addRow(grid, {OfficeProgram::RLT,
                                   "ext_pfad",
                                   {"Cmd_Pfad_RLT", "Netzwerk  RLT-Laptop", chooseTip("RLT")},
                                   {"Cmd_Pfadanzeige_Rlt", "Pfad", showTip("RLT-Programm läuft.)")},
                                   {"Cmd_Clear_Path", "CL", clearTip("RLT-Laptop")},
                                   "Pfadeingabe zum RLT-Laptop wurden gelöscht !"});
    addRow(grid, {OfficeProgram::KO,
                  "ext_pfad_2",
                  {"Cmd_Pfad_KO", "Netzwerk  KO-Laptop", chooseTip("KO")},
                  {"Cmd_Pfadanzeige_KO", "Pfad", showTip("KO-Programm läuft.)")},
                  {"Command2", "CL", clearTip("KO-Laptop")},
                  "Pfadeingabe zum KO-Laptop wurde gelöscht !"});
    addRow(grid, {OfficeProgram::CH,
                  "ext_pfad_3",
                  {"Cmd_Pfad_CH", "Netzwerk  CH-Laptop ", chooseTip("CH")},
                  {"Command3", "Pfad", showTip("CH-Programm läuft. (Schweizer-System Turnier)")},
                  {"Command4", "CL", clearTip("CH-Turnier Laptop (Schweizer-System)")},
                  "Pfadeingabe zum TT-Turnier Schweizer-System wurde gelöscht !"});
    addModeBoxes(grid);
}

// Nothing in this panel enables the button again, so the lock holds as long as the panel lives.
// Choosing another RLT folder stays possible.
void PathPanel::lockRltPath()
{
    m_clearRltPath->setEnabled(false);
}

/// Returns the row's clear button.
QPushButton* PathPanel::addRow(QGridLayout* grid, const Row& row)
{
    // Each handler keeps its own copy of the row, because the one passed in is a temporary of the
    // constructor and is gone before the first click.
    QPushButton* choose = desktop::makeButton(this, row.choose, [this, row] { choosePath(row); });
    QPushButton* show = desktop::makeButton(this, row.show, [this, row] { showPath(row); });
    QPushButton* clear = desktop::makeButton(this, row.clear, [this, row] { clearPath(row); });
    show->setFixedWidth(34);
    clear->setFixedWidth(25);
    // The enum's value is the grid row and column 0 is left for the mode boxes: the KO clear
    // button stands in row 1, column 3.
    for (int column = 1; QPushButton * button : {choose, show, clear})
        grid->addWidget(button, int(row.program), column++);
    return clear;
}

void PathPanel::addModeBoxes(QGridLayout* grid)
{
    QCheckBox* rlt = desktop::makeCheckBox(this, {"Check_RLT", "", "RLT ist immer aktiviert !"});
    QCheckBox* ko = desktop::makeCheckBox(
        this, {"Check_KO", "", "Wahl zwischen KO-Turnier + RLT  oder  CH-Turnier + RLT"});
    QCheckBox* ch = desktop::makeCheckBox(
        this, {"Check_CH", "", "Wahl zwischen CH-Turnier + RLT  und  KO-Turnier + RLT"});
    // The order rlt, ko, ch must match the order of OfficeProgram, or the boxes stand beside the
    // wrong buttons.
    for (int row = 0; QCheckBox * box : {rlt, ko, ch}) {
        box->setFixedWidth(17);
        grid->addWidget(box, row++, 0);
    }

    rlt->setChecked(true);
    rlt->setFocusPolicy(Qt::NoFocus);
    // A click has already removed the tick when this runs, so it is simply set again.
    connect(rlt, &QCheckBox::clicked, this, [rlt] { rlt->setChecked(true); });

    // Set before the handlers are connected, so that the starting value does not write to the
    // state.
    ch->setChecked(m_state.ch_turnier_aktiv == TournamentMode::Swiss);
    connect(ko, &QCheckBox::toggled, this, [ch](bool ticked) {
        if (ticked)
            ch->setChecked(false);
    });
    // Only this box writes the mode; the KO box works through it. Ticking KO unticks CH, which
    // sets Knockout here. Ticking CH sets Swiss and unticks KO, whose handler ignores an untick,
    // so the two do not call each other endlessly.
    connect(ch, &QCheckBox::toggled, this, [this, ko](bool ticked) {
        m_state.ch_turnier_aktiv = ticked ? TournamentMode::Swiss : TournamentMode::Knockout;
        if (ticked)
            ko->setChecked(false);
    });
}

void PathPanel::choosePath(const Row& row)
{
    // The folder may come later or not at all; without one the old path stays.
    desktop::askForTableFolderOnceKnown(window(), pathOf(row.program, m_state),
                                        [this, row](const std::optional<QString>& chosen) {
                                            if (chosen)
                                                takeChosenFolder(row, *chosen);
                                        });
}

// A wrong folder and a failed save both end without pathChosen, so the display is not cleared for
// a path that is not in force.
void PathPanel::takeChosenFolder(const Row& row, const QString& chosen)
{
    const std::optional<QString> folder = acceptedFolder(row.program, chosen);
    if (!folder) {
        desktop::showMessage(desktop::wrongFolderMessage(
            row.program == OfficeProgram::CH ? "CH-Programm" : "RLT-/KO Programm"));
    } else if (store(row, *folder)) {
        emit pathChosen(row.program);
    }
}

void PathPanel::showPath(const Row& row)
{
    const QString note = row.program == OfficeProgram::CH
                             ? desktop::sharingNote(exchange::localSwissFolder, "CH-Prg.")
                             : desktop::sharingNote(exchange::localExchangeFolder, "RLT od. KO Prg.");
    desktop::showMessage(desktop::pathMessage(nameOf(row.program), pathOf(row.program, m_state), note));
}

// An empty path counts as not set. No signal follows, so what is on the display stays there.
void PathPanel::clearPath(const Row& row)
{
    if (store(row, ""))
        desktop::showMessage({.icon = QMessageBox::Information, .text = row.cleared});
}

/// A path is in force only once it is saved.
bool PathPanel::store(const Row& row, const QString& path)
{
    // Saved first: if that fails, the state keeps the old path and still agrees with the settings.
    const Status saved = display::saveSettings({{row.settingsField, path}});
    if (saved)
        pathOf(row.program, m_state) = path;
    else
        desktop::showFailure(saved.failure());
    return bool(saved);
}

} // namespace start

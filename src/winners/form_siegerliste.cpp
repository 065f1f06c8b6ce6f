/*
 * Keeps the winners lists current by polling and lets the operator switch, filter, print and
 * export them. refresh() takes the knockout or the final-round path by m_mode; both run from
 * startRefresh(), which stops the refresh timer, to finishRefresh(), which shows the findings and
 * has endRefresh() start it again. Files that the share has not answered for go to
 * exchange::whenKnown(), whose callback takes the work up later. Exports and printing pass through
 * whenCurrent(), so that they do not start on lists still waiting for the share. Unless the window
 * is closing, code that stops the timer must lead to endRefresh() or a new refresh, or polling
 * ends.
 */
#include "winners/form_siegerliste.h"

#include "desktop/controls.h"
#include "desktop/gesture.h"
#include "desktop/lamp.h"
#include "desktop/message_box.h"
#include "desktop/path_dialog.h"
#include "desktop/shell.h"
#include "desktop/theme.h"
#include "exchange/files.h"
#include "exchange/folders.h"
#include "exchange/paths.h"
#include "exchange/share_reading.h"
#include "winners/certificate_exports.h"
#include "winners/final_round_modes.h"
#include "winners/info_urkunden_serienbrief.h"
#include "winners/knockout_mode.h"
#include "winners/message_panels.h"
#include "winners/printed_lists.h"
#include "winners/spreadsheet_lists.h"
#include "winners/winners_tables.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QRadioButton>
#include <QTableView>

namespace winners {
namespace {

using namespace std::chrono_literals;
using desktop::makeButton;
using desktop::makeCheckBox;
using desktop::makeLabel;

// Both the opening width and the maximum: the window can be made narrower, not wider.
constexpr int widestWidth = 870;
constexpr int openingHeight = 700;
constexpr QColor lampBusy(0, 255, 64);
constexpr QColor lampAtRest(0, 111, 111);
// Shorter than the 5 s and 10 s between refreshes, so the lamp is back at rest before the next
// timed one.
constexpr auto lampPeriod = 1200ms;

} // namespace

// The timers and wait objects are children of the window and go with it. The timer callbacks use
// controls that addControls() creates later, which works because they cannot fire before the event
// loop runs.
Form_Siegerliste::Form_Siegerliste()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_refreshTimer(desktop::makeTimer(this, "Timer1", [this] { refresh(); })),
      m_lampTimer(desktop::makeTimer(this, "Timer2",
                                     [this] {
                                         // Makes the timer fire once for each start, whether or
                                         // not it is a single-shot timer.
                                         m_lampTimer->stop();
                                         m_lamp->setColor(lampAtRest);
                                         // Looked up when the lamp goes out, 1200 ms after the
                                         // refresh began, and so apart from the refresh itself.
                                         enableAppearedModes();
                                     })),
      m_refreshWait(new QObject(this)),
      m_modesWait(new QObject(this)),
      m_warningWait(new QObject(this)),
      m_exportWait(new QObject(this))
{
    setObjectName("Form_Siegerliste");
    setWindowTitle("Podiva  Version 2.0.5");
    setWindowIcon(QIcon(":/graphics/urkunden_daten.ico"));
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setMaximumWidth(widestWidth);
    // Must come before the folder is loaded: enableModes() looks the boxes up with at(), which
    // throws for a box that does not exist yet.
    addControls();
    resize(widestWidth, openingHeight);

    // Without a settings file, or with an empty folder in it, m_folder stays empty and the mode
    // boxes stay disabled until the operator chooses a path.
    if (exchange::fileExists(settingsFile)) {
        m_folder = loadExchangeFolder();
        if (!m_folder.isEmpty())
            enableModes({FinalRound::Top48, FinalRound::Top24B, FinalRound::Top24A, FinalRound::Top16});
    }
    emptyOldWinners();
    removeEarlierSpreadsheetLists();
    m_knockout->showLastRun();
    // The first refresh copies the office's tables and saves the winners table: work for the
    // moment the window has appeared, not for before it. Queued now, it runs ahead of the window's
    // first painting, which therefore shows the refreshed list.
    QMetaObject::invokeMethod(this, &Form_Siegerliste::aktualisieren, Qt::QueuedConnection);
}

Form_Siegerliste::~Form_Siegerliste()
{
    // The tick store lives no longer than the window; the next start finds none from this run.
    exchange::removeFile(tickStoreFile);
}

const WinnersList& Form_Siegerliste::winners() const
{
    return m_knockout->winners();
}

PlaceLists Form_Siegerliste::placeLists() const
{
    return m_placeLists->lists();
}

void Form_Siegerliste::addControls()
{
    auto* column = new QVBoxLayout(this);
    QLabel* heading = makeLabel(
        this,
        {"Label1",
         "Liste zum Urkunden schreiben.  (Wenn Felder komplett ausgefüllt sind, wurden ev. Buchstaben abgeschnitten. Zur Sicherheit bitte Spieler befragen.)"});
    heading->setWordWrap(true);
    column->addWidget(heading);
    m_knockout = new KnockoutMode(this);
    // The knockout view and the place lists have the same stretch. One of them is hidden in each
    // mode, and the other then takes all the spare height.
    column->addWidget(m_knockout->view(), 1);
    m_placeLists = new FinalRoundLists(this);
    column->addWidget(m_placeLists, 1);
    m_thirdPlaceNote = makeLabel(
        this,
        {"Lbl_Info_Platz3",
         "Wurde der 3.Platz ausgespielt, so ist der erste Dritte. der Gewinner des Spiels um den 3.Platz."});
    column->addWidget(m_thirdPlaceNote);
    column->addLayout(makeButtonRow());
    m_panels = new MessagePanels(this);
}

QLayout* Form_Siegerliste::makeButtonRow()
{
    auto* rows = new QVBoxLayout;
    rows->addLayout(makePathAndModeRow());
    rows->addLayout(makeFilterRow());
    rows->addLayout(makeCommandRow());
    return rows;
}

QLayout* Form_Siegerliste::makePathAndModeRow()
{
    auto* row = new QHBoxLayout;
    QPushButton* path = makeButton(
        this,
        {"Cmd_Pfad", "Eingabe Netzwerk-Pfad zu \"Quendrix\"",
         "Pfad z. Netzwerk-Vz  'Quendrix'  (wo KO-Prg. od. RLT-Prg Top16/24/48  läuft)  (ACHTUNG:\"C:\\Quendrix\" muß für LAN/WLAN lesend freigeschaltet sein !)  (Strg-Alt-re.Maustaste = Auflistung Netzwerkrechner mit: 'Net View')"},
        [this] { choosePath(); });
    desktop::onHiddenGesture(path, desktop::offerCommandPrompt);
    row->addWidget(path);
    row->addWidget(makeButton(this,
                              {"Cmd_Pfadanzeige", "Pfad", "Anzeige des eingegebenen Pfades. (Netzwerkpfad)"},
                              [this] { showPath(); }));
    row->addSpacing(8);
    for (const FinalRoundMode& mode : finalRoundModes()) {
        QCheckBox* box = makeCheckBox(this, mode.box);
        // Disabled until the exchange folder is known to hold the mode's tables; enableModes(),
        // enableAppearedModes() and followModesOfFolder() decide that.
        box->setEnabled(false);
        const FinalRound round = mode.round;
        // clicked, unlike toggled, is not emitted by setChecked(). switchMode() and
        // followModesOfFolder() set the boxes themselves and would otherwise start a second mode
        // switch.
        connect(box, &QCheckBox::clicked, this, [this, round](bool on) { switchMode(round, on); });
        m_modeBoxes[round] = box;
        row->addWidget(box);
    }
    row->addStretch(1);
    m_lamp = new desktop::Lamp(this, "Shape_Dat_neu", lampAtRest);
    m_lamp->setToolTip(
        "Grüne LED signalisiert, daß nach neuen Ergebnissen gesucht wird. (bei autom. Aktualisierung \"EIN\" )");
    row->addWidget(m_lamp);
    m_refreshOffLamp = new desktop::Lamp(this, "Shape_auto_aus", desktop::theme::lampRed);
    m_refreshOffLamp->setToolTip("\"ROT\" = autom. Aktualisierung abgeschaltet !");
    m_refreshOffLamp->hide();
    row->addWidget(m_refreshOffLamp);
    m_autoRefresh = makeCheckBox(
        this,
        {"Check_autom", "10s Refresh",
         "Prüft alle 10 Sekunden, ob eine  neue Platzierung.vorhanden.  (Wenn Aktualisierung stört, kann sie abgeschaltet werden. = rote Warnlampe)"});
    m_autoRefresh->setChecked(true);
    // Switching on refreshes at once instead of after 10 s. Switching off stops the running timer,
    // and endRefresh() then leaves it stopped; a refresh already waiting for the share still runs
    // when the answer comes.
    connect(m_autoRefresh, &QCheckBox::clicked, this, [this](bool on) {
        if (on) {
            m_knockout->rebuildNext();
            m_refreshOffLamp->hide();
            refresh();
        } else {
            m_refreshTimer->stop();
            m_refreshOffLamp->show();
        }
        (m_mode ? m_placeLists->menView() : m_knockout->view())->setFocus();
    });
    row->addWidget(m_autoRefresh);
    return row;
}

QLayout* Form_Siegerliste::makeFilterRow()
{
    auto* row = new QHBoxLayout;
    m_filterSwitch = makeCheckBox(
        this, {"Check_Filter_ein", "Filter (Ein/Aus)", "neben aufgefürte Filter AUS/EIN schalten."});
    connect(m_filterSwitch, &QCheckBox::clicked, this, [this] { applyFilter(); });
    row->addWidget(m_filterSwitch);
    auto* options = new QGroupBox(this);
    options->setObjectName("Opt_Filter");
    auto* optionRow = new QHBoxLayout(options);
    optionRow->setContentsMargins(4, 0, 4, 0);
    m_filterOption = new QButtonGroup(options);
    const std::array<desktop::Control, 2> optionTexts{{
        {"Option1", "     nur Diszipline mit Daten.",
         "Es werden nur die Diszipline angezeigt, wo schon eine Platzierung  erfolgte."},
        {"Option2", "+ erl. Disz. ebenfalls ausblenden.",
         "Es werden nur die Diszipline angezeigt, die noch nicht komplett mit einem Häckchen versehen. ( wenn Urkunde gedruckt , bitte Häckchen setzen ! )"},
    }};
    for (int option = 0; const desktop::Control& text : optionTexts) {
        auto* button = new QRadioButton(text.caption, options);
        button->setObjectName(text.name);
        button->setToolTip(desktop::plainToolTip(text.toolTip));
        // The button's id is its index in optionTexts: 0 for places with data, 1 for hiding the
        // finished ones too. The click handler below and applyFilter() compare against 0, so the
        // order of the texts matters.
        m_filterOption->addButton(button, option++);
        optionRow->addWidget(button);
    }
    m_filterOption->button(0)->setChecked(true);
    // The knockout list keeps an option of its own in m_knockoutFilter. A click in a final-round
    // mode leaves that alone and reaches the place lists through checkedId().
    connect(m_filterOption, &QButtonGroup::idClicked, this, [this](int option) {
        if (!m_mode)
            m_knockoutFilter = option == 0 ? ListFilter::WithPlaces : ListFilter::WithOpenPlaces;
        // With the filter switched off, a new option changes nothing on screen; applyFilter()
        // picks it up when the switch goes on.
        if (m_filterSwitch->isChecked())
            applyFilter();
    });
    row->addWidget(options);
    row->addStretch(1);
    return row;
}

QLayout* Form_Siegerliste::makeCommandRow()
{
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(makeButton(this, {"Cmd_Drucken", "Liste Drucken", "Platzierungs-Liste drucken. "},
                              [this] { printList(); }));
    row->addWidget(makeButton(this,
                              {"Cmd_Excel_1", "Excel", "Liste in Excel  (alle Daten, kein Filter aktiv)"},
                              [this] { exportSpreadsheetList(); }));
    QPushButton* mailMerge = makeButton(
        this,
        {"Cmd_Excel_2", "csv-Datei",
         "eine  .csv-Datei wird  für Seriendruck erstellt und nach C:\\Quendrix kopiert.  (Mit normalem EDITOR zu betrachten.)   (KO=\"Disziplin;Platz;Name;Verein\")  (TOP16/24/48=\"Platz;Name;Verein\") (män/weibl oder bei einer neuen Platzierung neu übertr.)"},
        [this] { exportMailMerge(); });
    desktop::onHiddenGesture(mailMerge, [this] { exportSpreadsheetFiles(); });
    row->addWidget(mailMerge);
    QPushButton* info =
        makeButton(this, {"Cmd_info", "Info", "Hilfe-Text einblenden (Seriendruck)"}, [this] { showHelp(); });
    info->setIcon(QIcon(":/graphics/help0.bmp"));
    row->addWidget(info);
    row->addWidget(makeButton(this, {"Cmd_Beenden", "Beenden", "Programm beenden."}, [this] { quit(); }));
    return row;
}

void Form_Siegerliste::refresh()
{
    if (m_mode)
        plaetze(*m_mode);
    else
        aktualisieren();
}

void Form_Siegerliste::startRefresh()
{
    // No tick may fall into a running refresh, and the next interval is counted from the end of
    // this one.
    m_refreshTimer->stop();
    m_lamp->setColor(lampBusy);
    // Starting a running timer begins its period anew: a second refresh 500 ms after the first
    // keeps the lamp lit for 1700 ms in all.
    m_lampTimer->start(lampPeriod);
}

// The one place that starts the refresh timer, so the check here is enough to keep polling off
// while the box is unticked. The exports pass 5000 ms, other callers take the 10 s default.
void Form_Siegerliste::endRefresh(std::chrono::milliseconds next)
{
    if (m_autoRefresh->isChecked())
        m_refreshTimer->start(next);
}

void Form_Siegerliste::finishRefresh(const Findings& found)
{
    m_panels->show(found.panels);
    m_waiting = found.waits();
    // Also runs while the share is being waited for. The timer goes on as a second way to a
    // refresh, should the answer take longer than the interval.
    endRefresh();
    if (m_waiting) {
        // The share is slow, not gone: what it has not answered yet is on its way, and the refresh
        // finishes when it has come rather than at the next tick.
        exchange::whenKnown(m_refreshWait, found.pending, [this] { refresh(); });
    } else if (m_afterRefresh) {
        // The notice ends before the action runs, as the action may show one of its own. The
        // exchange empties m_afterRefresh first, so the action runs once and anything that it
        // stores there for later is kept.
        m_waitingExport.end();
        std::exchange(m_afterRefresh, {})();
    }
}

void Form_Siegerliste::whenCurrent(std::function<void()> action)
{
    // One action is held at a time, and a later click replaces it: with a print waiting, a click
    // on the csv button leaves the csv export to run.
    if (m_waiting) {
        m_afterRefresh = std::move(action);
        m_waitingExport.begin();
    } else {
        action();
    }
}

// Shows the third-place note again on every knockout refresh, because switchMode() hides it for
// the final rounds. Leaving a mode, by its box or by a path change, ends in this refresh and so
// needs no step of its own for the note.
void Form_Siegerliste::aktualisieren()
{
    startRefresh();
    m_thirdPlaceNote->show();
    finishRefresh(m_knockout->refresh(m_folder, m_notes));
}

void Form_Siegerliste::plaetze(FinalRound round)
{
    startRefresh();
    finishRefresh(m_placeLists->refresh(round, m_folder, m_notes));
}

void Form_Siegerliste::switchMode(FinalRound round, bool on)
{
    // The date warning waits, and no refresh may meet the lists of the former mode meanwhile.
    m_refreshTimer->stop();
    if (!on) {
        // Reset before applyFilter(), which decides by m_mode whether the knockout list or the
        // place lists get the filter.
        m_mode.reset();
        m_placeLists->hide();
        m_knockout->view()->show();
        // The filter switch may have changed while the place lists were shown.
        applyFilter();
        // The knockout mode must hear that the stored winners were emptied before aktualisieren()
        // works on its list.
        if (emptyOldWinners())
            m_knockout->emptied();
        aktualisieren();
        return;
    }
    m_thirdPlaceNote->hide();
    // Makes the four boxes exclusive: with Top 48 active, a click on Top 16 unticks Top 48 without
    // passing through the knockout mode.
    for (const auto& [other, box] : m_modeBoxes)
        box->setChecked(other == round);
    m_mode = round;
    m_placeLists->showTitles(round);
    m_placeLists->show();
    m_knockout->view()->hide();
    m_panels->hide(PanelId::Mdg2);
    // The list is empty when the age of the table was known at once. Otherwise the warning is
    // tried again later, but the operator may have left the mode by then, hence the comparison in
    // the callback. Its second answer is dropped, so the warning is not waited for again.
    if (const QStringList pending = warnOfOldBracket(round, m_folder); !pending.isEmpty()) {
        exchange::whenKnown(m_warningWait, pending, [this, round] {
            if (m_mode == round)
                std::ignore = warnOfOldBracket(round, m_folder);
        });
    }
    // The lists are emptied first, so that the filter is set on the new lists and plaetze() fills
    // them under it.
    m_placeLists->startAfresh(round);
    applyFilter();
    // Told on entering the mode already: the knockout list is not refreshed until the final round
    // has been left, and the request waits for that refresh.
    m_knockout->rebuildAfterFinalRound();
    plaetze(round);
}

void Form_Siegerliste::enableModes(const std::vector<FinalRound>& rounds)
{
    QStringList pending;
    std::vector<FinalRound> unknown;
    for (const FinalRound round : rounds) {
        // Three answers are possible. Yes and no set the box at once, while an unknown round is
        // kept for another try. If Top 48 is there and the Top 16 is still unknown, the first box
        // is enabled now and the callback asks for the Top 16 alone, repeating until no round is
        // unknown.
        if (const std::optional<bool> present = modeTablesExist(round, m_folder, pending))
            m_modeBoxes.at(round)->setEnabled(*present);
        else
            unknown.push_back(round);
    }
    // Top 24 A is enabled at the opening or never: a slow share must not cost it.
    if (!unknown.empty())
        exchange::whenKnown(m_modesWait, pending, [this, unknown] { enableModes(unknown); });
}

// Enables boxes but does not disable them, so tables that vanish for a moment cost the operator no
// mode.
void Form_Siegerliste::enableAppearedModes()
{
    // The look ends once the Top 16 can be chosen. Top 24 A is enabled at the start or never.
    if (m_folder.isEmpty() || m_modeBoxes.at(FinalRound::Top16)->isEnabled())
        return;
    QStringList pending; // the next refresh looks again
    for (const FinalRound round : {FinalRound::Top48, FinalRound::Top24B, FinalRound::Top16}) {
        // The comparison with true treats "not there" and "not yet known" alike: both leave the
        // box as it is.
        if (modeTablesExist(round, m_folder, pending) == true)
            m_modeBoxes.at(round)->setEnabled(true);
    }
}

// The answer covers what is known now. With Top 48 active and a new folder that surely lacks its
// tables, the box is disabled and unticked, m_mode is reset and the answer is true. The caller
// must then bring the view and the lists into line with the changed mode.
bool Form_Siegerliste::followModesOfFolder()
{
    QStringList pending;
    bool left = false;
    for (const FinalRound round : {FinalRound::Top48, FinalRound::Top24B}) {
        const std::optional<bool> present = modeTablesExist(round, m_folder, pending);
        if (!present)
            continue;
        QCheckBox* box = m_modeBoxes.at(round);
        box->setEnabled(*present);
        if (!*present && m_mode == round) {
            box->setChecked(false);
            m_mode.reset();
            left = true;
        }
    }
    // Until the new folder's share has said what it holds, the boxes and the mode stay.
    if (!pending.isEmpty()) {
        // By now choosePath() has long returned, so the callback does the follow-up itself, and
        // only if a mode was left. A share that is still silent leads to another wait from inside
        // the call.
        exchange::whenKnown(m_modesWait, pending, [this] {
            if (followModesOfFolder()) {
                showModeView();
                refresh();
            }
        });
    }
    return left;
}

void Form_Siegerliste::showModeView()
{
    // Derived from m_mode alone, so it may be called whether or not the mode has changed.
    m_placeLists->setVisible(bool(m_mode));
    m_knockout->view()->setVisible(!m_mode);
    applyFilter();
}

void Form_Siegerliste::choosePath()
{
    // Polling rests while the dialog is open. The two early returns start it again through
    // endRefresh(), the successful path through refresh().
    m_refreshTimer->stop();
    const std::optional<QString> chosen = desktop::askForTableFolder(this, m_folder);
    if (!chosen) {
        endRefresh();
        return;
    }
    // Checked before m_folder is touched: after a wrong choice the former folder stays in use.
    if (!exchange::isExchangeFolder(*chosen)) {
        desktop::showMessage(
            {QMessageBox::Critical, "Pfad-Fehler:",
             "Falsches Verzeichnis gewählt !\n\nPfad endet immer mit:  'Quendrix'\n(Pfad ist ein SubDir direkt im C:\\  auf dem das RLT-/KO Programm läuft, und wurde von ihm erstellt.\n\n Wichtig:  SubDir 'C:\\Quendrix' muß für die Rechner lesend freigegeben werden !)\n\nACHTUNG:\nLieferung benötigter Daten ab KO-Version 4.0.2  und RLT Ver. 3.11.0"});
        endRefresh();
        return;
    }
    m_folder = *chosen;
    // Takes off every trailing separator, so that "C:\Quendrix\" is kept as "C:\Quendrix".
    while (m_folder.endsWith('\\') || m_folder.endsWith('/'))
        m_folder.chop(1);
    // A failed save is reported, but the chosen folder still holds for this run.
    if (const Status saved = saveExchangeFolder(m_folder); !saved)
        desktop::showFailure(saved.failure());
    // The answer is not needed, as the view is set and the refresh run in either case.
    std::ignore = followModesOfFolder();
    showModeView();
    m_knockout->rebuildNext();
    refresh();
}

void Form_Siegerliste::showPath()
{
    desktop::showMessage(desktop::pathMessage(
        "KO", m_folder, desktop::sharingNote(exchange::localExchangeFolder, "RLT / KO Prg.")));
}

// No filter is passed as nullopt. With the switch on and the second option chosen, a final-round
// mode gets NamedOpen; the knockout list gets m_knockoutFilter, which may differ from the option
// now ticked.
void Form_Siegerliste::applyFilter()
{
    const bool on = m_filterSwitch->isChecked();
    if (m_mode) {
        const std::optional<PlaceFilter> filter =
            on ? std::optional(m_filterOption->checkedId() == 0 ? PlaceFilter::Named : PlaceFilter::NamedOpen)
               : std::nullopt;
        m_placeLists->setFilter(filter);
    } else {
        m_knockout->setFilter(on ? std::optional(m_knockoutFilter) : std::nullopt);
    }
}

void Form_Siegerliste::exportMailMerge()
{
    whenCurrent([this] {
        m_refreshTimer->stop();
        // This method is also its own callback. A notice from the previous try is ended first and
        // begun again only if files are still pending.
        m_waitingMailMerge.end();
        if (const QStringList pending = dat_24_serienbrief(exportSource()); !pending.isEmpty()) {
            m_waitingMailMerge.begin();
            exchange::whenKnown(m_exportWait, pending, [this] { exportMailMerge(); });
        }
        // The next refresh follows after 5 s instead of 10 s, and the timer also runs on while the
        // export waits for its files.
        endRefresh(5000ms);
    });
}

void Form_Siegerliste::exportSpreadsheetFiles()
{
    whenCurrent([this] {
        m_refreshTimer->stop();
        writeSpreadsheetFile(exportSource());
        endRefresh(5000ms);
    });
}

void Form_Siegerliste::exportSpreadsheetList()
{
    whenCurrent([this] {
        m_refreshTimer->stop();
        writeSpreadsheetList(exportSource());
        endRefresh(5000ms);
    });
}

// Gathers the state at the moment of the export, so it must be called inside the action given to
// whenCurrent(), after the awaited refresh. Winners and place lists are both passed whatever the
// mode; the mode field tells which are shown, empty meaning knockout.
ExportSource Form_Siegerliste::exportSource() const
{
    const bool filterOn = m_filterSwitch->isChecked();
    return {.mode = m_mode,
            .winners = m_knockout->winners(),
            .knockoutFilter = filterOn ? std::optional(m_knockoutFilter) : std::nullopt,
            .lists = placeLists(),
            .exchangeFolder = m_folder,
            .knockoutLongNames = m_knockout->hasLongNames(),
            .top24LongNames = m_placeLists->top24LongNames(),
            .top48LongNames = m_placeLists->top48LongNames()};
}

void Form_Siegerliste::printList()
{
    whenCurrent([this] { printPlaces(exportSource()); });
}

void Form_Siegerliste::showHelp()
{
    Info_Urkunden_Serienbrief_ help(this);
    help.exec();
}

void Form_Siegerliste::quit()
{
    m_refreshTimer->stop();
    close();
}

void Form_Siegerliste::closeEvent(QCloseEvent* event)
{
    // Closing by the title bar comes here without quit(). A closed window still exists until it is
    // destroyed, and its timers would go on firing.
    m_refreshTimer->stop();
    m_lampTimer->stop();
    m_panels->stop();
    event->accept();
}

} // namespace winners

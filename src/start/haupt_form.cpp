/*
 * Runs the control window: button clicks, requests from the hall's menus and two timers all arrive
 * here and lead to dialogs, scrolling or bracket refreshes. Opening a dialog takes two steps: the
 * open method turns away a repeated click, then its tryToOpen method is handed to untilKnown() and
 * hands back what it still waits for, an empty answer meaning it is finished. Dialogs, panel and
 * display work on the one state in m_hall. clearDisplay() is the common way to stop everything,
 * used before quitting and after a new path.
 */
#include "start/haupt_form.h"

#include "arranger/display_build.h"
#include "arranger/gruppe_ko.h"
#include "arranger/source_lists.h"
#include "desktop/controls.h"
#include "desktop/gesture.h"
#include "desktop/path_dialog.h"
#include "desktop/placement.h"
#include "desktop/shell.h"
#include "desktop/theme.h"
#include "exchange/folders.h"
#include "start/backup.h"
#include "start/beispiele_form.h"
#include "start/einzel_wahl.h"
#include "start/path_panel.h"

#include <QBoxLayout>
#include <QRandomGenerator>

#include <algorithm>

namespace start {
namespace {

using desktop::makeButton;
using desktop::makeLabel;

// The opening width of 210 is already the largest allowed, so the operator can only make the
// window narrower, while the height of 176 can go both ways, from 155 to 200.
constexpr QSize smallestSize(193, 155);
constexpr QSize largestSize(210, 200);
// The frame's top stands 210 px above the bottom of the usable screen; a title bar of 31 px, as
// Windows draws it, leaves 178 for the inside.
constexpr QSize openingSize(210, 176);

// The background tells the operator that the table hints have been switched.
constexpr QColor hintsHiddenColor(223, 0, 223);
// Applied by toggleTableHints() alone, so red means that the hints were switched back to shown,
// while an untouched window keeps its ordinary background.
constexpr QColor hintsShownColor(255, 0, 0);

// RLT and KO share one local exchange folder and therefore one note; only CH has a folder of its
// own. The text starts with the program's name, as in "KO-Pfad existiert nicht".
desktop::Message unreachableMessage(OfficeProgram program, const QString& path)
{
    const QString note = program == OfficeProgram::CH
                             ? desktop::sharingNote(exchange::localSwissFolder, "RLT / CH Prg.")
                             : desktop::sharingNote(exchange::localExchangeFolder, "RLT / KO Prg.");
    return desktop::badPathMessage(
        path, nameOf(program) + "-Pfad existiert nicht oder LAN/WLAN Unterbruch.  Bitte Pfad überprüfen !",
        note);
}

/// The arranger and the pickers wait under one name: the last click before the answers came is the
/// one that opens its window, and no answer opens one over another.
const QString waitForDialog = "waitForDialog";

} // namespace

// With CustomizeWindowHint the title bar has just the parts listed, so there is no maximize
// button. The timer callbacks use m_hall and m_plan, which the header declares before the timers
// and which are therefore built first.
Haupt_Form::Haupt_Form()
    : QWidget(nullptr, Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_scrollTimer(desktop::makeTimer(this, "Timer1", [this] { t1_scrollen(); })),
      m_refreshTimer(desktop::makeTimer(this, "Timer_Refresh", [this] { ko_feld_refresh(); }))
{
    setObjectName("Haupt_Form");
    setWindowTitle("Tavlora");
    // Must come before the next two calls: measureScreens() reads monitor2_hv from this state, and
    // the path panel made by addControls() sets its Swiss box from it.
    display::loadSettings(m_hall.state);
    measureScreens();
    addControls();

    setMinimumSize(smallestSize);
    setMaximumSize(largestSize);
    resize(openingSize);
    // A second copy of the program should not cover the first one exactly.
    const int apart = QRandomGenerator::global()->bounded(20);
    const QRect screen = desktop::usableScreen();
    // On a usable screen of 1366 by 728 the window lands at 1126, 518 with no offset and at 1107,
    // 499 with the largest, 19, because bounded(20) stops below 20.
    move(screen.topLeft() + QPoint(screen.width() - 240 - apart, screen.height() - 210 - apart));

    // Queued, because what the request leads to may close the window whose menu made it.
    connect(
        &m_hall, &display::Hall::groupPickerRequested, this, [this] { openPicker(OfficeProgram::RLT); },
        Qt::QueuedConnection);
    connect(&m_hall, &display::Hall::arrangerRequested, this, &Haupt_Form::openArranger,
            Qt::QueuedConnection);
    connect(&m_hall, &display::Hall::quitRequested, this, &Haupt_Form::quit, Qt::QueuedConnection);
}

void Haupt_Form::measureScreens()
{
    // With these a bracket of 32 and two of 8 fit one above the other on a laptop.
    constexpr int extraHeight = 15;

    display::SharedState& state = m_hall.state;
    const QSize first = desktop::usableScreen().size() + QSize(0, extraHeight);
    // Without a readable second resolution the first screen's size stands in, its 15 extra pixels
    // included; a resolution that was read is taken as it is. So 1366 by 728 gives 743 for both
    // heights, but a second screen of 1080 stays 1080.
    const QSize second = display::parseResolution(state.monitor2_hv).value_or(first);
    state.mBS_Breite = first.width();
    state.mBS_Hoehe = first.height();
    state.mBS_Breite2 = second.width();
    state.mBS_Hoehe2 = second.height();
}

// The closing loop finds the buttons and check boxes through findChildren(), those inside the path
// panel too, so whatever it should reach must be made before it. A control with a fixed width
// shows a minimum above 0 and keeps that width; the others may shrink below their text.
void Haupt_Form::addControls()
{
    setFont(desktop::theme::font(8));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 1, 4, 3);
    column->setSpacing(1);
    column->addLayout(makeTitleRow(), 1);

    QPushButton* arranger =
        makeButton(this,
                   {"Cmd_Tab_Wahl", "RLT- , KO- und CH Turniere",
                    "Gruppen  und KO-Diszipline auswählen, die dann auf dem Bildschirm angezeigt werden.  "},
                   [this] { openArranger(); });
    arranger->setFont(desktop::theme::font(9, QFont::Bold));
    column->addWidget(arranger, 1);

    const auto addPickerButton = [&](OfficeProgram program, const desktop::Control& control) {
        // The program is captured by value, since the click comes long after this function has
        // returned.
        column->addWidget(makeButton(this, control, [this, program] { openPicker(program); }), 1);
    };
    addPickerButton(OfficeProgram::RLT, {"Cmd_Tabelle", "einzelne RLT Tabelle hinzu",
                                         "Zugefügte Gruppe ist manuell zu positionieren."});
    addPickerButton(OfficeProgram::KO, {"Cmd_KO_Feld", "einzelnes KO-Feld hinzu",
                                        "Zugefügtes KO-Feld ist manuell zu positionieren."});
    addPickerButton(OfficeProgram::CH, {"Command5", "einzelnes CH-Feld hinzu"});

    QLabel* pathHeading = makeLabel(
        this,
        {"Label1", "Pfad z. Quendrix",
         "Eine Auflistung der angeschlossenen Rechner mit:  'Strg-Alt-rechte Maustaste'  dann  'NET VIEW'  eingeben !"});
    desktop::onHiddenGesture(pathHeading, desktop::offerCommandPrompt);
    column->addWidget(pathHeading);
    m_paths = new PathPanel(this, m_hall.state);
    connect(m_paths, &PathPanel::pathChosen, this, &Haupt_Form::onPathChosen);
    // Three shares of the height for the panel's three rows, so that each gets about as much as a
    // single button above.
    column->addWidget(m_paths, 3);

    auto* lastRow = new QHBoxLayout;
    lastRow->addWidget(makeButton(this,
                                  {"Command1", "Clear",
                                   "Löschen der Bildschirm-Anzeige aller Gruppen-Tabellen und KO-Felder ."},
                                  [this] { clearDisplay(); }),
                       1);
    lastRow->addWidget(makeButton(this, {"Cmd_Beenden", "Alles Beenden"}, [this] { quit(); }), 2);
    column->addSpacing(2);
    column->addLayout(lastRow, 1);

    // The window is too small for the margins that the styles ask for.
    for (QAbstractButton* button : findChildren<QAbstractButton*>())
        button->setSizePolicy(button->minimumWidth() > 0 ? QSizePolicy::Fixed : QSizePolicy::Ignored,
                              QSizePolicy::Ignored);
}

QLayout* Haupt_Form::makeTitleRow()
{
    QLabel* title = makeLabel(this, {"Lbl_Ueberschr", "Tavlora"});
    title->setFont(desktop::theme::font(12, QFont::Bold));
    desktop::onHiddenGesture(title, [this] { toggleTableHints(); });

    QPushButton* help = makeButton(
        this, {"Cmd_Beispiele", "", "Info Button für  Anwendungsbeispiele.  //  (c_a_ rm)"}, [this] {
            Beispiele_Form examples(this);
            examples.exec();
        });
    // The Sicherung is made once, while the row is built, and each gesture starts that same
    // object. It holds on to the refresh timer, which must therefore exist before addControls()
    // runs.
    desktop::onHiddenGesture(
        help, [backup = new Sicherung(m_hall.state, *m_refreshTimer, this)] { backup->start(); });
    help->setIcon(QIcon(":/graphics/help0.bmp"));
    help->setFlat(true);
    // The fixed width also marks the button for the loop in addControls(), which would otherwise
    // let it shrink.
    help->setFixedWidth(25);

    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    row->addWidget(title);
    row->addWidget(makeLabel(this, {"Label2", "Version 4.7.5"}), 1, Qt::AlignRight);
    row->addWidget(help);
    return row;
}

// Only an open arranger is turned away at once; an open picker is noticed by dialogIsOpen() in the
// attempt itself.
void Haupt_Form::openArranger()
{
    if (findChild<arranger::Gruppe_KO*>())
        return;
    exchange::untilKnown(this, waitForDialog, [this] { return tryToOpenArranger(); });
}

/// The arranger opens once every folder that it reads has answered; an unreachable folder needs an
/// answer as well before the box tells of it.
exchange::Awaited Haupt_Form::tryToOpenArranger()
{
    using exchange::Known;
    exchange::Awaited waits;
    // Asked on every attempt, since another dialog may have opened while the folders were
    // answering. The empty answer ends the waiting without opening anything.
    if (dialogIsOpen())
        return waits;
    display::SharedState& state = m_hall.state;
    // Counting, unlike any_of, does not stop at the first folder present, so every path that is
    // set is looked up and the unanswered ones are all noted in this one pass. With RLT present,
    // KO empty and CH unanswered the count is 1 and only CH is waited for.
    const bool reached =
        std::ranges::count_if(QStringList{state.extern_path, state.extern_path_2, state.extern_path_ch},
                              [&waits](const QString& folder) {
                                  return !folder.isEmpty() && waits.lookFolder(folder) == Known::Present;
                              })
        > 0;
    if (!reached && waits.isEmpty()) {
        desktop::showMessage(desktop::badPathMessage(
            state.extern_path, "Pfad existiert nicht oder LAN/WLAN Unterbruch. Bitte Pfad überprüfen !",
            desktop::sharingNote(exchange::localExchangeFolder, "RLT,KO od. CH Prg.")));
        return waits;
    }
    // The lists and tables are asked for while the folders answer, so that they come in one wait.
    const std::optional<desktop::Message> warning = m_lists.update(state, waits);
    arranger::awaitSources(state.ch_turnier_aktiv, state, waits);
    if (!waits.isEmpty())
        return waits;

    // True exactly while the arranger is open: exec() returns only when it closes, and the flag is
    // taken back right after.
    state.ext_wahl_akt = true;
    m_paths->lockRltPath();
    if (warning)
        desktop::showMessage(*warning);
    // The arranger works on this window's own plan and timers by reference. Its exec() runs an
    // event loop, so timers and queued requests still arrive meanwhile.
    arranger::Gruppe_KO arranger({*this, m_hall, m_plan, *m_scrollTimer, *m_refreshTimer});
    arranger.exec();
    state.ext_wahl_akt = false;
    return waits;
}

// Relies on both dialogs being children of this window; one opened with another parent would go
// unnoticed, and a second could open over it.
bool Haupt_Form::dialogIsOpen() const
{
    return findChild<arranger::Gruppe_KO*>() || findChild<Einzel_Wahl*>();
}

void Haupt_Form::t1_scrollen()
{
    // A list of guarded pointers: a window deleted in the meantime reads as null and is skipped.
    // Reversing it leaves the hall's own order alone.
    QList<QPointer<display::DisplayWindow>> windows = m_hall.displays.all();
    std::ranges::reverse(windows);
    for (const QPointer<display::DisplayWindow>& window : windows) {
        // Only windows with a row scroll; one without stays where the operator put it.
        if (!window || !window->objectName().contains("FORM__") || !window->row())
            continue;
        const QPoint position = window->position();
        // The plan works out the next top from row, current top and height. No answer leaves the
        // window standing, and the left edge never changes.
        if (const auto top = m_plan.scroll.nextTop(*window->row(), position.y(), window->height()))
            window->place({position.x(), *top});
    }
}

void Haupt_Form::openPicker(OfficeProgram program)
{
    if (findChild<Einzel_Wahl*>())
        return;
    exchange::untilKnown(this, waitForDialog, [this, program] { return tryToOpenPicker(program); });
}

exchange::Awaited Haupt_Form::tryToOpenPicker(OfficeProgram program)
{
    exchange::Awaited waits;
    if (dialogIsOpen())
        return waits;
    // An empty path brings the message at once, as nothing was looked up. A folder that has not
    // answered leaves waits filled and returns silently, and one that answered as absent brings
    // the message too.
    if (const QString& path = pathOf(program, m_hall.state);
        path.isEmpty() || waits.lookFolder(path) != exchange::Known::Present) {
        if (waits.isEmpty())
            desktop::showMessage(unreachableMessage(program, path));
        return waits;
    }
    const std::optional<desktop::Message> warning = m_lists.update(m_hall.state, waits);
    Einzel_Wahl::awaitSources(m_hall, program, waits);
    if (!waits.isEmpty())
        return waits;

    m_paths->lockRltPath();
    if (warning)
        desktop::showMessage(*warning);
    Einzel_Wahl picker(this, m_hall, program);
    // Connected before exec(), because brackets are added while the picker is still open.
    connect(&picker, &Einzel_Wahl::bracketAdded, this, &Haupt_Form::armRefreshTimer);
    desktop::placeBeside(picker, *this, m_hall.state.mBS_Breite);
    picker.exec();
    return waits;
}

/// After a new path: the lists are copied once their folder has answered.
void Haupt_Form::load_auswahl()
{
    // Waits under a name of its own, so that a click on the arranger or a picker does not take its
    // place.
    exchange::untilKnown(this, "waitForLists", [this] {
        exchange::Awaited waits;
        const std::optional<desktop::Message> warning = m_lists.update(m_hall.state, waits);
        if (waits.isEmpty() && warning)
            desktop::showMessage(*warning);
        return waits;
    });
}

void Haupt_Form::onPathChosen(OfficeProgram program)
{
    // The panel sends its signal after storing the path, so the state already holds the new folder
    // here. For CH no lists are fetched now; that is left to the next opening of the arranger or a
    // picker.
    clearDisplay();
    if (program != OfficeProgram::CH)
        load_auswahl();
}

void Haupt_Form::toggleTableHints()
{
    using display::TableHints;
    TableHints& hints = m_hall.state.ko_tisch_aus;
    hints = hints == TableHints::Shown ? TableHints::Hidden : TableHints::Shown;

    QPalette colors = palette();
    colors.setColor(QPalette::Window, hints == TableHints::Hidden ? hintsHiddenColor : hintsShownColor);
    colors.setColor(QPalette::WindowText, Qt::black);
    setPalette(colors);
}

void Haupt_Form::ko_feld_refresh()
{
    // Stopped for the length of the refresh, so that a message box inside it, which keeps events
    // running, cannot let the timer start a second one. In Swiss mode it then stays off.
    m_refreshTimer->stop();
    if (m_hall.state.ch_turnier_aktiv != display::TournamentMode::Knockout)
        return;
    // If the count is 2 here and the operator clears the display during the refresh, it is 3
    // afterwards and the timer is not started again.
    const int clearings = m_clearings;
    m_koRefresh.ko_feld_refresh();
    if (clearings == m_clearings)
        m_refreshTimer->start(m_hall.state.spin_value);
}

/// A bracket has no timer of its own and follows the draw table by this one.
void Haupt_Form::armRefreshTimer()
{
    // Starting a running timer would begin its interval anew, so brackets added in quick
    // succession would keep putting off the refresh.
    if (!m_refreshTimer->isActive())
        m_refreshTimer->start(m_hall.state.spin_value);
}

// The order matters: building and timers are stopped before the windows close, so that nothing
// adds or moves a window afterwards. The count goes up first, for a refresh that may be under way.
void Haupt_Form::clearDisplay()
{
    ++m_clearings;
    arranger::stopBuilding(m_hall);
    m_scrollTimer->stop();
    m_refreshTimer->stop();
    m_hall.displays.closeAll();
}

void Haupt_Form::quit()
{
    clearDisplay();
    close();
}

} // namespace start

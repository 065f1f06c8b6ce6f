/*
 * Builds the main window and drives two kinds of work that may have to wait for network tables:
 * writing the HTML pages, and clicks that need the lists. Both follow one pattern: ask which
 * tables have not come, wait on a token object, then ask again until none is missing. A run goes
 * from tabellen_erzeugen through runWhenKnown to writePages, which colours the page buttons and
 * lamps and arms Timer1 for the next run. List clicks queue in m_afterLists and are done by
 * listsKnown. Clearing a token pointer makes its late callbacks harmless.
 */
#include "webpages/main_html.h"

#include "desktop/controls.h"
#include "desktop/gesture.h"
#include "desktop/lamp.h"
#include "desktop/path_dialog.h"
#include "desktop/placement.h"
#include "desktop/shell.h"
#include "desktop/theme.h"
#include "exchange/folders.h"
#include "exchange/share_reading.h"
#include "webpages/gruppe_ko_html.h"
#include "webpages/mini_server.h"

#include <QBoxLayout>
#include <QDesktopServices>
#include <QGridLayout>
#include <QToolButton>
#include <QUrl>

namespace webpages {
namespace {

using desktop::makeButton;
using desktop::makeLabel;

// The first two colours are the faces of the start button, the next two belong to the operating
// lamp, and the two after them to the update lamp.
constexpr QColor runningColor(255, 128, 0);
constexpr QColor stoppedColor(255, 255, 0);
constexpr QColor operatingColor(255, 255, 0);
constexpr QColor restingColor(91, 91, 0);
constexpr QColor updatedColor(255, 47, 47);
constexpr QColor updateOffColor(81, 81, 81);
constexpr QColor shownCaption(255, 0, 0);
constexpr QColor emptyCaption(0, 0, 0);
/// Keeps both captions readable under a dark desktop theme as well.
constexpr QColor pageButtonFace(236, 236, 236);

// How long the update lamp stays red after pages were written; m_timerLed then switches it back.
constexpr std::chrono::milliseconds updateLampTime{1500};
constexpr std::chrono::milliseconds autoRefreshNoteTime{800};

const QString sharingNoteCreator = "RLT / KO Prg.";

QString pathTip(const QString& program)
{
    return QString("%1-Pfad zum Netzwerk-Vz  'Quendrix'  wählen !  (ACHTUNG:SubDir  \"C:\\Quendrix\" muß für "
                   "LAN/WLAN lesend freigeschaltet sein !)")
        .arg(program);
}

QString pageTip(int block)
{
    // Blocks 1 and 3 have texts of their own, so they are tested before the general case; block 2
    // falls through to the numbered text.
    if (block == 1)
        return "zur Kontrolle:  RLT-Gruppen Browser-Ansicht von Block 1  ( alle Kontrollansichten funktionieren "
               "nur mit installiertem \"Microsoft Internet Explorer\")";
    if (block == 3)
        return "zur Kontrolle:  RLT-Gruppen Browser-Ansicht von Block 3,";
    if (block <= blocksOfAKind)
        return QString("zur Kontrolle:  RLT-Gruppen Browser-Ansicht von Block %1").arg(block);
    // Blocks above blocksOfAKind are the KO fields. They keep their overall number here, the same
    // one that the button shows.
    return QString("zur Kontrolle:  KO-Felder Browser-Ansicht von Block %1").arg(block);
}

// Sets the face and a black caption in one step. Later runs change the caption alone through
// paintCaption.
void paintButton(QPushButton* button, QColor face)
{
    QPalette colors = button->palette();
    colors.setColor(QPalette::Button, face);
    colors.setColor(QPalette::ButtonText, Qt::black);
    button->setPalette(colors);
}

/// The cycle's colours carry meaning, so its button shows them flat, as they are, whatever the
/// desktop's style does to a pressed button; the pressed state shows in its rim.
void paintCycleButton(QPushButton* button, QColor face)
{
    button->setStyleSheet(QString("QPushButton { background: %1; color: black; border: 1px solid #808080; "
                                  "border-radius: 3px; padding: 4px; } "
                                  "QPushButton:checked { border: 2px solid #303030; }")
                              .arg(face.name()));
}

void paintCaption(QPushButton* button, QColor caption)
{
    // Starts from the button's own palette, so the face set by paintButton survives the new
    // caption colour.
    QPalette colors = button->palette();
    colors.setColor(QPalette::ButtonText, caption);
    button->setPalette(colors);
}

} // namespace

// The timer handlers use lamps that addControls creates, so neither timer may fire before it has
// run. The size is fixed after the controls exist, because sizeHint comes from their layout. On a
// usable screen of 1920 x 1040 at the origin the window's corner lands at 1670, 610.
Haupt_Form::Haupt_Form()
    : QWidget(nullptr, Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_paths(loadPaths()),
      m_timer1(desktop::makeTimer(this, "Timer1",
                                  [this] {
                                      tabellen_erzeugen();
                                      m_shapeLed->setColor(updatedColor);
                                  })),
      m_timerLed(desktop::makeTimer(this, "Timer_LED", [this] {
          // The handler stops its own timer, so one start gives one switch-off and the lamp stays
          // grey until the next update.
          m_shapeLed->setColor(updateOffColor);
          m_timerLed->stop();
      }))
{
    setObjectName("Haupt_Form");
    setWindowTitle("HTML");
    addControls();
    setFixedSize(sizeHint());
    const QRect screen = desktop::usableScreen();
    move(screen.topLeft() + QPoint(screen.width() - 250, screen.height() - 430));
}

// The order of the calls is the order from top to bottom. Afterwards m_check1, both lamps and
// m_pageButtons are set, which every run relies on.
void Haupt_Form::addControls()
{
    setFont(desktop::theme::font(8));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 4, 6, 6);
    column->setSpacing(4);
    column->addLayout(makeTitleRow());
    column->addLayout(makeCycleRow());
    column->addWidget(makeButton(
        this,
        {"Cmd_Tab_Wahl", "Gruppen u. KO-Felder",
         "Gruppen + KO-Felder auswählen.  // erstellte Blöcke dann unter  SubDir ..\\TT_HANDY_ERGEBNISSE // mit dem "
         "MiniWepServer  'TT_HANDY_ERGEBNISSE'  freigeben. (siehe beigefügte Doku.)"},
        [this] { openBlockDialog(); }));

    QLabel* pathHeading = makeLabel(
        this,
        {"Label1", "Pfad z. Quendrix.",
         "Eine Auflistung der angeschlossenen Rechner mit:  'Strg-Alt-rechte Maustaste'  dann  'NET VIEW'  eingeben !"});
    desktop::onHiddenGesture(pathHeading, desktop::offerCommandPrompt);
    column->addWidget(pathHeading);
    column->addLayout(makePathRows());
    column->addLayout(makePageButtons());
    column->addStretch(1);
    column->addWidget(makeButton(this, {"Cmd_Beenden", "Beenden"}, [this] { close(); }));
}

QLayout* Haupt_Form::makeTitleRow()
{
    QLabel* title = makeLabel(
        this,
        {"Lbl_Ueberschr", "Webrana",
         "Ergebnisanzeige im HTML-Format für  Handys mit WLAN --- Bitte HTML-SERVER starten  mit Freigabe des "
         "SubDir \"TT_HANDY_ERGEBNISSE\""});
    title->setFont(desktop::theme::font(12, QFont::Bold));
    // The switch for the automatic refresh has no visible control; the gesture on the title is the
    // way to it in this window.
    desktop::onHiddenGesture(title, [this] { toggleAutoRefresh(); });
    auto* info = new QToolButton(this);
    info->setObjectName("Image1");
    info->setToolTip("INFO zum Mini-Web-Server (Einstellungen)");
    info->setIcon(QIcon(":/graphics/help0.bmp"));
    info->setAutoRaise(true);
    connect(info, &QToolButton::clicked, this, [this] { showMiniServerInfo(this); });
    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(title);
    titleRow->addWidget(makeLabel(this, {"Label2", "Version  3.3.1"}), 1, Qt::AlignRight | Qt::AlignVCenter);
    titleRow->addWidget(info);
    return titleRow;
}

QLayout* Haupt_Form::makeCycleRow()
{
    // The click handler is empty because the work hangs on toggled, which also tells the new
    // state. Since toggled fires on setChecked too, showCycleRunning has to silence it.
    m_check1 = makeButton(this, {"Check1", "Start"}, [] {});
    m_check1->setCheckable(true);
    m_check1->setFont(desktop::theme::font(9, QFont::Bold));
    paintCycleButton(m_check1, stoppedColor);
    connect(m_check1, &QPushButton::toggled, this, &Haupt_Form::toggleCycle);
    m_shapeGruen = new desktop::Lamp(this, "Shape_gruen", restingColor);
    m_shapeGruen->setToolTip(" Gelb  = Betrieb EIN");
    m_shapeLed = new desktop::Lamp(this, "Shape_LED", updateOffColor);
    m_shapeLed->setToolTip("Rot = soeben wurden die HTML-Dateien aktualisiert !");
    auto* cycleRow = new QHBoxLayout;
    cycleRow->addWidget(m_check1, 1);
    cycleRow->addWidget(m_shapeGruen);
    cycleRow->addWidget(m_shapeLed);
    return cycleRow;
}

QLayout* Haupt_Form::makePathRows()
{

    QPushButton* showRlt =
        makeButton(this,
                   {"Cmd_Pfadanzeige", "Pfad",
                    "Anzeige des eingegebenen Pfades. (Netzwerkpfad zum Laptop auf dem das "
                    "RLT-Programm läuft.)"},
                   [this] { showPath(true); });
    QPushButton* showKo = makeButton(this,
                                     {"Cmd_Pfadanzeige_KO", "Pfad",
                                      "Anzeige des eingegebenen Pfades. (Netzwerkpfad zum Laptop auf dem das "
                                      "KO-Programm läuft.)"},
                                     [this] { showPath(false); });
    QPushButton* clear = makeButton(
        this,
        {"Cmd_Clear_Path", "CL", "Beide Pfade löschen !   (Verwendung, wenn  z.B:  nur ein Pfad benötigt !)"},
        [this] { clearPaths(); });
    showRlt->setFixedWidth(40);
    showKo->setFixedWidth(40);
    clear->setFixedWidth(28);
    // The button spans both path rows; without the vertical Expanding policy it would not fill
    // them.
    clear->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);

    auto* paths = new QGridLayout;
    paths->setSpacing(2);
    paths->setColumnStretch(0, 1);
    paths->addWidget(
        makeButton(this, {"Cmd_Pfad", "Netzwerk  RLT-Laptop", pathTip("RLT")}, [this] { choosePath(true); }),
        0, 0);
    paths->addWidget(showRlt, 0, 1);
    paths->addWidget(makeButton(this, {"Cmd_Pfad_KO", "Netzwerk  KO-Laptop", pathTip("KO")},
                                [this] { choosePath(false); }),
                     1, 0);
    paths->addWidget(showKo, 1, 1);
    paths->addWidget(clear, 0, 2, 2, 1);
    return paths;
}

QLayout* Haupt_Form::makePageButtons()
{
    auto* pages = new QGridLayout;
    pages->setSpacing(2);
    // The division gives the row and the remainder the column: block 1 sits at 0, 0 and block
    // blocksOfAKind + 1 starts row 1 at column 0, so groups stand above KO fields.
    for (int block = 1; block <= blockCount; ++block)
        pages->addWidget(makePageButton(block), (block - 1) / blocksOfAKind, (block - 1) % blocksOfAKind);
    QPushButton* localhost = makeButton(
        this,
        {"Cmd_Localhost", "",
         "Test-Ansicht über den Web-Server auf dem eigenen Rechner.  Funktioniert nicht, wenn der Mini-Web-Server "
         "nicht gestartet oder seine Option \"Directory-Listing\" nicht angehakt ist.  (nur mit installiertem "
         "\"Microsoft Internet Explorer\")"},
        [] { QDesktopServices::openUrl(QUrl("http://localhost")); });
    localhost->setIcon(QIcon(":/graphics/server4.gif"));
    localhost->setIconSize({32, 32});
    localhost->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    // Takes the column right of the last block and spans both rows.
    pages->addWidget(localhost, 0, blocksOfAKind, 2, 1);
    return pages;
}

QPushButton* Haupt_Form::makePageButton(int block)
{
    QPushButton* button =
        makeButton(this, {QString("Cmd_URL_%1").arg(block), QString::number(block), pageTip(block)},
                   [this, block] { openPage(block); });
    button->setFixedSize(26, 24);
    paintButton(button, pageButtonFace);
    // Buttons are appended in block order, so the button of a block is at index block - 1;
    // writePages depends on that.
    m_pageButtons << button;
    return button;
}

// Stops the clock alone: button, lamps and a waiting run stay as they are, unlike in
// toggleCycle(false). The next call of tabellen_erzeugen arms the timer again.
void Haupt_Form::stopTimer()
{
    m_timer1->stop();
}

void Haupt_Form::tabellen_erzeugen()
{
    // The cycle goes on while a run waits for a share, but no second run starts beside it: the one
    // that waits takes the blocks and paths as they are when its tables have come.
    if (!m_timer1->isActive())
        m_timer1->start(std::chrono::minutes(m_spin_value));
    if (!m_runWaiting)
        runWhenKnown();
}

void Haupt_Form::runOnRequest()
{
    tabellen_erzeugen();
    // Must come after the call above. If all tables were there, the pages are already written and
    // m_runWaiting is null, so there is no wait to show.
    if (m_runWaiting)
        m_requestedRun.begin();
}

// Asks anew after each wait, since blocks or paths may have changed meanwhile and need other
// tables. It writes once nothing is missing, which may be at once, within the caller's call.
void Haupt_Form::runWhenKnown()
{
    if (const QStringList waiting = m_run.tablesNotYetKnown(m_paths); !waiting.isEmpty()) {
        if (!m_runWaiting)
            m_runWaiting = new QObject(this);
        // The callback carries the token it was made for. When toggleCycle has dropped that run,
        // the pointers differ and the late answer does nothing.
        exchange::whenKnown(m_runWaiting, waiting, [this, run = m_runWaiting] {
            if (run == m_runWaiting)
                runWhenKnown();
        });
        return;
    }
    // The member is cleared first, so the run no longer counts as waiting. deleteLater is used
    // because this code may be running in a callback tied to that very object.
    if (m_runWaiting)
        std::exchange(m_runWaiting, nullptr)->deleteLater();
    m_requestedRun.end();
    writePages();
}

void Haupt_Form::writePages()
{
    const RunOutcome outcome = m_run.tabellen_erzeugen(m_paths, {m_auto_refresh, m_button_link});
    for (int block = 1; block <= blockCount; ++block) {
        // An untouched page keeps its caption colour. Current turns it red; Nothing and Earlier
        // turn it black, although Earlier pages were written and still light the lamps below.
        if (const PageOutcome page = outcome.pages[block - 1]; page != PageOutcome::Untouched)
            paintCaption(m_pageButtons[block - 1],
                         page == PageOutcome::Current ? shownCaption : emptyCaption);
    }
    // Restarts the period that tabellen_erzeugen began, so it counts from the writing. With 2
    // minutes and a wait of 40 seconds, the next run is due 2:40 after this one was started.
    m_timer1->start(std::chrono::minutes(m_spin_value));
    if (outcome.wrotePages()) {
        // A run may also begin through the public methods, without the start button, so the button
        // is brought into line here.
        showCycleRunning(true);
        m_shapeGruen->setColor(operatingColor);
        m_shapeLed->setColor(updatedColor);
        m_timerLed->start(updateLampTime);
    } else {
        // Nothing was written, so the lamp goes dim, but the timer stays armed and the button
        // keeps its state.
        m_shapeGruen->setColor(restingColor);
    }
}

void Haupt_Form::toggleCycle(bool running)
{
    if (running) {
        runOnRequest();
        return;
    }
    // Stopping takes both steps: the timer, so that no new run starts, and the token, so that a
    // run still waiting for tables does not write pages and arm the timer again.
    m_timer1->stop();
    if (m_runWaiting)
        std::exchange(m_runWaiting, nullptr)->deleteLater();
    m_requestedRun.end();
    showCycleRunning(false);
    m_shapeGruen->setColor(restingColor);
}

/// The button shows the state without being pressed by the program.
void Haupt_Form::showCycleRunning(bool running)
{
    // Without the blocker setChecked would emit toggled, and toggleCycle would start another run
    // from within writePages or stop the cycle a second time.
    const QSignalBlocker quiet(m_check1);
    m_check1->setChecked(running);
    m_check1->setText(running ? "STOP" : "Start");
    paintCycleButton(m_check1, running ? runningColor : stoppedColor);
}

// Checks the folder, saves, and only then adopts the path. Every early return leaves m_paths as it
// was.
void Haupt_Form::choosePath(bool rlt)
{
    QString& path = rlt ? m_paths.extern_path : m_paths.extern_path_2;
    const std::optional<QString> chosen = desktop::askForTableFolder(this, path);
    if (!chosen)
        return;
    if (!exchange::isExchangeFolder(*chosen)) {
        desktop::Message refusal = desktop::wrongFolderMessage("RLT-/KO Programm");
        refusal.text +=
            QString("\n\n( ACHTUNG: %1Daten werden erst ab RLT-/KO Version 3.2 zur Verfügung gestellt !")
                .arg(rlt ? "" : "Benötigte ");
        desktop::showMessage(refusal);
        return;
    }
    // Works on a copy, so that a failed save does not leave the window using a path that is not
    // stored.
    Paths changed = m_paths;
    (rlt ? changed.extern_path : changed.extern_path_2) = *chosen;
    if (const Status saved = savePaths(changed); !saved) {
        desktop::showFailure(saved.failure());
        return;
    }
    m_paths = changed;
    // Set before the wait, because listsKnown passes it on when it asks for missing tables. The
    // first queued callback takes the flag and resets it, so two choices made during one wait
    // reload with true once and then with false.
    m_pathChanged = true;
    whenListsKnown([this] { load_auswahl(std::exchange(m_pathChanged, false)); });
}

void Haupt_Form::showPath(bool rlt)
{
    const QString creator = rlt ? sharingNoteCreator : "RLT od. KO Prg.";
    desktop::showMessage(desktop::pathMessage(rlt ? "RLT" : "KO",
                                              rlt ? m_paths.extern_path : m_paths.extern_path_2,
                                              desktop::sharingNote(exchange::localExchangeFolder, creator)));
}

void Haupt_Form::clearPaths()
{
    // Default-constructed paths are stored first; the ones in use are emptied after that has
    // succeeded.
    if (const Status saved = savePaths({}); !saved) {
        desktop::showFailure(saved.failure());
        return;
    }
    m_paths = {};
    desktop::showMessage({.text = "Beide Pfadeingaben wurden gelöscht !"});
}

void Haupt_Form::openBlockDialog()
{
    // A second click while the lists are on their way opens no second dialog.
    if (std::exchange(m_dialogWanted, true))
        return;
    whenListsKnown([this] {
        // The flag covers just the wait, so it falls before the dialog, whose exec does not return
        // until it is closed.
        m_dialogWanted = false;
        showBlockDialog();
    });
}

void Haupt_Form::showBlockDialog()
{
    using exchange::Known;
    // One reachable folder is enough. A folder whose answer is still pending counts as not present
    // here.
    if (exchange::lookAtFolder(m_paths.extern_path) != Known::Present
        && exchange::lookAtFolder(m_paths.extern_path_2) != Known::Present) {
        desktop::showMessage(desktop::badPathMessage(
            m_paths.extern_path, "Pfad existiert nicht !  Bitte Pfad Eingabe überprüfen !",
            desktop::sharingNote(exchange::localExchangeFolder, sharingNoteCreator)));
        return;
    }
    // Refreshes the copies of the lists before the dialog is built; false says that no path was
    // changed.
    load_auswahl(false);
    Gruppe_Ko_Html dialog(*this);
    desktop::placeBeside(dialog, *this, desktop::usableScreen().width());
    dialog.exec();
}

// If no wait is under way, `then` may run before this method returns. Otherwise it joins the queue
// and is done with the others.
void Haupt_Form::whenListsKnown(std::function<void()> then)
{
    m_afterLists.push_back(std::move(then));
    if (!m_listsWaiting)
        listsKnown();
}

// Works like runWhenKnown, with its own token. The queue is swapped for an empty one before its
// entries run, so a click made during one of them goes into the new queue and does not disturb the
// loop.
void Haupt_Form::listsKnown()
{
    if (const QStringList waiting = m_lists.tablesNotYetKnown(m_paths, m_pathChanged); !waiting.isEmpty()) {
        if (!m_listsWaiting)
            m_listsWaiting = new QObject(this);
        m_clicksOnLists.begin();
        exchange::whenKnown(m_listsWaiting, waiting, [this, lists = m_listsWaiting] {
            if (lists == m_listsWaiting)
                listsKnown();
        });
        return;
    }
    if (m_listsWaiting)
        std::exchange(m_listsWaiting, nullptr)->deleteLater();
    m_clicksOnLists.end();
    // A box or the dialog below may take further clicks, which wait for the lists anew.
    for (std::function<void()>& then : std::exchange(m_afterLists, {}))
        then();
}

void Haupt_Form::openPage(int block)
{
    std::ignore = desktop::openFile(pagePath(block));
}

void Haupt_Form::toggleAutoRefresh()
{
    // The pages already written keep their old setting; the new one reaches them when writePages
    // next passes it to a run.
    m_auto_refresh = !m_auto_refresh;
    desktop::showMessage({.text = m_auto_refresh ? "AutoRefresh 60sec eingeschaltet !" : "AutoRefresh AUS !",
                          .timeout = autoRefreshNoteTime});
}

void Haupt_Form::load_auswahl(bool Path_Wechsel)
{
    // A returned warning is shown, but the caller carries on, so the block dialog opens after it
    // all the same.
    if (const std::optional<desktop::Message> warning = m_lists.load_auswahl(m_paths, Path_Wechsel))
        desktop::showMessage(*warning);
}

} // namespace webpages

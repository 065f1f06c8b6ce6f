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
#include "winners/certificate_exports.h"
#include "winners/info_urkunden_serienbrief.h"
#include "winners/knockout_model.h"
#include "winners/place_list_model.h"
#include "winners/printed_lists.h"
#include "winners/spreadsheet_lists.h"
#include "winners/winners_tables.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QRadioButton>
#include <QTableView>

namespace winners {
namespace {

using namespace std::chrono_literals;
using desktop::makeButton;
using desktop::makeCheckBox;
using desktop::makeLabel;

constexpr int widestWidth = 870;
constexpr int openingHeight = 700;
constexpr QColor lampBusy(0, 255, 64);
constexpr QColor lampAtRest(0, 111, 111);
constexpr auto lampPeriod = 1200ms;
constexpr int panelLeft = 12;
constexpr int panelLeftOverWomen = 450;

struct ModeText {
    FinalRound round;
    desktop::Control box;
    QString note; ///< empty: hidden
};

const std::vector<ModeText>& modeTexts()
{
    static const std::vector<ModeText> texts{
        {FinalRound::Top48,
         {"Check_Top48", "Top48",
          "Aktivierung erst möglich, wenn im Netzwerk-Pfad die Datei  \"Ext_Top48_KO.dbf\" + \"Ext_Top48_Spi.dbf\" erkannt wirf. (Übertragung der Daten vom RLT-Prg. ab V3.11.0  wenn ein Top48 Endrunden-KO-Turnier erstellt wurde.)  Umschaltung dann auf 2 mal 1-48 Plätze Anzeig"},
         ""},
        {FinalRound::Top24B,
         {"Check_Top24", "Top24 b",
          "Top24 Variante B:  Aktivierung möglich, wenn im Netzwerk-Pfad die Datei  \"Ext_Top24_KO.dbf\" + \"Ext_Top24_Spi.dbf\" erkannt wirf. (Übertragung der Daten vom RLT-Prg. ab V3.11.2  wenn ein Top24 Endrunden-KO-Turnier Variante B  erstellt wurde.)  "},
         "Variante B"},
        {FinalRound::Top24A,
         {"Check_Top24a", "Top24 a",
          "Top24 Variante A :  Aktivierung möglich, wenn im Netzwerk-Pfad die Datei  \"Ext_Top24a_KO.dbf\" + \"Ext_Top24a_Spi.dbf\" erkannt wirf. (Übertragung der Daten vom RLT-Prg. ab V3.11.02  wenn ein Top24 Endrunden-KO-Turnier Variante A erstellt wurde.)  "},
         "Variante A"},
        {FinalRound::Top16,
         {"Check_Top16", "Top16",
          "Aktivierung erst möglich, wenn im Netzwerk-Pfad die Datei  \"Ext_Top16_Gruppen.dbf\" erkannt wirf. (Übertragung der Daten vom RLT-Prg. ab V3.11.2  wenn die Top16  Endrunden-Gruppen erstellt wurden.  Im RLT-HptAuswahl=Spezial)  Umschaltg dann auf 2 mal 1-16 Plätze"},
         "Platzierung ändert sich bei neuer Ergebniseingabe !"},
    };
    return texts;
}

/// The tables that a mode needs in the exchange folder.
bool modeTablesExist(FinalRound round, const QString& folder)
{
    const auto exists = [&folder](const QString& file) {
        return exchange::fileExists(exchange::inFolder(folder, file));
    };
    if (round == FinalRound::Top16)
        return exists(top16MenFile) || exists(top16WomenFile);
    return exists(bracketFileOf(round)) && exists(playerFileOf(round));
}

QStringList panelLines(PanelId panel)
{
    switch (panel) {
    case PanelId::Mdg1:
        return {
            "Eingabe Netzwerk-Pfad  zum  LAN-WLAN Laptop wo KO-Prg. läuft oder zum RLT   für Top16 /24 /48  "};
    case PanelId::Mdg4:
        return {"Netzwerk-Pfad  falsch oder LAN-WLAN Unterbruch !"};
    case PanelId::Mdg3:
        return {"Fehlende  Dateien  im Verzeichnis:", "", "' C:\\Quendrix'", ""};
    case PanelId::Mdg2:
        break;
    }
    return {"", "", ""};
}

QTableView* makeTable(QWidget* parent, const QString& name, QAbstractItemModel* model)
{
    auto* view = new QTableView(parent);
    view->setObjectName(name);
    view->setModel(model);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->verticalHeader()->hide();
    view->setWordWrap(false);
    // A click anywhere in a tick's cell changes it.
    QObject::connect(view, &QAbstractItemView::clicked, view, [view](const QModelIndex& index) {
        const QVariant state = index.data(Qt::CheckStateRole);
        if (state.isValid())
            view->model()->setData(index, state.toInt() == Qt::Checked ? Qt::Unchecked : Qt::Checked,
                                   Qt::CheckStateRole);
    });
    return view;
}

} // namespace

Form_Siegerliste::Form_Siegerliste()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_knockoutModel(new KnockoutModel(this)),
      m_menModel(new PlaceListModel(this)),
      m_womenModel(new PlaceListModel(this)),
      m_refreshTimer(desktop::makeTimer(this, "Timer1", [this] { refresh(); })),
      m_lampTimer(desktop::makeTimer(this, "Timer2",
                                     [this] {
                                         m_lampTimer->stop();
                                         m_lamp->setColor(lampAtRest);
                                         enableAppearedModes();
                                     })),
      m_panelTimer(desktop::makeTimer(this, "Timer3", [this] { hidePanels(); }))
{
    setObjectName("Form_Siegerliste");
    setWindowTitle("Podiva  Version 2.0.5");
    setWindowIcon(QIcon(":/graphics/urkunden_daten.ico"));
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setMaximumWidth(widestWidth);
    addControls();
    resize(widestWidth, openingHeight);

    if (exchange::fileExists(settingsFile)) {
        m_folder = loadExchangeFolder();
        if (!m_folder.isEmpty()) {
            for (const auto& [round, box] : m_modeBoxes)
                box->setEnabled(modeTablesExist(round, m_folder));
        }
    }
    emptyOldWinners();
    removeEarlierSpreadsheetLists();
    m_knockoutModel->setList(loadWinners());
    aktualisieren();
}

Form_Siegerliste::~Form_Siegerliste()
{
    exchange::removeFile(tickStoreFile);
}

const WinnersList& Form_Siegerliste::winners() const
{
    return m_knockoutModel->list();
}

PlaceLists Form_Siegerliste::placeLists() const
{
    return {m_menModel->list(), m_womenModel->list()};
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
    column->addWidget(makeKnockoutList(), 1);
    column->addWidget(makePlaceLists(), 1);
    m_thirdPlaceNote = makeLabel(
        this,
        {"Lbl_Info_Platz3",
         "Wurde der 3.Platz ausgespielt, so ist der erste Dritte. der Gewinner des Spiels um den 3.Platz."});
    column->addWidget(m_thirdPlaceNote);
    column->addLayout(makeButtonRow());
    makePanels();
}

QWidget* Form_Siegerliste::makeKnockoutList()
{
    m_knockoutView = makeTable(this, "Grid1", m_knockoutModel);
    m_knockoutView->setSelectionMode(QAbstractItemView::NoSelection);
    QHeaderView* header = m_knockoutView->horizontalHeader();
    header->setSectionResizeMode(KnockoutModel::Disziplin, QHeaderView::Interactive);
    header->resizeSection(KnockoutModel::Disziplin, 140);
    header->resizeSection(KnockoutModel::Erledigt, 40);
    // Most disciplines are singles: the players get the room, the partners what a pair needs.
    header->setSectionResizeMode(KnockoutModel::Spieler, QHeaderView::Stretch);
    header->setSectionResizeMode(KnockoutModel::Partner, QHeaderView::Interactive);
    header->resizeSection(KnockoutModel::Partner, 250);
    m_knockoutView->verticalHeader()->setDefaultSectionSize(20);
    connect(m_knockoutModel, &QAbstractItemModel::modelReset, this, [this] {
        m_knockoutView->clearSpans();
        for (int row = 0; row < m_knockoutModel->rowCount(); row += placesShown)
            m_knockoutView->setSpan(row, KnockoutModel::Disziplin, placesShown, 1);
    });
    connect(m_knockoutModel, &KnockoutModel::ticked, this, &Form_Siegerliste::onKnockoutTicked);
    return m_knockoutView;
}

QWidget* Form_Siegerliste::makePlaceLists()
{
    m_placeLists = new QWidget(this);
    m_placeLists->setObjectName("Cont_Top48");
    auto* grid = new QGridLayout(m_placeLists);
    grid->setContentsMargins(0, 0, 0, 0);
    m_placeNote = makeLabel(m_placeLists, {"Lbl_Info_Platzierung", ""});
    m_placeNote->setFont(desktop::theme::font(10, QFont::Bold));
    grid->addWidget(m_placeNote, 0, 0, 1, 2);
    m_menTitle = makeLabel(m_placeLists, {"Lbl_maennlich", "Top48  männlich"});
    m_womenTitle = makeLabel(m_placeLists, {"Lbl_weiblich", "Top48  weiblich"});
    grid->addWidget(m_menTitle, 1, 0);
    grid->addWidget(m_womenTitle, 1, 1);
    const auto addList = [&](const QString& name, PlaceListModel* model, int column) {
        QTableView* view = makeTable(m_placeLists, name, model);
        QHeaderView* header = view->horizontalHeader();
        header->resizeSection(0, 24);
        header->resizeSection(1, 44);
        header->setSectionResizeMode(2, QHeaderView::Stretch);
        header->resizeSection(3, 150);
        view->verticalHeader()->setDefaultSectionSize(20);
        connect(model, &PlaceListModel::ticked, this, &Form_Siegerliste::onPlaceTicked);
        grid->addWidget(view, 2, column);
        return view;
    };
    m_menView = addList("Grid1", m_menModel, 0);
    addList("Grid2", m_womenModel, 1);
    m_placeLists->hide();
    return m_placeLists;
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
    for (const ModeText& mode : modeTexts()) {
        QCheckBox* box = makeCheckBox(this, mode.box);
        box->setEnabled(false);
        const FinalRound round = mode.round;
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
    connect(m_autoRefresh, &QCheckBox::clicked, this, [this](bool on) {
        if (on) {
            m_changed = true;
            m_refreshOffLamp->hide();
            refresh();
        } else {
            m_refreshTimer->stop();
            m_refreshOffLamp->show();
        }
        (m_mode ? m_menView : m_knockoutView)->setFocus();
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
        m_filterOption->addButton(button, option++);
        optionRow->addWidget(button);
    }
    m_filterOption->button(0)->setChecked(true);
    connect(m_filterOption, &QButtonGroup::idClicked, this, [this](int option) {
        if (!m_mode)
            m_knockoutFilter = option == 0 ? ListFilter::WithPlaces : ListFilter::WithOpenPlaces;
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

void Form_Siegerliste::makePanels()
{
    for (const PanelId id : {PanelId::Mdg1, PanelId::Mdg2, PanelId::Mdg3, PanelId::Mdg4}) {
        auto* panel = new QFrame(this);
        panel->setObjectName(QString("Cont_Mdg%1").arg(int(id) + 1));
        // A pale yellow note with a dark red rim and text, readable under any desktop theme.
        panel->setStyleSheet(
            QString("#%1 { background: rgb(255, 250, 205); border: 2px solid rgb(150, 0, 0); "
                    "border-radius: 10px; } QLabel { color: rgb(150, 0, 0); background: none; "
                    "border: none; padding: 1px 8px; }")
                .arg(panel->objectName()));
        auto* lines = new QVBoxLayout(panel);
        const QStringList texts = panelLines(id);
        for (int line = 0; line < texts.size(); ++line) {
            QLabel* label = makeLabel(panel, {QString("Label%1").arg(line + 1), texts[line]});
            label->setFont(desktop::theme::font(11, QFont::Bold));
            label->setAlignment(Qt::AlignCenter);
            // The fourth line of the missing-files panel is only a note.
            if (!(id == PanelId::Mdg3 && line == 3))
                label->installEventFilter(this);
            lines->addWidget(label);
        }
        if (id == PanelId::Mdg2)
            panel->installEventFilter(this);
        panel->hide();
        m_panels[id] = panel;
    }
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
    m_refreshTimer->stop();
    m_lamp->setColor(lampBusy);
    m_lampTimer->start(lampPeriod);
}

void Form_Siegerliste::endRefresh(std::chrono::milliseconds next)
{
    if (m_autoRefresh->isChecked())
        m_refreshTimer->start(next);
}

void Form_Siegerliste::aktualisieren()
{
    startRefresh();
    m_thirdPlaceNote->show();
    Panels panels;
    m_changed = m_knockout.load(m_folder, m_notes, panels) || m_changed;
    if (m_changed) {
        // The ticks are carried from the list in memory; the store only mirrors them.
        static_cast<void>(saveTickStore(m_knockoutModel->list()));
        if (std::optional<WinnersList> rebuilt =
                m_knockout.rebuild(m_folder, m_knockoutModel->list(), m_notes, panels)) {
            m_knockoutModel->setList(std::move(*rebuilt));
            m_winnersUnsaved = !saveWinners(m_knockoutModel->list());
        }
        m_changed = false;
        m_knockoutView->scrollToTop();
    }
    // A save that failed is tried again on every refresh until it succeeds.
    if (m_winnersUnsaved)
        m_winnersUnsaved = !saveWinners(m_knockoutModel->list());
    showPanels(panels);
    endRefresh();
}

void Form_Siegerliste::plaetze(FinalRound round)
{
    startRefresh();
    Panels panels;
    PlaceLists lists = placeLists();
    const bool changed = round == FinalRound::Top16
                             ? m_finals.refreshTop16(m_folder, lists, m_notes, panels)
                             : m_finals.refreshBracket(round, m_folder, lists, m_notes, panels);
    if (changed) {
        m_menModel->setList(std::move(lists.men));
        m_womenModel->setList(std::move(lists.women));
        applyFilter();
    }
    if (changed || m_placesUnsaved)
        m_placesUnsaved = !savePlaceList(m_menModel->list()) || !savePlaceList(m_womenModel->list());
    showPanels(panels);
    endRefresh();
}

bool Form_Siegerliste::saveLists()
{
    const Status men = savePlaceList(m_menModel->list());
    const Status women = savePlaceList(m_womenModel->list());
    if (!men)
        desktop::showFailure(men.failure());
    else if (!women)
        desktop::showFailure(women.failure());
    return men && women;
}

void Form_Siegerliste::showPanels(const Panels& panels)
{
    for (const PanelMessage& message : panels) {
        QWidget* panel = m_panels.at(message.panel);
        const QList<QLabel*> labels = panel->findChildren<QLabel*>();
        if (message.panel == PanelId::Mdg3) {
            labels[1]->setText(message.lines.value(0));
            labels[3]->setText(message.lines.value(1));
        } else if (message.panel == PanelId::Mdg2) {
            for (int line = 0; line < labels.size(); ++line)
                labels[line]->setText(message.lines.value(line));
        }
        panel->adjustSize();
        const int left = message.overWomen ? panelLeftOverWomen : panelLeft;
        panel->move(left, height() / 3);
        panel->raise();
        panel->show();
        m_panelTimer->start(message.shownFor);
    }
}

void Form_Siegerliste::hidePanels()
{
    m_panelTimer->stop();
    for (const auto& [id, panel] : m_panels) {
        panel->hide();
        panel->move(panelLeft, panel->y());
    }
}

void Form_Siegerliste::switchMode(FinalRound round, bool on)
{
    // The date warning waits, and no refresh may meet the lists of the former mode meanwhile.
    m_refreshTimer->stop();
    if (!on) {
        m_mode.reset();
        m_placeLists->hide();
        m_knockoutView->show();
        // The filter switch may have changed while the place lists were shown.
        applyFilter();
        if (emptyOldWinners()) {
            m_knockoutModel->setList({});
            m_knockout.forgetTicks();
        }
        aktualisieren();
        return;
    }
    m_thirdPlaceNote->hide();
    for (const auto& [other, box] : m_modeBoxes)
        box->setChecked(other == round);
    m_mode = round;
    const ModeText& text = *std::ranges::find(modeTexts(), round, &ModeText::round);
    m_placeNote->setText(text.note);
    m_placeNote->setVisible(!text.note.isEmpty());
    const QString list = listNameOf(round);
    m_menTitle->setText(list + "  männlich");
    m_womenTitle->setText(list + "  weiblich");
    m_placeLists->show();
    m_knockoutView->hide();
    m_panels.at(PanelId::Mdg2)->hide();

    if (round != FinalRound::Top16) {
        const QString bracket = exchange::inFolder(m_folder, bracketFileOf(round));
        if (const std::optional<exchange::Stamp> stamp = exchange::stampOf(bracket);
            stamp && stamp->isBeforeYesterday()) {
            const QString gap = round == FinalRound::Top48 ? "   (" : "  (";
            desktop::showMessage(
                {QMessageBox::Critical, "ACHTUNG alte Daten:",
                 list + " Daten nicht von Heute !!" + gap + stamp->date().toString("dd.MM.yyyy") + ")",
                 2500ms});
        }
    }
    m_menModel->setList(PlaceList::empty(placesOf(round), false));
    m_womenModel->setList(PlaceList::empty(placesOf(round), true));
    applyFilter();
    static_cast<void>(saveLists());
    m_finals.forgetAll();
    m_knockout.forgetDraw();
    m_changed = true;
    plaetze(round);
}

void Form_Siegerliste::enableAppearedModes()
{
    // The look ends once the Top 16 can be chosen. Top 24 A is enabled at the start or never.
    if (m_folder.isEmpty() || m_modeBoxes.at(FinalRound::Top16)->isEnabled())
        return;
    for (const FinalRound round : {FinalRound::Top48, FinalRound::Top24B, FinalRound::Top16}) {
        if (modeTablesExist(round, m_folder))
            m_modeBoxes.at(round)->setEnabled(true);
    }
}

void Form_Siegerliste::choosePath()
{
    m_refreshTimer->stop();
    const std::optional<QString> chosen = desktop::askForTableFolder(this, m_folder);
    if (!chosen) {
        endRefresh();
        return;
    }
    if (!exchange::isExchangeFolder(*chosen)) {
        desktop::showMessage(
            {QMessageBox::Critical, "Pfad-Fehler:",
             "Falsches Verzeichnis gewählt !\n\nPfad endet immer mit:  'Quendrix'\n(Pfad ist ein SubDir direkt im C:\\  auf dem das RLT-/KO Programm läuft, und wurde von ihm erstellt.\n\n Wichtig:  SubDir 'C:\\Quendrix' muß für die Rechner lesend freigegeben werden !)\n\nACHTUNG:\nLieferung benötigter Daten ab KO-Version 4.0.2  und RLT Ver. 3.11.0"});
        endRefresh();
        return;
    }
    m_folder = *chosen;
    while (m_folder.endsWith('\\') || m_folder.endsWith('/'))
        m_folder.chop(1);
    if (const Status saved = saveExchangeFolder(m_folder); !saved)
        desktop::showFailure(saved.failure());
    for (const FinalRound round : {FinalRound::Top48, FinalRound::Top24B}) {
        QCheckBox* box = m_modeBoxes.at(round);
        const bool present = modeTablesExist(round, m_folder);
        box->setEnabled(present);
        if (!present && m_mode == round) {
            box->setChecked(false);
            m_mode.reset();
        }
    }
    m_placeLists->setVisible(bool(m_mode));
    m_knockoutView->setVisible(!m_mode);
    applyFilter();
    m_changed = true;
    refresh();
}

void Form_Siegerliste::showPath()
{
    desktop::showMessage(desktop::pathMessage(
        "KO", m_folder, desktop::sharingNote(exchange::localExchangeFolder, "RLT / KO Prg.")));
}

void Form_Siegerliste::applyFilter()
{
    const bool on = m_filterSwitch->isChecked();
    if (m_mode) {
        const std::optional<PlaceFilter> filter =
            on ? std::optional(m_filterOption->checkedId() == 0 ? PlaceFilter::Named : PlaceFilter::NamedOpen)
               : std::nullopt;
        m_menModel->setFilter(filter);
        m_womenModel->setFilter(filter);
    } else {
        m_knockoutModel->setFilter(on ? std::optional(m_knockoutFilter) : std::nullopt);
    }
}

void Form_Siegerliste::onKnockoutTicked()
{
    if (const Status saved = saveWinners(m_knockoutModel->list()); !saved)
        desktop::showFailure(saved.failure());
}

void Form_Siegerliste::onPlaceTicked()
{
    static_cast<void>(saveLists());
}

void Form_Siegerliste::exportMailMerge()
{
    m_refreshTimer->stop();
    dat_24_serienbrief(exportSource());
    endRefresh(5000ms);
}

void Form_Siegerliste::exportSpreadsheetFiles()
{
    m_refreshTimer->stop();
    writeSpreadsheetFile(exportSource());
    endRefresh(5000ms);
}

void Form_Siegerliste::exportSpreadsheetList()
{
    m_refreshTimer->stop();
    writeSpreadsheetList(exportSource());
    endRefresh(5000ms);
}

ExportSource Form_Siegerliste::exportSource() const
{
    const bool filterOn = m_filterSwitch->isChecked();
    return {.mode = m_mode,
            .winners = m_knockoutModel->list(),
            .knockoutFilter = filterOn ? std::optional(m_knockoutFilter) : std::nullopt,
            .lists = placeLists(),
            .exchangeFolder = m_folder,
            .knockoutLongNames = m_knockout.hasLongNames(),
            .top24LongNames = m_finals.top24LongNames(),
            .top48LongNames = m_finals.top48LongNames()};
}

void Form_Siegerliste::printList()
{
    printPlaces(exportSource());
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

bool Form_Siegerliste::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        auto* widget = qobject_cast<QWidget*>(watched);
        QWidget* panel =
            widget && widget->objectName().startsWith("Cont_Mdg") ? widget : widget->parentWidget();
        if (panel && panel->objectName().startsWith("Cont_Mdg"))
            panel->hide();
    }
    return QWidget::eventFilter(watched, event);
}

void Form_Siegerliste::closeEvent(QCloseEvent* event)
{
    m_refreshTimer->stop();
    m_lampTimer->stop();
    m_panelTimer->stop();
    event->accept();
}

} // namespace winners

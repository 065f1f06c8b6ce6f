#include "arranger/gruppe_ko.h"

#include "arranger/display_build.h"
#include "arranger/info_rlt_ko_wahl.h"
#include "brackets/tisch_belegung.h"
#include "desktop/column_list.h"
#include "desktop/controls.h"
#include "desktop/lamp.h"
#include "desktop/list_mover.h"
#include "desktop/message_box.h"
#include "desktop/placement.h"
#include "desktop/theme.h"
#include "display/local_tables.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QSpinBox>
#include <QTimer>

namespace arranger {
namespace {

using namespace std::chrono_literals;
using desktop::ColumnList;
using desktop::Control;
using display::TournamentMode;

constexpr QSize largestSize(890, 717);

// Colours that carry meaning, as the operator knows them.
constexpr QColor activeGroupLamp(0, 255, 255);
constexpr QColor activeEntryLamp(0, 255, 64);
constexpr QColor inactiveLamp(64, 128, 128);
constexpr QColor markedByEntries(0, 255, 64);
constexpr QColor markedByGroups(0, 255, 255);
constexpr QColor unmarked(255, 255, 255);
constexpr QColor activePreview(0, 210, 27);
constexpr QColor tooTall(255, 40, 40);
constexpr QColor monitor1Ground(0, 0, 0);
constexpr QColor monitor2Ground(0, 0, 215);
constexpr QColor monitor1Items(255, 255, 187);
constexpr QColor monitor2Items(210, 210, 255);
/// The row headers carry white and coloured texts.
constexpr QColor headerGround(44, 58, 66);
constexpr QColor panelGround(236, 236, 236);

constexpr int previewPitch = 17;
constexpr int previewTop = 18;

const QStringList resolutions{"640x480",   "800x600",   "1024x768",  "1050x1680", "1152x864",  "1280x720",
                              "1280x768",  "1280x800",  "1280x960",  "1280x1024", "1366x768",  "1400x1050",
                              "1440x900",  "1600x900",  "1600x1200", "1680x1050", "1920x1080", "1920x1200",
                              "1920x1440", "2048x1152", "2048x1536", "2560x1600", "2560x1920", "4096x3072"};
const QString noMonitor2 = "   ----";

void setTextColor(QWidget* widget, QColor color)
{
    QPalette colors = widget->palette();
    colors.setColor(QPalette::WindowText, color);
    widget->setPalette(colors);
}

void setGround(QWidget* widget, QColor ground, QPalette::ColorRole role = QPalette::Window)
{
    QPalette colors = widget->palette();
    colors.setColor(role, ground);
    widget->setPalette(colors);
    widget->setAutoFillBackground(true);
}

QString figure(int value, int width)
{
    return QString::number(value).rightJustified(width);
}

ColumnList::Rows listRows(const QList<Offer>& offers, int codeWidth)
{
    ColumnList::Rows rows;
    for (const Offer& offer : offers)
        rows << QStringList{offer.item.text, figure(offer.item.code, codeWidth), QString(offer.marker)};
    return rows;
}

/// An entry that today's list lacks carries a note, which its list shows.
ColumnList::Rows listRows(const QList<Item>& items, int codeWidth, const QString& program)
{
    const QString note = "Dieser Eintrag fehlt zurzeit in der Liste des " + program
                         + "-Programms. Er bleibt in der Reihe, bis er entfernt wird.";
    ColumnList::Rows rows;
    for (const Item& item : items) {
        rows << QStringList{item.text, figure(item.code, codeWidth)};
        if (item.unlisted)
            rows.last() << note;
    }
    return rows;
}

/// A control of the dialog, which exists by construction.
template <typename T = QWidget>
T* named(const QObject& parent, const QString& name)
{
    T* found = parent.findChild<T*>(name);
    Q_ASSERT(found);
    return found;
}

QComboBox* makeCombo(QWidget* parent, const QString& name, const QStringList& items,
                     const QString& toolTip = {})
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->addItems(items);
    box->setToolTip(desktop::plainToolTip(toolTip));
    return box;
}

} // namespace

Gruppe_KO::Gruppe_KO(const ControlWindow& control)
    // Above the display, which goes on scrolling behind it: a window that comes back into view is
    // stacked on top by the window manager.
    : QDialog(&control.window, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                   | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      m_control(control),
      m_state(control.hall.state),
      m_arrangement(control.hall.state.ch_turnier_aktiv),
      m_rows(rowCount)
{
    setObjectName("Form__Anzeiger");
    setWindowTitle("Auswahl für externe Bildschirm-Darstellung.");
    setFont(desktop::theme::font(8));

    // What the control window keeps for the run comes in; the monitor-1 width is measured anew.
    m_monitor2_reihe = m_state.monitor2_reihe;
    m_monitor2_hv = m_state.monitor2_hv;
    m_monitor2_rechts = control.plan.monitor2_rechts;
    m_vertical_15plus = control.plan.vertical_15plus;
    m_win10 = control.plan.win10;
    m_monitor1_h = desktop::usableScreen().width();
    const QSize second = monitor2Size(m_monitor2_hv);
    m_state.mBS_Breite2 = second.width();
    m_state.mBS_Hoehe2 = second.height();

    addControls();
    fillLists();
    setFixedSize(largestSize);
    placeBesideControlWindow();
    refresh();
    m_groupSource->setFocus();
}

Gruppe_KO::~Gruppe_KO()
{
    // The lists go in any order once the dialog is gone, and may still pass the focus on.
    delete m_gestures;
}

void Gruppe_KO::placeBesideControlWindow()
{
    const QRect control = m_control.window.frameGeometry();
    const int nLeft = control.left();
    const int nBottom = control.bottom() + 1;
    QPoint position = pos();
    if (nLeft - (width() + 15) > 0)
        position.setX(nLeft - (width() + 15));
    else if (nLeft + 200 <= m_state.mBS_Breite)
        position.setX(nLeft + 200);
    if (nBottom - height() > 0)
        position.setY(nBottom - height());
    // On a narrow laptop that place may lie on the monitor beside it, or beyond the screen. The
    // arranger is not framed yet; its frame will be as wide as the control window's.
    const QSize frame = size() + control.size() - m_control.window.size();
    move(desktop::ontoScreen(position, frame));
}

void Gruppe_KO::fillLists()
{
    const bool swiss = m_arrangement.mode() == TournamentMode::Swiss;
    const Offers offers = readOffers(m_arrangement.mode(), m_state);
    m_arrangement.groupOffers = offers.groups;
    m_arrangement.entryOffers = offers.entries;
    m_arrangement.finalOffers = offers.finals;
    m_arrangement.table.tables = offers.tables;
    m_arrangement.table.withUmpire = offers.withUmpire;
    loadRows(m_arrangement, offers.still);
    m_arrangement.reihen_anzeigen();

    named(*this, "Cont_Info_RLT")->setVisible(m_state.extern_path.isEmpty());
    named(*this, "Cont_Info_KO")->setVisible(!swiss && m_state.extern_path_2.isEmpty());
    // The table occupation belongs to the knockout program alone.
    named(*this, "Lbl_Tische")->setEnabled(!swiss && offers.tableOccupationOffered);
    named(*this, "Check_Freilos")->setVisible(swiss);
    named<QCheckBox>(*this, "Check_Freilos")->setChecked(m_arrangement.freilos);
    for (const char* name : {"List_T48", "CmdAdd3", "CmdRemove3", "LbL_Spez_KO_Txt"})
        named(*this, name)->setVisible(offers.finalsShown);
    named<QLabel>(*this, "Lbl_KO_Diszipline_Txt")->setText(swiss ? "CH - Diszipline" : "KO - Diszipline");
    named<QLabel>(*this, "LbL_Spez_KO_Txt")->setText(swiss ? "Spiele-Liste" : "RLT Spez.KO");
    named<QPushButton>(*this, "Cmd_Anzeigen")
        ->setText(swiss ? "Gruppen und CH-Turnier Anzeige starten" : "Gruppen und KO-Felder Anzeige starten");

    for (int r = 0; r < rowCount; ++r) {
        const Row& row = m_arrangement.rows[r];
        RowControls& controls = m_rows[r];
        controls.kurz->setChecked(row.kurz);
        controls.big->setCurrentIndex(int(row.big) - 1);
        controls.smallOrOneColumn->setChecked(row.smallOrOneColumn);
        if (swiss) {
            controls.smallOrOneColumn->setText("1 od. 2-reihig");
            controls.smallOrOneColumn->setToolTip("Häckchen = 1-Reihig");
        }
    }
    m_tableColumns->setCurrentIndex(m_arrangement.table.columns - 1);
    // Showing the period is no change of it.
    const QSignalBlocker quiet(m_spinner);
    m_spinner->setValue(int(m_state.spin_value.count()));
}

ColumnList* Gruppe_KO::makeList(const QString& name, const QList<int>& narrowColumns, bool several)
{
    auto* list = new ColumnList(this, name, narrowColumns);
    list->setSelectionMode(several ? QAbstractItemView::ExtendedSelection
                                   : QAbstractItemView::SingleSelection);
    return list;
}

void Gruppe_KO::addControls()
{
    QLabel* heading = desktop::makeLabel(
        this, {"Label1",
               "Auswahl der    RLT - Gruppen   und    KO-Felder  oder  des  CH-Turniers   für die Tavlora",
               "CH-Turnier = Turnier nach Schweizer Art (Korvane)"});
    heading->setFont(desktop::theme::font(10, QFont::Bold));
    QLabel* hint = desktop::makeLabel(
        this,
        {"Label2",
         "Damit alle RLT-Gruppen oder KO-Diszipline angezeigt werden, muß das  RLT-Progr.- / KO-Progr. schon gestartet sein."});

    auto* lists = new QWidget(this);
    lists->setObjectName("Cont_List1_4");
    auto* columns = new QHBoxLayout(lists);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->addWidget(makeSourceLists());
    auto* strips = new QVBoxLayout;
    strips->setSpacing(3);
    for (int r = 0; r < rowCount; ++r)
        strips->addWidget(makeRowStrip(r), 1);
    columns->addLayout(strips, 1);

    auto* below = new QHBoxLayout;
    below->addWidget(makePreviewPanel());
    below->addWidget(makeMonitorPanel());
    below->addLayout(makeBottomRows(), 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 8);
    layout->setSpacing(4);
    layout->addWidget(heading);
    layout->addWidget(hint);
    layout->addWidget(lists, 1);
    layout->addLayout(below);

    // Takes the focus from the boxes that are only picked from, so that nothing is typed over.
    m_dummy = new QWidget(this);
    m_dummy->setObjectName("Dummy");
    m_dummy->setFocusPolicy(Qt::StrongFocus);
    m_dummy->setGeometry(-20, -20, 1, 1);

    addListGestures();
}

void Gruppe_KO::addMovers(QGridLayout* grid, int column, const QStringList& names,
                          const QList<desktop::Control>& controls)
{
    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(2);
    for (qsizetype i = 0; i < controls.size(); ++i) {
        const QString& name = names[i];
        const bool groups = name.startsWith("cmd");
        QPushButton* button = desktop::makeButton(
            this, controls[i], [this, name, groups] { groups ? moveGroups(name) : moveEntries(name); });
        button->setFixedSize(30, 22);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    grid->addLayout(buttons, 1, column, Qt::AlignTop);
}

QWidget* Gruppe_KO::makeSourceLists()
{
    auto* sources = new QWidget(this);
    auto* grid = new QGridLayout(sources);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(3);
    grid->setVerticalSpacing(2);

    grid->addWidget(
        desktop::makeLabel(
            this,
            {"Label4", "Auswahl:",
             "Gruppe , 2-16er System    (Spalte 1=Gruppen-Name, Spalte2=Teilnehmeranzahl, Spalte3=Reihe in der Gruppe vorhanden.  Anzeige  *Stern = Gruppe in mehreren Reihen)"}),
        0, 0);
    m_groupSource = makeList("List1", {2, 1}, true);
    m_groupSource->setToolTip("DblClick zum übertragen.");
    m_groupSource->setFixedWidth(98);
    grid->addWidget(m_groupSource, 1, 0, 3, 1);
    addMovers(grid, 1, {"cmdAdd", "cmdAddall", "cmdRemove", "cmdRemoveall"},
              {{"cmdAdd", ">", "Markierte Auswahl in hellblau gekennzeichnete Reihe übertragen."},
               {"cmdAddall", ">>", "Gesamte Auswahl in hellblau gekennzeichnete Reihe übertragen."},
               {"cmdRemove", "<", "Markierte Gruppe aus hellblau gekennzeichneter Reihe entfernen."},
               {"cmdRemoveall", "<<", "Alle Gruppen aus hellblau gekennzeichneter Reihe entfernen."}});

    grid->addWidget(desktop::makeLabel(this, {"Lbl_KO_Diszipline_Txt", "KO - Diszipline",
                                              "Pfad zum KO-Laptop erforderlich."}),
                    0, 2);
    m_entrySource = makeList("List_1", {3, 1}, true);
    m_entrySource->setToolTip("DblClick zum übertragen.");
    m_entrySource->setFixedWidth(168);
    grid->addWidget(m_entrySource, 1, 2);
    addMovers(grid, 3, {"CmdAdd2", "CmdAddall2", "CmdRemove2", "CmdRemoveall2"},
              {{"CmdAdd2", ">", "Markierte Auswahl in grün gekennzeichnete Reihe übertragen."},
               {"CmdAddall2", ">>", "Gesamte Auswahl in grün gekennzeichnete Reihe übertragen."},
               {"CmdRemove2", "<", "Markierte Disziplin aus grün gekennzeichneter Reihe entfernen."},
               {"CmdRemoveall2", "<<", "Alle Diszipline aus grün gekennzeichneter Reihe entfernen."}});

    grid->addWidget(
        desktop::makeLabel(this, {"LbL_Spez_KO_Txt", "RLT Spez. KO", "Pfad zum RLT-Laptop erforderlich."}), 2,
        2);
    m_finalSource = makeList("List_T48", {3, 1}, true);
    m_finalSource->setToolTip("DblClick zum übertragen.");
    m_finalSource->setFixedWidth(168);
    grid->addWidget(m_finalSource, 3, 2);
    auto* finalMovers = new QVBoxLayout;
    finalMovers->setSpacing(2);
    for (const auto& [name, control] :
         {std::pair("CmdAdd3",
                    Control{"CmdAdd3", ">", "Markierte Auswahl in grün gekennzeichnete Reihe übertragen."}),
          std::pair("CmdRemove3",
                    Control{"CmdRemove3", "<",
                            "Markierte Disziplin aus grün gekennzeichneter Reihe entfernen."})}) {
        QPushButton* button =
            desktop::makeButton(this, control, [this, button = QString(name)] { moveEntries(button); });
        button->setFixedSize(30, 22);
        finalMovers->addWidget(button);
    }
    finalMovers->addStretch();
    grid->addLayout(finalMovers, 3, 3, Qt::AlignTop);
    grid->setRowStretch(1, 3);
    grid->setRowStretch(3, 2);

    auto* infoRlt =
        desktop::makeLabel(this, {"Cont_Info_RLT", "Keine Daten, da Pfad zum RLT-Programm fehlt."});
    auto* infoKo = desktop::makeLabel(this, {"Cont_Info_KO", "Keine Daten, da Pfad zum KO-Programm fehlt."});
    for (QLabel* info : {infoRlt, infoKo}) {
        info->setWordWrap(true);
        info->setFrameShape(QFrame::Box);
        setGround(info, QColor(255, 255, 187));
        setTextColor(info, Qt::black);
        info->hide();
    }
    grid->addWidget(infoRlt, 4, 0, 1, 2);
    grid->addWidget(infoKo, 4, 2, 1, 2);
    return sources;
}

QWidget* Gruppe_KO::makeRowStrip(int row)
{
    RowControls& controls = m_rows[row];
    const QString digit = QString::number(row + 1);

    auto* strip = new QWidget(this);
    auto* layout = new QHBoxLayout(strip);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);

    const auto header = [&](desktop::Lamp*& lamp, QLabel*& label, const Control& lampControl,
                            const Control& labelControl) {
        auto* box = new QWidget(strip);
        setGround(box, headerGround);
        box->setFixedWidth(106);
        auto* column = new QGridLayout(box);
        column->setContentsMargins(3, 2, 3, 2);
        column->setSpacing(2);
        lamp = new desktop::Lamp(box, lampControl.name, inactiveLamp);
        lamp->setToolTip(lampControl.toolTip);
        lamp->installEventFilter(this);
        label = desktop::makeLabel(box, labelControl);
        label->setFont(desktop::theme::font(8, QFont::Bold));
        label->installEventFilter(this);
        column->addWidget(lamp, 0, 0);
        column->addWidget(label, 0, 1);
        layout->addWidget(box);
        return column;
    };

    QGridLayout* groupHeader =
        header(controls.groupLamp, controls.groupLabel,
               {"Shape" + digit, "", "Anzeige welche Reihe für die Auswahl aktiv ist."},
               {"Lbl_Reihe" + digit, "Reihe " + digit,
                "grüne Schrift = Reihe " + digit + "  auch mit KO-Diszipline belegt."});
    controls.kurz = desktop::makeCheckBox(
        strip,
        {"Check" + digit, "K", "Kurzform  (ohne Einzelergebnisse, z.B: Platz sparen, wenn KO begonnen.)"});
    setTextColor(controls.kurz, unmarked);
    controls.big = makeCombo(strip, "Cbo_Big" + digit, display::groupSizeNames());
    controls.big->setFixedWidth(42);
    auto* sizeLabel = desktop::makeLabel(strip, {"Label_Big" + digit, "Grösse:"});
    setTextColor(sizeLabel, unmarked);
    groupHeader->addWidget(controls.kurz, 1, 0, 1, 2);
    auto* sizeRow = new QHBoxLayout;
    sizeRow->addWidget(sizeLabel);
    sizeRow->addWidget(controls.big);
    groupHeader->addLayout(sizeRow, 2, 0, 1, 2);

    controls.groups = makeList("List" + QString::number(row + 2), {2}, true);
    controls.groups->setToolTip("DblClick zum entfernen.");
    controls.groups->setFixedWidth(92);
    layout->addWidget(controls.groups);

    QGridLayout* entryHeader =
        header(controls.entryLamp, controls.entryLabel,
               {"Shape_" + digit, "", "Anzeige welche Reihe für die Auswahl aktiv ist."},
               {"Lbl_Reihe_" + digit, "Reihe " + digit,
                "blaue Schrift = Reihe " + digit + "  auch mit RLT-Tabellen belegt."});
    controls.smallOrOneColumn =
        desktop::makeCheckBox(strip, {"Check_" + digit, "kleinere Schrift",
                                      row < 4 ? "Wechsel von Schriftgröße 11 auf 9"
                                              : "Wechsel von Schriftgröße 11 auf 9  ( ältere Bildschirme)"});
    setTextColor(controls.smallOrOneColumn, unmarked);
    entryHeader->addWidget(controls.smallOrOneColumn, 1, 0, 1, 2);
    entryHeader->setRowStretch(2, 1);

    controls.entries = makeList("List_" + QString::number(row + 2), {3}, false);
    controls.entries->setToolTip("DblClick zum entfernen.");
    layout->addWidget(controls.entries, 1);

    connect(controls.kurz, &QCheckBox::clicked, this, [this, row](bool on) {
        m_arrangement.rows[row].kurz = on;
        activate(Side::Groups, row);
    });
    connect(controls.big, &QComboBox::activated, this, [this, row](int index) {
        m_arrangement.rows[row].big = display::groupSizeFromIndex(index + 1);
        toDummy();
        activate(Side::Groups, row);
    });
    connect(controls.smallOrOneColumn, &QCheckBox::clicked, this, [this, row](bool on) {
        m_arrangement.rows[row].smallOrOneColumn = on;
        activate(Side::Entries, row);
    });
    return strip;
}

QWidget* Gruppe_KO::makePreviewPanel()
{
    m_preview = new QFrame(this);
    m_preview->setObjectName("Cont_Horiz");
    static_cast<QFrame*>(m_preview)->setFrameShape(QFrame::StyledPanel);
    setGround(m_preview, panelGround);
    m_preview->setFixedSize(150, previewTop + 9 * previewPitch + 18 + 24);

    const auto label = [this](const Control& control, QRect place, Qt::Alignment alignment = Qt::AlignRight) {
        QLabel* made = desktop::makeLabel(m_preview, control);
        made->setGeometry(place);
        made->setAlignment(alignment | Qt::AlignVCenter);
        setTextColor(made, Qt::black);
        return made;
    };
    label(
        {"Label13", "Horiz",
         "Maximale Breite einer Reihe entweder ist es eine Gruppe oder ein KO-Feld..  Die Summe der Breite = M1 (Monitor 1) oder  M2  (Monitor 2)"},
        {40, 2, 44, 15});
    label(
        {"Label8", "Vert.",
         "Addierte Höhe aller Gruppen oder KO-Felder einer Reihe (bei Überschreiten der max.Bildschirmhöhe wird autom. gescrollt.)"},
        {92, 2, 44, 15});
    for (int r = 0; r < rowCount; ++r) {
        const QString digit = QString::number(r + 1);
        RowControls& controls = m_rows[r];
        controls.preview = label(
            {"Lbl_R" + digit, "R" + digit, "Handabschaltung  scrollen Reihe " + digit + " mit RechtsClick."},
            {6, 0, 30, 15}, Qt::AlignLeft);
        controls.preview->setFont(desktop::theme::font(8, QFont::Bold));
        controls.preview->installEventFilter(this);
        controls.width = label({"Lbl_H_R" + digit, "0"}, {40, 0, 44, 15});
        controls.height = label(
            {"Lbl_V_R" + digit, "0",
             r == 0
                 ? "Addierte Gruppen u. KO-Felder von Reihe 1  (Rotschrift = autom. scrollen EIN , Bilschirmhöhe überschritten.)"
                 : "Addierte Gruppen u. KO-Felder von Reihe " + digit
                       + "  (Rotschrift = autom. scrollen EIN)"},
            {92, 0, 44, 15});
        for (QLabel* figureLabel : {controls.width, controls.height}) {
            figureLabel->setAutoFillBackground(true);
            figureLabel->setFont(desktop::theme::font(8, QFont::Bold));
        }
    }
    const auto sumLine = [&](int monitor, const QString& digit) {
        m_monitorLabels[monitor] =
            label({"Lbl_M" + digit, "M" + digit, "Addierte Breite aller Reihen von Monitor " + digit},
                  {6, 0, 30, 15}, Qt::AlignLeft);
        m_monitorLabels[monitor]->setFont(desktop::theme::font(8, QFont::Bold));
        m_sumLabels[monitor] = label({"Lbl_H_Su" + digit, "0",
                                      "Summe aller Spalten für Monitor " + digit
                                          + "  ( Rote Lampe =  max. Bildschirmbreite überschritten.)"},
                                     {40, 0, 44, 15});
        m_wideLamps[monitor] = new desktop::Lamp(m_preview, "Image_hor_r" + digit, desktop::theme::lampRed);
        m_wideLamps[monitor]->setToolTip("Maximale Bildschirmbreite Monitor " + digit + " überschritten.");
        m_wideLamps[monitor]->resize(16, 16);
        m_wideLamps[monitor]->hide();
    };
    sumLine(0, "1");
    sumLine(1, "2");
    auto* line = new QFrame(m_preview);
    line->setObjectName("Line1");
    line->setFrameShape(QFrame::HLine);
    line->resize(136, 2);
    m_sumLine1 = line;
    return m_preview;
}

QWidget* Gruppe_KO::makeMonitorPanel()
{
    auto* panel = new QFrame(this);
    panel->setObjectName("Cont_Monitor");
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFixedWidth(186);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(5, 4, 5, 4);
    grid->setVerticalSpacing(3);

    const QString rowTip =
        "Wird an diesem PC noch ein 2.Monitor angeschlossen, kann die Anzeige-Reihe festgelegt werden. (ACHTUNG: Bildschirmauflösung kann nicht autom. ermittelt werden , deshalb bei Monitor 2 die Bildschirmauflösung wählen.)";
    grid->addWidget(desktop::makeLabel(panel, {"Label1", "Anzeige auf ", rowTip}), 0, 0);
    grid->addWidget(desktop::makeLabel(panel, {"Label3", "Monitor  2  ab:", rowTip}), 1, 0);
    QStringList rows{noMonitor2};
    for (int r = 0; r < rowCount; ++r)
        rows << tagOfRow(r);
    m_firstRow2 = makeCombo(panel, "Cbo_Reihe", rows);
    m_firstRow2->setMaxVisibleItems(9);
    m_firstRow2->setCurrentIndex(std::max(0, int(rows.indexOf(m_monitor2_reihe))));
    grid->addWidget(m_firstRow2, 1, 1);
    connect(m_firstRow2, &QComboBox::activated, this, [this] {
        m_monitor2_reihe = m_firstRow2->currentText();
        toDummy();
        refresh();
    });

    grid->addWidget(
        desktop::makeLabel(
            panel,
            {"Label2", "Monitor 2:  re",
             "Bildschirmauflösung von Monitor 2  auswählen, wegen autom. scrollen !  (Monitor 2 rechts, falls links, dann ändern unter:  Anpassung -> Anzeige ->  Anzeigeeinstellungen:   Monitor 1  einfach mit Maus  nach links auf den Platz von Monitor 2 ziehen (tauschen) ."}),
        2, 0);
    m_resolution2 = makeCombo(panel, "Cbo_Monitor", resolutions);
    m_resolution2->setMinimumWidth(90);
    m_resolution2->setMaxVisibleItems(12);
    m_resolution2->setCurrentIndex(int(resolutions.indexOf(m_monitor2_hv)));
    grid->addWidget(m_resolution2, 2, 1);
    connect(m_resolution2, &QComboBox::textActivated, this, &Gruppe_KO::pickMonitor2);

    auto* picture = new QLabel(panel);
    picture->setObjectName("Image1");
    picture->setPixmap(QPixmap(":/graphics/abstand_rechts.png"));
    picture->setToolTip(desktop::plainToolTip(
        "Anzeigejustierung Monitor 2.  ( Monitor 1 links, Monitor 2 rechts.) Wenn umgekehrt, ändern unter:  Anpassung ->Anzeige -> Anzeigeeinstellungen ändern:   Monitor 1  einfach mit Maus  nach links auf den Platz von Monitor 2 ziehen (tauschen) .(S_A_M_1/2)"));
    picture->installEventFilter(this);
    grid->addWidget(picture, 3, 0);
    auto* spinnerBox = new QWidget(panel);
    spinnerBox->setObjectName("Cont_Spi");
    auto* spinnerLayout = new QHBoxLayout(spinnerBox);
    spinnerLayout->setContentsMargins(0, 0, 0, 0);
    m_shift = new QSpinBox(spinnerBox);
    m_shift->setObjectName("Spinner_Rechts");
    m_shift->setRange(-1920, 1000);
    m_shift->setValue(m_monitor2_rechts);
    m_shift->setToolTip(desktop::plainToolTip(
        "Anzeige auf Zusatzmonitor um  x-Pixel  nach rechts verschieben. (Normal nur benötigt wenn statt Monitor ein TV-Gerät verwendet wird.)"));
    spinnerLayout->addWidget(m_shift);
    grid->addWidget(spinnerBox, 3, 1);
    connect(m_shift, &QSpinBox::valueChanged, this, [this](int shift) {
        m_monitor2_rechts = shift;
        toDummy();
    });

    QCheckBox* vertical = desktop::makeCheckBox(
        panel,
        {"Vertical_15plus", "Vert.Abst.+15",
         "Sollte die letzte Zeile der Tabelle von der nächsten Tabelle überdeckt werden, kann hier 15 Pixel Zusatz Abstand eingefügt werden. ( Je nach Zusatz-Monitor wird  der Kopf wegen des Windows-Zeichen zu breit dargestellt und benötigt dann mehr Pixel als berechnet)"});
    vertical->setChecked(m_vertical_15plus != 0);
    connect(vertical, &QCheckBox::clicked, this, [this](bool on) {
        m_vertical_15plus = on ? 15 : 0;
        m_control.plan.vertical_15plus = m_vertical_15plus;
        refresh();
    });
    grid->addWidget(vertical, 4, 0, 1, 2);
    QCheckBox* win10 = desktop::makeCheckBox(
        panel,
        {"Check_Win10", "Windows10",
         "Windows10 selbst, hat eine andere Darstellung. Deshalb müssen die Abstände korrigiert werden."});
    win10->setChecked(m_win10);
    connect(win10, &QCheckBox::clicked, this, [this](bool on) { m_win10 = on; });
    grid->addWidget(win10, 5, 0, 1, 2);
    return panel;
}

QLayout* Gruppe_KO::makeBottomRows()
{
    auto* rows = new QGridLayout;
    rows->setVerticalSpacing(4);

    QLabel* tables = desktop::makeLabel(
        this, {"Lbl_Tische", tableOccupationText,
               "DblClick zum einfügen in Reihe ...  (Tischbelegunganzeige nur für normales KO) "});
    tables->setFrameShape(QFrame::Panel);
    tables->setFrameShadow(QFrame::Raised);
    tables->installEventFilter(this);
    rows->addWidget(tables, 0, 0);
    m_tableColumns = makeCombo(this, "Cbo_123er_Tische", {"1 reihig", "2 reihig", "3 reihig"},
                               "Auswahl ob Tischanzeige  1,2 oder 3-reihig dargestellt wird.");
    connect(m_tableColumns, &QComboBox::activated, this, [this](int index) {
        m_arrangement.setTableColumns(index + 1);
        if (m_arrangement.table.row) {
            const int row = *m_arrangement.table.row;
            const auto& entries = m_arrangement.rows[row].entries;
            const auto at = std::ranges::find(entries, tableOccupationText, &Item::text);
            m_rows[row].entries->setCurrentIndex(
                m_rows[row].entries->model()->index(int(at - entries.begin()), 0));
        }
        toDummy();
        refresh();
    });
    rows->addWidget(m_tableColumns, 0, 1);
    m_tableRow = desktop::makeLabel(
        this, {"Lbl_Tisch_R", " ", "Zeigt die Reihe in welcher die Tischbelegung aufgeführt ist."});
    m_tableRow->setFrameShape(QFrame::Box);
    m_tableRow->setFixedWidth(22);
    m_tableRow->setAlignment(Qt::AlignCenter);
    rows->addWidget(m_tableRow, 0, 2);
    QCheckBox* bye = desktop::makeCheckBox(
        this, {"Check_Freilos", "", "Soll ein ev. Freilos-Spiel mit angezeigt werden ?"});
    connect(bye, &QCheckBox::clicked, this, [this](bool on) { m_arrangement.freilos = on; });
    rows->addWidget(bye, 0, 3);

    auto* refreshRow = new QHBoxLayout;
    refreshRow->addWidget(desktop::makeLabel(this, {"Label5", "Tabellen aktualisieren"}));
    m_spinner = new QSpinBox(this);
    m_spinner->setObjectName("Spinner1");
    m_spinner->setRange(5, 30);
    m_spinner->setToolTip("Einstellbar zw. 5 und 30 Sekunden.");
    refreshRow->addWidget(m_spinner);
    refreshRow->addWidget(desktop::makeLabel(this, {"Label6", "Sekunden"}));
    refreshRow->addStretch();
    rows->addLayout(refreshRow, 1, 0, 1, 4);
    connect(m_spinner, &QSpinBox::valueChanged, this, &Gruppe_KO::setRefreshPeriod);

    auto* monitor1Row = new QHBoxLayout;
    m_resolution1 = makeCombo(
        this, "Cbo_Monitor1", resolutions,
        "Auswahl falls Programm, Monitor -Auflösung nicht richtig erkennt. (Leider seit Windows10 bei manchen Labtops so.)");
    m_resolution1->setMaxVisibleItems(12);
    m_resolution1->setCurrentIndex(-1);
    connect(m_resolution1, &QComboBox::textActivated, this, &Gruppe_KO::pickMonitor1);
    monitor1Row->addWidget(desktop::makeLabel(this, {"Label7", "Monitor 1:"}));
    monitor1Row->addWidget(m_resolution1);
    auto* screenSize = new QLineEdit(this);
    screenSize->setObjectName("BS_Hor");
    screenSize->setEnabled(false);
    screenSize->setToolTip("Maximale Bildschirmbreite und Höhe von Monitor 1");
    const QSize usable = desktop::usableScreen().size();
    screenSize->setText(QString("%1x%2").arg(usable.width()).arg(usable.height()));
    screenSize->setFixedWidth(80);
    monitor1Row->addWidget(screenSize);
    monitor1Row->addStretch();
    rows->addLayout(monitor1Row, 2, 0, 1, 4);

    auto* clearRow = new QHBoxLayout;
    QPushButton* info = desktop::makeButton(this, {"Cmd_Info", "INFO"}, [this] { showHelp(); });
    info->setIcon(QIcon(":/graphics/help0.bmp"));
    clearRow->addWidget(info);
    clearRow->addWidget(desktop::makeButton(
        this, {"Cmd_Clear_RLT", "Clear RLT", "RLT-Gruppen Einträge von Reihe 1-8  löschen."}, [this] {
            m_arrangement.clearGroups();
            refresh();
        }));
    clearRow->addWidget(desktop::makeButton(
        this, {"Cmd_Clear_KO", "Clear KO / CH", "KO-Felder  Einträge von Reihe 1-8   löschen."}, [this] {
            m_arrangement.clearEntries();
            refresh();
        }));
    clearRow->addWidget(desktop::makeButton(this, {"Cmd_Abbruch", "Abbruch", "Alle Änderungen verwerfen."},
                                            [this] { cmdAbbruch(); }));
    rows->addLayout(clearRow, 3, 0, 1, 4);

    QPushButton* start = desktop::makeButton(this,
                                             {"Cmd_Anzeigen", "Gruppen und KO-Felder Anzeige starten",
                                              "Gruppen und KO-Felder können in der selben Reihe sein !! "},
                                             [this] { cmdAnzeigen(); });
    start->setFont(desktop::theme::font(9, QFont::Bold));
    start->setDefault(true);
    rows->addWidget(start, 4, 0, 1, 4);
    rows->setRowStretch(5, 1);
    return rows;
}

bool Gruppe_KO::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick && watched->objectName() == "Lbl_Tische") {
        if (m_arrangement.mode() == TournamentMode::Knockout && named(*this, "Lbl_Tische")->isEnabled()) {
            m_arrangement.addTableOccupation();
            refresh();
        }
        return true;
    }
    if (event->type() != QEvent::MouseButtonPress)
        return false;
    const auto* press = static_cast<QMouseEvent*>(event);
    if (watched->objectName() == "Image1") {
        if (press->modifiers() == (Qt::ControlModifier | Qt::AltModifier))
            onMonitorGesture(press->button());
        return false;
    }
    for (int r = 0; r < rowCount; ++r) {
        const RowControls& controls = m_rows[r];
        if (watched == controls.groupLabel || watched == controls.groupLamp)
            activate(Side::Groups, r);
        else if (watched == controls.entryLabel || watched == controls.entryLamp)
            activate(Side::Entries, r);
        else if (watched == controls.preview && press->button() == Qt::RightButton)
            scroll_hand_abschalten(r);
    }
    return false;
}

void Gruppe_KO::activate(Side side, int row)
{
    m_arrangement.activate(side, row);
    refresh();
}

void Gruppe_KO::moveGroups(const QString& button)
{
    const int row = m_arrangement.activeGroupRow;
    setUpdatesEnabled(false);
    if (button == "cmdAdd")
        m_arrangement.addGroups(m_groupSource->selectedRows());
    else if (button == "cmdAddall")
        m_arrangement.addAllGroups();
    else if (button == "cmdRemove")
        m_arrangement.removeGroups(m_rows[row].groups->selectedRows());
    else
        m_arrangement.removeAllGroups();
    refresh();
    setUpdatesEnabled(true);
}

void Gruppe_KO::moveEntries(const QString& button)
{
    const int row = m_arrangement.activeEntryRow;
    QList<Item> refused;
    setUpdatesEnabled(false);
    if (button == "CmdAdd2")
        refused = m_arrangement.addEntries(m_entrySource->selectedRows());
    else if (button == "CmdAddall2")
        refused = m_arrangement.addAllEntries();
    else if (button == "CmdAdd3")
        m_arrangement.addFinals(m_finalSource->selectedRows());
    else if (button == "CmdRemoveall2")
        m_arrangement.removeAllEntries();
    else
        m_arrangement.removeEntry(m_rows[row].entries->selectedRows().value(0, -1));
    refresh();
    setUpdatesEnabled(true);
    // One box after the other, and the dialog may be gone behind them.
    QPointer guard(this);
    for (qsizetype i = 0; i < refused.size() && guard; ++i)
        desktop::showMessage({QMessageBox::Critical, "", "Anzeige max = 64er KO-Felder !", 2500ms});
}

void Gruppe_KO::addListGestures()
{
    auto* gestures = m_gestures = new desktop::ListGestures(this);
    for (ColumnList* list : {m_groupSource, m_entrySource, m_finalSource})
        gestures->watch(list);
    for (const RowControls& controls : m_rows) {
        gestures->watch(controls.groups);
        gestures->watch(controls.entries);
    }
    connect(gestures, &desktop::ListGestures::entered, this, [this](ColumnList* list) {
        if (const std::optional<std::pair<Side, int>> row = rowOf(list))
            activate(row->first, row->second);
    });
    connect(gestures, &desktop::ListGestures::doubleClicked, this, [this](ColumnList* list) {
        if (list == m_groupSource)
            moveGroups("cmdAdd");
        else if (list == m_entrySource)
            moveEntries("CmdAdd2");
        else if (list == m_finalSource)
            moveEntries("CmdAdd3");
        else if (const std::optional<std::pair<Side, int>> row = rowOf(list))
            row->first == Side::Groups ? moveGroups("cmdRemove") : moveEntries("CmdRemove2");
    });
    connect(gestures, &desktop::ListGestures::dropped, this, &Gruppe_KO::dropOnto);
}

std::optional<std::pair<Side, int>> Gruppe_KO::rowOf(const ColumnList* list) const
{
    for (int r = 0; r < rowCount; ++r) {
        if (list == m_rows[r].groups)
            return std::pair(Side::Groups, r);
        if (list == m_rows[r].entries)
            return std::pair(Side::Entries, r);
    }
    return std::nullopt;
}

void Gruppe_KO::dropOnto(ColumnList* from, const QList<int>& rows, ColumnList* onto, int before)
{
    // Each side's lists take drops from their own side only.
    const auto sideOf = [this](const ColumnList* list) {
        if (list == m_groupSource)
            return std::optional(Side::Groups);
        if (list == m_entrySource || list == m_finalSource)
            return std::optional(Side::Entries);
        const std::optional<std::pair<Side, int>> row = rowOf(list);
        return row ? std::optional(row->first) : std::nullopt;
    };
    const std::optional<Side> side = sideOf(onto);
    if (!side || sideOf(from) != side)
        return;
    const bool groups = *side == Side::Groups;
    const std::optional<std::pair<Side, int>> ontoRow = rowOf(onto);
    const std::optional<std::pair<Side, int>> fromRow = rowOf(from);
    if (!ontoRow) {
        // Onto a source list: out of the row that the drag began in, which its press made active.
        if (fromRow)
            groups ? moveGroups("cmdRemove") : moveEntries("CmdRemove2");
        return;
    }
    if (from == m_finalSource) {
        // A final round dragged into a row is the final rounds' ">": the drag is what it moves.
        moveEntries("CmdAdd3");
        return;
    }
    if (from != onto) {
        // From a source list or another row list, a drop onto a row list is the side's ">".
        groups ? moveGroups("cmdAdd") : moveEntries("CmdAdd2");
        return;
    }
    ColumnList::Rows shown = onto->rows();
    const QList<int> places = desktop::moveRows(shown, rows, before);
    QStringList texts;
    for (const QStringList& entry : shown)
        texts << entry.value(0);
    m_arrangement.reorder(*side, ontoRow->second, texts);
    refresh();
    onto->clearSelection();
    for (const int row : places)
        onto->selectionModel()->select(onto->model()->index(row, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void Gruppe_KO::scroll_hand_abschalten(int row)
{
    const bool switchedOff = m_control.plan.scroll.rows[row].switchedOff;
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction("autom. Scrollen Reihe " + QString::number(row + 1) + (switchedOff ? " 'EIN'" : " 'AUS'"),
                    this, [this, row] {
                        bool& off = m_control.plan.scroll.rows[row].switchedOff;
                        off = !off;
                        refresh();
                    });
    menu->addAction("Abbrechen");
    menu->popup(QCursor::pos());
}

void Gruppe_KO::onMonitorGesture(Qt::MouseButton button)
{
    if (button != Qt::LeftButton && button != Qt::RightButton)
        return;
    // Shows the rows of monitor 2 on monitor 1, and back. The spinner may not reach the value.
    m_monitor2_rechts = button == Qt::LeftButton ? -m_state.mBS_Breite : 0;
    const QSignalBlocker quiet(m_shift);
    m_shift->setValue(m_monitor2_rechts);
}

void Gruppe_KO::setRefreshPeriod(int seconds)
{
    const std::chrono::seconds period(seconds);
    m_state.spin_value = period;
    for (const QPointer<display::DisplayWindow>& window : m_control.hall.displays.all()) {
        if (window && window->objectName().contains("FORM__"))
            window->setRefreshPeriod(period);
    }
    toDummy();
}

void Gruppe_KO::pickMonitor2(const QString& resolution)
{
    m_monitor2_hv = resolution;
    m_state.monitor2_hv = resolution;
    const QSize size = monitor2Size(resolution);
    m_state.mBS_Breite2 = size.width();
    m_state.mBS_Hoehe2 = size.height();
    toDummy();
    refresh();
}

void Gruppe_KO::pickMonitor1(const QString& resolution)
{
    const std::optional<QSize> size = display::parseResolution(resolution);
    if (!size)
        return;
    named<QLineEdit>(*this, "BS_Hor")->setText(resolution);
    m_state.mBS_Breite = size->width();
    m_state.mBS_Hoehe = size->height();
    m_monitor1_h = size->width();
    toDummy();
    refresh();
}

void Gruppe_KO::toDummy()
{
    m_dummy->setFocus();
}

Monitors Gruppe_KO::monitors() const
{
    return {.width1 = m_monitor1_h,
            .height1 = m_state.mBS_Hoehe,
            .chosenWidth1 = m_state.mBS_Breite,
            .width2 = m_state.mBS_Breite2,
            .height2 = m_state.mBS_Hoehe2,
            .firstRow2 = rowOfTag(m_monitor2_reihe),
            .monitor2_rechts = m_monitor2_rechts,
            .vertical_15plus = m_vertical_15plus,
            .win10 = m_win10};
}

void Gruppe_KO::refresh()
{
    const Arrangement& model = m_arrangement;
    const Monitors screens = monitors();
    m_groupSource->setRows(listRows(model.groupOffers, 2));
    m_entrySource->setRows(listRows(model.entryOffers, 3));
    m_finalSource->setRows(listRows(model.finalOffers, 3));
    for (int r = 0; r < rowCount; ++r) {
        const Row& row = model.rows[r];
        RowControls& controls = m_rows[r];
        controls.groups->setRows(listRows(row.groups, 2, "RLT"));
        controls.entries->setRows(
            listRows(row.entries, 3, model.mode() == TournamentMode::Swiss ? "CH" : "KO"));
        for (ColumnList* list : {controls.groups, controls.entries}) {
            setGround(list, screens.onMonitor2(r) ? monitor2Items : monitor1Items, QPalette::Base);
            QPalette colors = list->palette();
            colors.setColor(QPalette::Text, Qt::black);
            list->setPalette(colors);
        }
        controls.groupLamp->setColor(model.activeGroupRow == r ? activeGroupLamp : inactiveLamp);
        controls.entryLamp->setColor(model.activeEntryRow == r ? activeEntryLamp : inactiveLamp);
        setTextColor(controls.groupLabel, model.entriesMarked[r] ? markedByEntries : unmarked);
        setTextColor(controls.entryLabel, model.groupsMarked[r] ? markedByGroups : unmarked);
        controls.kurz->setChecked(row.kurz);
        controls.big->setCurrentIndex(int(row.big) - 1);
        controls.smallOrOneColumn->setChecked(row.smallOrOneColumn);
    }
    m_tableRow->setText(model.table.row ? QString::number(*model.table.row + 1) : " ");
    m_tableColumns->setCurrentIndex(model.table.columns - 1);
    refreshPreview();
}

void Gruppe_KO::refreshPreview()
{
    const Monitors screens = monitors();
    const Prediction prediction = predict(m_arrangement, screens);
    const std::optional<int> k = screens.firstRow2;
    // The monitor-1 sum stands where monitor 2 begins, or below the last row.
    const int sumSlot = k && *k > 0 ? *k : rowCount;
    const auto top = [](int slot, bool shifted) {
        return previewTop + slot * previewPitch + (shifted ? 18 : 0);
    };

    for (int r = 0; r < rowCount; ++r) {
        RowControls& controls = m_rows[r];
        const RowSize& size = prediction.rows[r];
        const int y = top(r, r >= sumSlot);
        for (QLabel* label : {controls.preview, controls.width, controls.height})
            label->move(label->x(), y);
        const bool switchedOff = m_control.plan.scroll.rows[r].switchedOff;
        controls.preview->setText("R" + QString::number(r + 1) + (switchedOff ? "*" : " "));
        setTextColor(controls.preview, m_arrangement.lastActivated == r ? activePreview : QColor(Qt::black));
        controls.width->setText(figure(size.width, 4));
        controls.height->setText(figure(size.height, 4));
        const QColor ground = screens.onMonitor2(r) ? monitor2Ground : monitor1Ground;
        setGround(controls.width, ground);
        setGround(controls.height, ground);
        setTextColor(controls.width, unmarked);
        setTextColor(controls.height, size.tooTall ? tooTall : unmarked);
    }

    const int sum1Top = top(sumSlot, false);
    const int sum2Top = top(rowCount, true) + 2;
    m_sumLine1->move(6, sum1Top - 2);
    for (int monitor = 0; monitor < 2; ++monitor) {
        const int y = monitor == 0 ? sum1Top : sum2Top;
        m_monitorLabels[monitor]->move(6, y);
        m_sumLabels[monitor]->move(40, y);
        m_wideLamps[monitor]->move(100, y);
        m_sumLabels[monitor]->setText(figure(monitor == 0 ? prediction.sum1 : prediction.sum2, 4));
        m_wideLamps[monitor]->setVisible(monitor == 0 ? prediction.tooWide1 : prediction.tooWide2);
    }
    const bool onMonitor2 = screens.onMonitor2(m_arrangement.lastActivated);
    setTextColor(m_monitorLabels[0], onMonitor2 ? QColor(Qt::black) : activePreview);
    setTextColor(m_monitorLabels[1], onMonitor2 ? activePreview : QColor(Qt::black));
}

void Gruppe_KO::cmdAnzeigen()
{
    // The rows come first: when they cannot be saved, the operator keeps the edits and the display.
    if (const Status saved = saveRows(m_arrangement); !saved) {
        desktop::showFailure(saved.failure());
        return;
    }
    HallPlan& plan = m_control.plan;
    plan.scroll.reset();
    const QSize second = monitor2Size(m_monitor2_hv);
    m_state.mBS_Breite2 = second.width();
    m_state.mBS_Hoehe2 = second.height();
    m_control.refreshTimer.stop();
    m_control.scrollTimer.stop();

    const Monitors screens = monitors();
    for (int r = 0; r < rowCount; ++r)
        plan.scroll.rows[r].limit = screens.heightOf(r);
    plan.scroll.tableRow = m_arrangement.table.row;
    plan.scroll.tableHeight = m_arrangement.table.height();

    m_control.hall.displays.closeAll();
    QPointer guard(this);
    anzeige_neu(m_control.hall, m_arrangement, screens, plan.scroll);

    m_state.monitor2_reihe = m_firstRow2->currentText();
    m_state.monitor2_hv = m_monitor2_hv;
    plan.monitor2_rechts = m_monitor2_rechts;
    plan.win10 = m_win10;
    if (const Status stored = display::saveSettings({{"monitor2", m_monitor2_hv},
                                                     {"m2_reihe", m_state.monitor2_reihe},
                                                     {"ch_turnier", int(m_state.ch_turnier_aktiv)}});
        !stored)
        desktop::showFailure(stored.failure());

    m_control.scrollTimer.start(scrollPeriod);
    m_control.refreshTimer.start(m_state.spin_value);
    if (guard)
        accept();
}

void Gruppe_KO::cmdAbbruch()
{
    // The table occupation stays behind the arranger while it is open; now it comes forward until its
    // next poll.
    if (const auto tables = m_control.hall.displays.all<brackets::TischBelegung>();
        !tables.isEmpty() && tables[0])
        tables[0]->setAlwaysOnTop(true);
    m_control.scrollTimer.start(scrollPeriod);
    m_control.refreshTimer.start(m_state.spin_value);
    reject();
}

void Gruppe_KO::showHelp()
{
    Info_RLT_KO_Wahl help(this);
    help.exec();
}

} // namespace arranger

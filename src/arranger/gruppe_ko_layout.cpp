/*
 * Builds the widgets of the arranger dialog and ties them to its state. addControls stacks a
 * heading, then the source lists beside one strip per display row, then a lower band with the
 * preview, the monitor settings and the bottom rows. On the way the make methods fill m_rows and
 * the other widget pointers, so code that uses those pointers has to run after them. The handlers
 * write a choice into m_arrangement or a monitor member first and only then call activate or
 * refresh, which work from that state. Object names matter as well: some buttons are told apart by
 * them, and some labels have no other handle.
 */
#include "arranger/gruppe_ko.h"
#include "arranger/gruppe_ko_look.h"
#include "desktop/column_list.h"
#include "desktop/controls.h"
#include "desktop/lamp.h"
#include "desktop/placement.h"
#include "desktop/theme.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QSpinBox>

namespace arranger {
namespace {

using desktop::ColumnList;
using desktop::Control;
using namespace look;

// Both monitor boxes offer these texts, and the stored size of monitor 2 is looked up among them
// by exact text. A new entry therefore has to keep the form "1920x1080", without spaces and with a
// small x.
const QStringList resolutions{"640x480",   "800x600",   "1024x768",  "1050x1680", "1152x864",  "1280x720",
                              "1280x768",  "1280x800",  "1280x960",  "1280x1024", "1366x768",  "1400x1050",
                              "1440x900",  "1600x900",  "1600x1200", "1680x1050", "1920x1080", "1920x1200",
                              "1920x1440", "2048x1152", "2048x1536", "2560x1600", "2560x1920", "4096x3072"};
// This is the first choice of Cbo_Reihe and is copied with its leading blanks into
// m_monitor2_reihe when picked, so the blanks are part of the value.
const QString noMonitor2 = "   ----";

// Filling an empty QComboBox selects its first item, so a caller that wants another start, or
// none, sets the index afterwards. The callers listen to activated or textActivated, which Qt
// sends for a user's pick and not for setCurrentIndex, so presetting a box runs no handler.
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

// The list starts as a child of the dialog and moves to the panel whose layout takes it in. With
// several set, Ctrl and Shift extend the selection; the entry lists of the rows pass false and
// hold one selected line at a time.
ColumnList* Gruppe_KO::makeList(const QString& name, const QList<int>& narrowColumns, bool several)
{
    auto* list = new ColumnList(this, name, narrowColumns);
    list->setSelectionMode(several ? QAbstractItemView::ExtendedSelection
                                   : QAbstractItemView::SingleSelection);
    return list;
}

// The order counts at the end: addListGestures runs last, when makeSourceLists and makeRowStrip
// have already set the list pointers. The panels are created with the dialog as parent and placed
// by nested layouts, so Qt deletes them together with the dialog.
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
    // Equal stretch factors share the height evenly among the strips. The strips' column also has
    // the only stretch in its line, so a wider dialog gives its extra width to the rows and not to
    // the source lists.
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
    // One pixel outside the visible area keeps the widget unseen while it still counts as shown.
    // Hiding it instead would not do, because a hidden widget cannot hold the keyboard focus.
    m_dummy->setGeometry(-20, -20, 1, 1);

    addListGestures();
}

// Adds a column of small buttons in row 1 of the grid. The lists names and controls run in
// parallel: names[i] is the name handed to the move method when the button made from controls[i]
// is clicked, so names must be at least as long as controls.
void Gruppe_KO::addMovers(QGridLayout* grid, int column, const QStringList& names,
                          const QList<desktop::Control>& controls)
{
    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(2);
    for (qsizetype i = 0; i < controls.size(); ++i) {
        const QString& name = names[i];
        // The test is case-sensitive, and the case of the first letter decides the target:
        // "cmdAdd" goes to moveGroups, while "CmdAdd2" goes to moveEntries. Changing the capital
        // in a button name would send its clicks to the other kind of list.
        const bool groups = name.startsWith("cmd");
        // The lambda copies name, which refers into the caller's temporary list. A reference would
        // dangle by the time of the first click.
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
    // The group list spans grid rows 1 to 3, so it stands beside the KO list in row 1, the second
    // caption in row 2 and the special KO list in row 3.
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
    // This list gets no buttons for moving everything, so its two movers are made here and not by
    // addMovers. Both call moveEntries with nothing but their name, so the ending 3 is what
    // separates them from CmdAdd2 and CmdRemove2.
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
    // Spare height is split 3 to 2 between the KO list and the special KO list: of 500 spare
    // pixels the upper row gets about 300 and the lower about 200.
    grid->setRowStretch(1, 3);
    grid->setRowStretch(3, 2);

    auto* infoRlt =
        desktop::makeLabel(this, {"Cont_Info_RLT", "Keine Daten, da Pfad zum RLT-Programm fehlt."});
    auto* infoKo = desktop::makeLabel(this, {"Cont_Info_KO", "Keine Daten, da Pfad zum KO-Programm fehlt."});
    // Both notices start hidden and take no room in the grid until they are shown. No member
    // points to them, so code that wants to show them has to find them by object name.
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

// The parameter counts from 0, while names and captions count from 1, and the list names are one
// further on because List1 and List_1 are the source lists. Row 0 thus gets Shape1, Check1 and
// "Reihe 1", but its lists are List2 and List_2; row 7 would get List9 and List_9.
QWidget* Gruppe_KO::makeRowStrip(int row)
{
    RowControls& controls = m_rows[row];
    const QString digit = QString::number(row + 1);

    auto* strip = new QWidget(this);
    auto* layout = new QHBoxLayout(strip);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);

    // Makes the coloured box at the head of a strip and is used twice, for groups and for entries.
    // It stores lamp and label through the references into m_rows and returns the box's grid with
    // row 0 taken, so callers add their own controls from row 1 on. Lamp and label send their
    // events to the dialog's eventFilter.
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
    // Only the tooltip depends on the row: rows 1 to 4 (index 0 to 3) get the short text, later
    // rows the one with the addition about older screens.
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

    // The new value is stored before activate runs, so anything activate reads from m_arrangement
    // is current. The signal is clicked and not toggled, because setChecked does not emit clicked:
    // setting the box from the state cannot call this handler back.
    connect(controls.kurz, &QCheckBox::clicked, this, [this, row](bool on) {
        m_arrangement.rows[row].kurz = on;
        activate(Side::Groups, row);
    });
    connect(controls.big, &QComboBox::activated, this, [this, row](int index) {
        // The box counts from 0, but groupSizeFromIndex is given numbers from 1, so picking the
        // first size passes 1.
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
    // The children are placed by coordinates and no layout measures them, so the size has to be
    // fixed here. With previewTop 18 and previewPitch 17 the height is 18 + 153 + 18 + 24 = 213
    // pixels; a change to either constant moves it along.
    m_preview->setFixedSize(150, previewTop + 9 * previewPitch + 18 + 24);

    // Callers give just the horizontal alignment, since vertical centring is added for all. The
    // text is set to black because the panel has its own light ground, whatever the palette of the
    // dialog.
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
    // Only the x position and the size of these labels are final: name at 6, width figure at 40,
    // height figure at 92. With y at 0 the rows lie on top of each other until each is moved to
    // its own line.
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
            // A label lets its parent's ground show through by default. With this flag a
            // background colour later set in its palette is actually painted.
            figureLabel->setAutoFillBackground(true);
            figureLabel->setFont(desktop::theme::font(8, QFont::Bold));
        }
    }
    // Takes the monitor twice, as an index from 0 for the arrays and as a digit from 1 for names
    // and texts. The lamp gets a size but no position and stays hidden, so whoever shows it must
    // also have placed it.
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

// The controls take their first values from m_monitor2_reihe, m_monitor2_hv, m_monitor2_rechts,
// m_vertical_15plus and m_win10, so these must be set before the panel is built. After that the
// handlers made here carry changes from the controls to the members, not the other way round.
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
    // An unknown or empty stored row gives -1 from indexOf, and max turns that into 0, the entry
    // for no second monitor. The display rows follow it, so the tag of row 0 has index 1.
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
    // Unlike the row box, this one has no neutral entry: a stored size that is not in the list
    // gives -1 and leaves the box blank, so no resolution appears to be chosen.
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
    // The range has to come before the value. A spin box starts with 0 to 99 and clamps what it is
    // given, so a stored shift of -200 would turn into 0 if it were set first. The handler is
    // connected after both, so building the panel does not trigger it.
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
        // The extra distance is kept twice, in the dialog and in the plan of m_control, and this
        // handler has to set both to keep them equal. The value is the number of pixels itself, 15
        // or 0, and not a flag.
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

// Returns a layout that has no parent yet; addControls nests it into the lower band, which then
// owns it. Its widgets are created as children of the dialog because there is no panel of their
// own.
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
    // The choice counts from 0, the number of table columns from 1, so "3 reihig" passes 3. If the
    // table occupation stands in a row, its line there is made the current one; without a row only
    // the setting changes.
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
    // Setting the range lifts the spin box from its initial 0 to 5, which already counts as a
    // change of value. setRefreshPeriod is connected further down, so it is not called while the
    // dialog is being built.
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
    // Without this the box would show its first item, and "640x480" would look like a choice
    // somebody had made. Blank means that no resolution was picked by hand.
    m_resolution1->setCurrentIndex(-1);
    connect(m_resolution1, &QComboBox::textActivated, this, &Gruppe_KO::pickMonitor1);
    monitor1Row->addWidget(desktop::makeLabel(this, {"Label7", "Monitor 1:"}));
    monitor1Row->addWidget(m_resolution1);
    auto* screenSize = new QLineEdit(this);
    screenSize->setObjectName("BS_Hor");
    // The field is for reading only. Its text is taken once, while the dialog is built, in the
    // same form as the entries of the box beside it: a usable area of 1920 by 1040 gives
    // "1920x1040".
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
    // The clear buttons change only m_arrangement and leave it to refresh to bring the widgets in
    // line.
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
    // In a Qt dialog, Enter presses the default button, so it starts the display unless the focus
    // is on another button that takes Enter for itself.
    start->setDefault(true);
    rows->addWidget(start, 4, 0, 1, 4);
    // Row 5 holds nothing and takes all the spare height, which keeps the rows above it together
    // at the top.
    rows->setRowStretch(5, 1);
    return rows;
}

} // namespace arranger

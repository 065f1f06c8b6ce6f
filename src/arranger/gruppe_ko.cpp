/*
 * Drives the arranger dialog as a view over its arrangement model. The constructor copies the
 * monitor settings, creates the controls, loads offers and saved rows into the model and then
 * shows it. Later actions change the model, the shared state or the plan, and refresh() writes the
 * result back into the controls. refreshPreview() ends that path: it takes a snapshot from
 * monitors(), asks for a prediction and lays out the size panel. The shared state and the plan
 * belong to the control window, so what is written there outlives the dialog.
 */
#include "arranger/gruppe_ko.h"

#include "arranger/gruppe_ko_look.h"
#include "arranger/info_rlt_ko_wahl.h"
#include "desktop/column_list.h"
#include "desktop/lamp.h"
#include "desktop/list_mover.h"
#include "desktop/placement.h"
#include "desktop/theme.h"
#include "display/local_tables.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>

namespace arranger {
namespace {

using desktop::ColumnList;
using display::TournamentMode;
using namespace look;

// This is the dialog's fixed size, so placeBesideControlWindow() can reckon with a width of 890
// and a height of 717 before the dialog is shown.
constexpr QSize largestSize(890, 717);

// Pads with blanks on the left and does not cut longer numbers: figure(7, 3) gives two blanks and
// "7", figure(1234, 3) gives "1234".
QString figure(int value, int width)
{
    return QString::number(value).rightJustified(width);
}

// Keeps the order of the offers, because the movers hand the selected row numbers of a source list
// straight to the model.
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
        // Only an unlisted item gets a third cell; the others keep two, text and code.
        if (item.unlisted())
            rows.last() << note;
    }
    return rows;
}

} // namespace

// m_state is a reference into the hall, so the sizes and periods written through it stay when the
// dialog is cancelled. The monitor settings held as members are copies; cmdAnzeigen() writes the
// shift back to the plan.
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
    // monitors() takes the size of monitor 2 from the shared state, so it has to be there before
    // refresh() makes the first prediction.
    const QSize second = monitor2Size(m_monitor2_hv);
    m_state.mBS_Breite2 = second.width();
    m_state.mBS_Hoehe2 = second.height();

    // The order matters: fillLists() sets controls that addControls() has made, the placing reads
    // width() and height() after the size is fixed, and refresh() needs the loaded model.
    addControls();
    fillLists();
    setFixedSize(largestSize);
    placeBesideControlWindow();
    refresh();
    m_groupSource->setFocus();
}

// The body runs while the members are still alive. The child widgets are deleted later, by the
// base class, when m_rows is already gone and a handler that reached rowOf() would read a
// destroyed vector.
Gruppe_KO::~Gruppe_KO()
{
    // The lists go in any order once the dialog is gone, and may still pass the focus on.
    delete m_gestures;
}

// Prefers the left side of the control window with a gap of 15, bottom edges level. With the
// control window at x = 950 the dialog goes to 950 - 905 = 45. At x = 300 there is no room, so it
// goes to 500 if monitor 1 is at least that wide; otherwise x stays as it was.
void Gruppe_KO::placeBesideControlWindow()
{
    const QRect control = m_control.window.frameGeometry();
    const int nLeft = control.left();
    // QRect::bottom() is top plus height minus one, so one is added to get the outer edge.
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

// Moves the offers into the model, loads the saved rows, and sets the controls that depend on the
// tournament mode or on a missing folder. The lists themselves are filled by refresh().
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
    // The final rounds' list, its two buttons and its caption appear or vanish together.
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
        // The combo index is one less than the model's value: 2 selects index 1. The table columns
        // below follow the same rule.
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

// The menu offers the opposite of the present state: for row index 2 with scrolling on, it reads
// "autom. Scrollen Reihe 3 'AUS'".
void Gruppe_KO::scroll_hand_abschalten(int row)
{
    const bool switchedOff = m_control.plan.scroll.rows[row].switchedOff;
    auto* menu = new QMenu(this);
    // popup() returns at once, so the menu cannot live on the stack; it deletes itself when it
    // closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction("autom. Scrollen Reihe " + QString::number(row + 1) + (switchedOff ? " 'EIN'" : " 'AUS'"),
                    this, [this, row] {
                        // The flag is looked up again at the click and changed in the control
                        // window's plan, so "Abbruch" does not bring the old value back.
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
    // QSpinBox clamps a value beyond its range, so the member holds the exact shift, for example
    // -1920 on a monitor 1920 wide. With the signal blocked, a clamped value is not reported as a
    // change.
    const QSignalBlocker quiet(m_shift);
    m_shift->setValue(m_monitor2_rechts);
}

// Open windows get the new period at once. The control window's refresh timer gets it when
// cmdAnzeigen() or cmdAbbruch() starts it again.
void Gruppe_KO::setRefreshPeriod(int seconds)
{
    const std::chrono::seconds period(seconds);
    m_state.spin_value = period;
    // The list holds guarded pointers, which turn null when a window is gone. The test on the name
    // is case-sensitive and matches the prefixes that the build gives to brackets, final rounds,
    // Swiss windows and group tables.
    for (const QPointer<display::DisplayWindow>& window : m_control.hall.displays.all()) {
        if (window && window->objectName().contains("FORM__"))
            window->setRefreshPeriod(period);
    }
    toDummy();
}

// The size goes into the shared state before refresh(), because monitors() reads it from there and
// not from the chosen text.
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

// Text that does not parse as a resolution changes nothing. Otherwise the chosen width replaces
// the measured one too, so both widths of monitor 1 in monitors() agree from then on.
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

// Takes the keyboard focus off the control just used, so that the next keys do not change its
// value again.
void Gruppe_KO::toDummy()
{
    m_dummy->setFocus();
}

// Joins the dialog's own settings with the sizes in the shared state into one value, so a
// prediction or a build works on numbers that do not change under it. firstRow2 is empty when the
// tag names no row.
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

// Goes one way, from the model to the controls. An action therefore has to change the model first
// and call this afterwards.
void Gruppe_KO::refresh()
{
    const Arrangement& model = m_arrangement;
    const Monitors screens = monitors();
    // Group codes are padded to two places and entry codes to three, in the source lists as in the
    // row lists.
    m_groupSource->setRows(listRows(model.groupOffers, 2));
    m_entrySource->setRows(listRows(model.entryOffers, 3));
    m_finalSource->setRows(listRows(model.finalOffers, 3));
    for (int r = 0; r < rowCount; ++r) {
        const Row& row = model.rows[r];
        RowControls& controls = m_rows[r];
        controls.groups->setRows(listRows(row.groups, 2, "RLT"));
        controls.entries->setRows(
            listRows(row.entries, 3, model.mode() == TournamentMode::Swiss ? "CH" : "KO"));
        // The palette is read after the ground is set, so that writing the text colour back keeps
        // that ground.
        for (ColumnList* list : {controls.groups, controls.entries}) {
            setGround(list, screens.onMonitor2(r) ? monitor2Items : monitor1Items, QPalette::Base);
            QPalette colors = list->palette();
            colors.setColor(QPalette::Text, Qt::black);
            list->setPalette(colors);
        }
        controls.groupLamp->setColor(model.activeGroupRow == r ? activeGroupLamp : inactiveLamp);
        controls.entryLamp->setColor(model.activeEntryRow == r ? activeEntryLamp : inactiveLamp);
        // The marks cross over: entriesMarked colours the group label, and groupsMarked the entry
        // label.
        setTextColor(controls.groupLabel, model.entriesMarked[r] ? markedByEntries : unmarked);
        setTextColor(controls.entryLabel, model.groupsMarked[r] ? markedByGroups : unmarked);
        controls.kurz->setChecked(row.kurz);
        controls.big->setCurrentIndex(int(row.big) - 1);
        controls.smallOrOneColumn->setChecked(row.smallOrOneColumn);
    }
    // Rows count from 0 in the model and from 1 on screen; a blank stands for no row.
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
    // With firstRow2 = 5, rows 0 to 4 keep their slots, the first sum takes slot 5, and rows 5 to
    // 7 move 18 pixels down to make room for it. With no such row, or row 0, the sum slot is 8 and
    // no row moves.
    const auto top = [](int slot, bool shifted) {
        return previewTop + slot * previewPitch + (shifted ? 18 : 0);
    };

    for (int r = 0; r < rowCount; ++r) {
        RowControls& controls = m_rows[r];
        const RowSize& size = prediction.rows[r];
        const int y = top(r, r >= sumSlot);
        for (QLabel* label : {controls.preview, controls.width, controls.height})
            label->move(label->x(), y);
        // The star marks a row whose automatic scrolling is switched off; the blank keeps the text
        // equally long.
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
    // The second sum stands below the last row and is always shifted, so it stays 20 pixels below
    // the first when that one is in slot 8 too.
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
    // Highlights the label of the monitor that shows the row activated last.
    const bool onMonitor2 = screens.onMonitor2(m_arrangement.lastActivated);
    setTextColor(m_monitorLabels[0], onMonitor2 ? QColor(Qt::black) : activePreview);
    setTextColor(m_monitorLabels[1], onMonitor2 ? activePreview : QColor(Qt::black));
}

void Gruppe_KO::showHelp()
{
    Info_RLT_KO_Wahl help(this);
    help.exec();
}

} // namespace arranger

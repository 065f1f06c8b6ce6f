/*
 * Shows one group's table and keeps it current. The timer calls gruppe_refresh, which polls the
 * file and turns the outcome into a lamp; the poll is handed auswertung, which reads the matches,
 * evaluates them, draws the board, fits the window and leaves the sorted table on disk. Opening
 * and switching both go through setGroup before they poll, because the file path, the place offset
 * and the watch all depend on the group. The window's maximum size doubles as the record of the
 * full table's size: felder_leeren and widthShown read it back.
 */
#include "standings/tabelle16.h"

#include "desktop/lamp.h"
#include "display/board_controls.h"
#include "display/local_tables.h"
#include "exchange/share_reading.h"
#include "standings/group_board.h"
#include "standings/sorted_table.h"

#include <QHeaderView>
#include <QMenu>
#include <QStandardItemModel>
#include <QTreeView>

namespace standings {
namespace {

using namespace std::chrono_literals;
namespace theme = desktop::theme;
using exchange::Poll;

// 5 + 26 = 31, so the controls stay inside the 37 pixels of headerHeight.
constexpr int controlsTop = 5;
constexpr int controlsHeight = 26;
constexpr int comboWidth = 84;

void setUpGroupListView(QComboBox& box)
{
    constexpr int rowsDroppedDown = 20;
    constexpr int nameColumnWidth = 50;
    constexpr int sizeColumnWidth = 22;

    auto* view = new QTreeView;
    box.setView(view);
    box.setMaxVisibleItems(rowsDroppedDown);
    // 50 + 22 + 84 / 3 = 100 pixels, so the list is wider than the box of 84 it drops from.
    view->setMinimumWidth(nameColumnWidth + sizeColumnWidth + comboWidth / 3);
    view->setHeaderHidden(true);
    view->setRootIsDecorated(false);
    view->header()->setMinimumSectionSize(sizeColumnWidth);
    view->setColumnWidth(0, nameColumnWidth);
    view->setColumnWidth(1, sizeColumnWidth);
}

} // namespace

Form_Tabelle::Form_Tabelle(display::Hall& hall, display::GroupSize big)
    : DisplayWindow("Form_Tabelle"),
      m_hall(hall),
      m_layout(groupLayout(big)),
      m_extern_path(hall.state.extern_path),
      m_spin_value(hall.state.spin_value),
      m_rows(exchange::maxGroupSize),
      m_timer(desktop::makeTimer(this, "Timer1", [this] { gruppe_refresh(); })),
      m_lampTimer(desktop::makeTimer(this, "Timer_Led", [this] {
          // The pointers are read when the timer fires, long after addLamps has set them. The
          // unlit lamp is not in the list: it stays visible and shows again once the coloured ones
          // are hidden.
          for (desktop::Lamp* lamp : {m_greenLamp, m_yellowLamp, m_redLamp})
              lamp->hide();
      }))
{
    // The list belongs to the hall, so each window that opens renews it for the other windows too;
    // they see it the next time they drop down their box.
    hall.mArray_Ausw = display::copiedGroups();
    std::erase_if(hall.mArray_Ausw, std::not_fn(&exchange::GroupEntry::canBeShown));

    setWindowTitle("RLT Gruppe:");
    setMaximumSize(m_layout.openingMaximum);
    resize(m_layout.openingSize);
    addLamps();
    addControls();
    // Must follow setMaximumSize, as the empty board takes its size from the maximum. m_rows still
    // holds maxGroupSize, so the first picture has the rows of a full group.
    felder_leeren();
}

void Form_Tabelle::addLamps()
{
    const auto addLamp = [this](const QString& name, QColor color) {
        auto* lamp = new desktop::Lamp(canvas(), name, color);
        lamp->setGeometry(-4, 1, 27, 16);
        lamp->hide();
        return lamp;
    };
    addLamp("Image2", theme::lampOff)->show();
    m_greenLamp = addLamp("Image1", theme::lampGreen);
    m_yellowLamp = addLamp("Image_Gelb", theme::lampYellow);
    m_redLamp = addLamp("Image3", theme::lampRed);
    m_lampTimer->setSingleShot(true);
}

void Form_Tabelle::addControls()
{
    auto* button = new display::BoardButton(canvas(), {"Cmd_Menu", "Menü"});
    button->setGeometry(m_layout.menuLeft, controlsTop, m_layout.menuWidth, controlsHeight);
    connect(button, &QPushButton::clicked, this, &Form_Tabelle::showMenu);
    m_menuButton = button;

    auto* container = new QWidget(canvas());
    container->setObjectName("Container1");
    container->setGeometry(m_layout.comboLeft, controlsTop, comboWidth, controlsHeight);
    m_groupBox = new display::BoardComboBox(container, "Cb_Auswahl");
    m_groupBox->resize(container->size());
    connect(m_groupBox, &display::BoardComboBox::aboutToShowPopup, this, &Form_Tabelle::fillGroupList);
    // Queued, because a switch may open a box, behind which this window may close.
    connect(m_groupBox, &QComboBox::textActivated, this, &Form_Tabelle::switchGroup, Qt::QueuedConnection);
}

bool Form_Tabelle::openGroup(const QString& group, GroupVersion version)
{
    setGroup(group);
    m_kurz_version = version;
    // The RLT program may be rewriting the file just now, or the share may be slow to answer: the
    // window polls in any case and fills, in the version asked for, at the first poll that finds
    // the file.
    m_timer->start(m_spin_value);
    if (exchange::lookAt(groupFile()) == exchange::Known::Missing)
        return false;
    // The outcome is dropped, so opening lights no lamp by itself. If the share has not answered,
    // poll arranges a later gruppe_refresh, and that one does.
    poll();
    return true;
}

void Form_Tabelle::switchGroup(const QString& group)
{
    if (group.isEmpty())
        return;
    setGroup(group);
    // The old standings must not stand under the new name, whatever the read brings.
    felder_leeren();
    const Poll outcome = poll();
    m_timer->start(m_spin_value);
    // Stays the last statement: the window may be closed while the box is up, so no member may be
    // used after it.
    if (outcome == Poll::Missing)
        desktop::showMessage(missingFileMessage(QMessageBox::NoIcon, 3000ms));
}

void Form_Tabelle::setGroup(const QString& group)
{
    m_group = group;
    m_platz_1_16_endrunde = m_hall.platzierung_aendern(group);
    // Must come before the next poll, so that the new group's file is not judged by what the watch
    // holds of the former one.
    m_ftime_gruppe.forget();
    m_groupBox->setShownText(group);
    setWindowTitle("RLT Gruppe: " + group);
}

// Built from the folder as it was when the window was made; m_extern_path is a constant copy, so a
// later change of the setting does not reach an open window.
QString Form_Tabelle::groupFile() const
{
    return exchange::groupTablePath(m_extern_path, m_group);
}

desktop::Message Form_Tabelle::missingFileMessage(QMessageBox::Icon icon,
                                                  std::chrono::milliseconds timeout) const
{
    return {
        icon, "Datei fehlt !",
        QString(
            "Die Gruppen-Datei:\n'%1.dbf'\n\nim Verzeichnis:\n%2\n\nnicht vorhanden, oder LAN/WLAN  Fehler !")
            .arg(exchange::groupTableName(m_group), m_extern_path),
        timeout};
}

void Form_Tabelle::setRefreshPeriod(std::chrono::seconds period)
{
    m_spin_value = period;
    m_timer->start(period);
}

void Form_Tabelle::gruppe_refresh()
{
    switch (poll()) {
    case Poll::Missing:
        return flash(m_redLamp, 1000ms);
    case Poll::Failed:
        return flash(m_yellowLamp, 1000ms);
    case Poll::Updated:
        return flash(m_greenLamp, 1500ms);
    case Poll::Unchanged:
    case Poll::Pending:
        return;
    }
}

Poll Form_Tabelle::poll()
{
    const Poll outcome = m_ftime_gruppe.poll(groupFile(), [this] { return auswertung(); });
    if (outcome == Poll::Pending)
        exchange::whenKnown(this, {groupFile()}, [this] { gruppe_refresh(); });
    return outcome;
}

bool Form_Tabelle::auswertung()
{
    const auto matches = exchange::readTableWithRetry(groupFile()).then(exchange::parseGroupMatches);
    // A failed read or parse leaves the former picture, size and row count untouched.
    if (!matches)
        return false;

    const Standings standings = standings::auswertung(*matches);
    m_rows = rowsShown(int(standings.size()));
    const QSize size = m_layout.tableSize(m_rows);
    // Drawn at full size even in the short version, which merely narrows the window; the menu can
    // therefore switch versions with a resize and no new read.
    showBoard(groupBoard(standings, {m_layout, m_rows, size, m_platz_1_16_endrunde}));
    // Comes before the resize, because widthShown reads the maximum and Qt cuts a resize off at
    // it. Five players in the normal size give 321 + 5 * 29 = 466 by 37 + 5 * 24 = 157; the short
    // version then shows 312 of the 466.
    setMaximumSize(size);
    resize(widthShown(), size.height());
    // The board is already on screen here, so a sorted table that cannot be written makes the
    // answer false although the picture is new.
    return bool(writeSortedTable(standings, PlayerDetail::District));
}

void Form_Tabelle::felder_leeren()
{
    // Row count and size are those of the last table read, so the window keeps its shape during a
    // switch until the new group's file has been evaluated.
    showBoard(groupBoard({}, {m_layout, m_rows, maximumSize()}));
}

void Form_Tabelle::flash(desktop::Lamp* lamp, std::chrono::milliseconds duration)
{
    lamp->show();
    // One timer serves all three lamps: a second flash restarts it, and whatever is lit goes dark
    // together.
    m_lampTimer->start(duration);
}

void Form_Tabelle::showMenu()
{
    auto* menu = new QMenu(this);
    // popup returns at once, so the menu must outlive this call; without the attribute each click
    // would leave another menu behind until the window goes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QFont courier("Courier", 9);
    courier.setStyleHint(QFont::TypeWriter);
    menu->setFont(courier);

    menu->addAction("Tabellen bearbeiten", &m_hall, &display::Hall::arrangerRequested);
    menu->addAction("Neue Tabelle zufügen", &m_hall, &display::Hall::groupPickerRequested);
    QAction* shortVersion = menu->addAction("Kurzversion anzeigen", this, [this](bool on) {
        m_kurz_version = on ? GroupVersion::Short : GroupVersion::Full;
        resize(widthShown(), height());
    });
    shortVersion->setCheckable(true);
    // Does not run the lambda above, which is connected to triggered; setChecked emits only
    // toggled.
    shortVersion->setChecked(m_kurz_version == GroupVersion::Short);
    menu->addAction("Beenden (nur diese Tabelle)", this, &QWidget::close);
    menu->addAction("    Alles Beenden", &m_hall, &display::Hall::quitRequested);
    menu->popup(m_menuButton->mapToGlobal(QPoint(0, m_menuButton->height())));
}

int Form_Tabelle::widthShown() const
{
    return m_kurz_version == GroupVersion::Short ? m_layout.shortWidth : maximumWidth();
}

/// Not before the list is dropped down: a hall has dozens of these windows, and few are ever switched.
void Form_Tabelle::fillGroupList()
{
    // The box must be the parent, since QComboBox deletes a replaced model only when it is its own
    // child.
    auto* model = new QStandardItemModel(0, 2, m_groupBox);
    for (const exchange::GroupEntry& entry : m_hall.mArray_Ausw)
        model->appendRow({new QStandardItem(entry.name), new QStandardItem(figureText(entry.size, 2))});
    m_groupBox->setModel(model); // deletes the former one
    // Follows setModel, because the header has no second column to give a width to until a model
    // with two columns is in place.
    setUpGroupListView(*m_groupBox);
    // The new model has moved the box to its first entry. Setting the text back does not emit
    // textActivated, so no switch follows.
    m_groupBox->setCurrentText(m_group);
}

} // namespace standings

/*
 * Turns mouse actions and mover buttons into changes of the arrangement and shows the result.
 * Presses on labels and lamps come through eventFilter(), those on the lists through the gestures
 * object. Double clicks and most drops run through moveGroups() and moveEntries(), just as the
 * buttons do; only a drag within one row list reorders the model directly. The movers work on the
 * active row, so activate() has to come before them.
 */
#include "arranger/gruppe_ko.h"
#include "arranger/gruppe_ko_look.h"
#include "desktop/column_list.h"
#include "desktop/lamp.h"
#include "desktop/list_mover.h"
#include "desktop/message_box.h"

#include <QLabel>
#include <QMouseEvent>

namespace arranger {
namespace {

using namespace std::chrono_literals;
using desktop::ColumnList;
using display::TournamentMode;
using look::named;

} // namespace

// Consumes only the double click on the table label, also when the label is disabled or the mode
// is Swiss. Presses are acted on and then passed on to the widget.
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
    // The modifiers must be exactly Ctrl and Alt; with Shift held as well the comparison fails.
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

// The button's object name chooses the action. Any name but the first three removes all groups, so
// a further button needs its own branch before the last one.
void Gruppe_KO::moveGroups(const QString& button)
{
    const int row = m_arrangement.activeGroupRow;
    // Painting is held back until the model and the lists agree again, so the change appears in
    // one step.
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

// A name that matches no branch removes one entry: the first selected, or -1 is passed on when
// nothing is selected.
void Gruppe_KO::moveEntries(const QString& button)
{
    const int row = m_arrangement.activeEntryRow;
    // Holds what the model turned away. Only the two adding calls for entries fill it, and the
    // boxes come after the lists show what was accepted.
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
    // rowOf() finds no row for a source list, so entering one leaves the active row as the target
    // for the next move.
    connect(gestures, &desktop::ListGestures::entered, this, [this](ColumnList* list) {
        if (const std::optional<std::pair<Side, int>> row = rowOf(list))
            activate(row->first, row->second);
    });
    // A double click on a source list adds to the active row, one on a row list removes from it.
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

// Empty for the three source lists; dropOnto() tells by this whether a drop ends in a row.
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

// Only a move within one list uses `rows` and `before`. The other drops call the movers, which go
// by the lists' selection and the active row, so the exact place of the drop does not count there.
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
    // The empty side is tested first, because two lists without a side would compare as equal.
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
    // Works on a copy of the shown rows: moveRows() reorders it and returns the places where the
    // dragged rows now stand.
    ColumnList::Rows shown = onto->rows();
    const QList<int> places = desktop::moveRows(shown, rows, before);
    QStringList texts;
    for (const QStringList& entry : shown)
        texts << entry.value(0);
    // The model gets the new order as the entries' texts, the first cell of each row, and not as
    // row numbers.
    m_arrangement.reorder(*side, ontoRow->second, texts);
    refresh();
    // Select adds to what is already selected, so the old selection is cleared first. The dragged
    // rows are then selected at their new places, after refresh() has filled the list again.
    onto->clearSelection();
    for (const int row : places)
        onto->selectionModel()->select(onto->model()->index(row, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

} // namespace arranger

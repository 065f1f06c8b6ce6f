/*
 * Moves rows between a source list and several target lists by selection, double click and drag.
 * ListGestures filters the events of the watched lists and turns them into signals; ListMover
 * answers these by changing the rows of its targets. The free functions work on plain rows without
 * any widget, and ListMover passes their result to the list through change(), which also reports
 * the move. Most operations act on the active target, which follows the focus and mouse presses.
 */
#include "desktop/list_mover.h"

#include "dbase/table.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>

#include <algorithm>

namespace desktop {
namespace {

/// Carries which set of lists the drag belongs to; what it carries is kept by that set.
const QString dragFormat = "application/x-list-mover";

// The address serves as an identity only; it is compared as text and not turned back into a
// pointer.
QByteArray tokenOf(const ListGestures* gestures)
{
    return QByteArray::number(quintptr(gestures), 16);
}

/// What a drag carries: whose it is, the list it began in and that list's selection when it began.
struct Carried {
    QByteArray token;
    int list = -1;
    QList<int> rows;

    // With token a0, list 2 and rows 0 and 3 the result is "a0 2 0,3".
    QByteArray encoded() const
    {
        QByteArrayList numbers;
        for (const int row : rows)
            numbers << QByteArray::number(row);
        return token + ' ' + QByteArray::number(list) + ' ' + numbers.join(',');
    }

    static Carried decoded(const QByteArray& bytes)
    {
        // Data without this format arrives empty and yields an empty token, which matches no set
        // of lists.
        const QByteArrayList parts = bytes.split(' ');
        Carried carried{parts.value(0), parts.value(1).toInt(), {}};
        for (const QByteArray& row : parts.value(2).split(',')) {
            // Splitting an empty row part still gives one empty piece, which would otherwise count
            // as row 0.
            if (!row.isEmpty())
                carried.rows << row.toInt();
        }
        return carried;
    }
};

// Padding is left out of the comparison, so the same name from fields of different widths counts
// as one entry.
QString keyOf(const QStringList& row)
{
    return dbase::withoutPadding(row.value(0));
}

QList<int> ascending(QList<int> rows)
{
    std::ranges::sort(rows);
    // unique() drops only neighbouring duplicates and therefore needs the sorted order.
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

} // namespace

int appendRows(Rows& target, const Rows& source, const QList<int>& chosen)
{
    int appended = 0;
    for (const int row : ascending(chosen)) {
        if (row < 0 || row >= source.size())
            continue;
        const QString key = keyOf(source[row]);
        // The target is searched again for each row, so two source rows with the same key add one
        // entry. Rows go in by source order, not in the order they were chosen.
        if (std::ranges::none_of(target, [&key](const QStringList& held) { return keyOf(held) == key; })) {
            target.append(source[row]);
            ++appended;
        }
    }
    return appended;
}

void removeRows(Rows& target, const QList<int>& chosen)
{
    QList<int> rows = ascending(chosen);
    // Removing from the end keeps the remaining, lower row numbers valid.
    std::ranges::reverse(rows);
    for (const int row : rows) {
        if (row >= 0 && row < target.size())
            target.removeAt(row);
    }
}

// Here before counts rows as they stood before the move. For A B C D with rows 0 and 2 chosen and
// before 3, B and D stay, one of them lies ahead of row 3, and the result is B A C D with places 1
// and 2. A value equal to the row count moves the rows to the end.
QList<int> moveRows(Rows& rows, const QList<int>& chosen, int before)
{
    Rows moving;
    Rows staying;
    int insertAt = 0;
    const QList<int> picked = ascending(chosen);
    for (int row = 0; row < rows.size(); ++row) {
        if (picked.contains(row)) {
            moving.append(rows[row]);
        } else {
            if (row < before)
                ++insertAt;
            staying.append(rows[row]);
        }
    }
    QList<int> places;
    for (int i = 0; i < moving.size(); ++i) {
        staying.insert(insertAt + i, moving[i]);
        places.append(insertAt + i);
    }
    rows = staying;
    return places;
}

void ListGestures::watch(ColumnList* list)
{
    // Focus events reach the list itself, while mouse and drag events go to its viewport, so both
    // are filtered.
    list->installEventFilter(this);
    list->viewport()->installEventFilter(this);
    list->viewport()->setAcceptDrops(true);
    // The position in this array is the list number that a drag carries.
    m_watched.append({list, list->viewport()});
    connect(list, &QAbstractItemView::doubleClicked, this, [this, list] { emit doubleClicked(list); });
}

std::unique_ptr<QMimeData> ListGestures::dragData(const ColumnList& list) const
{
    const auto watched = std::ranges::find(m_watched, &list, &Watched::list);
    const Carried carried{tokenOf(this), int(watched - m_watched.begin()), list.selectedRows()};
    auto data = std::make_unique<QMimeData>();
    data->setData(dragFormat, carried.encoded());
    return data;
}

bool ListGestures::dragFrom(ColumnList& list)
{
    if (list.selectedRows().isEmpty())
        return false;
    auto* drag = new QDrag(&list);
    // The drag takes ownership of the data, hence the release().
    drag->setMimeData(dragData(list).release());
    // This returns when the drag has ended. Its result is not needed, because rows change in
    // answer to dropped() and not here.
    drag->exec(Qt::MoveAction);
    return true;
}

bool ListGestures::eventFilter(QObject* watched, QEvent* event)
{
    // Only pointers are compared: a list that is being destroyed is no longer a list.
    const auto watching = std::ranges::find_if(m_watched, [watched](const Watched& each) {
        return each.list == watched || each.viewport == watched;
    });
    if (watching == m_watched.end())
        return false;
    ColumnList* list = watching->list;

    switch (event->type()) {
    case QEvent::FocusIn:
        emit entered(list);
        return false;
    case QEvent::MouseButtonPress: {
        const auto* press = static_cast<QMouseEvent*>(event);
        const QPoint at = press->position().toPoint();
        m_pressed.reset();
        // Only a press on an entry can begin a drag; from an empty spot the view handles the
        // movement itself.
        if (press->button() == Qt::LeftButton && list->indexAt(at).isValid())
            m_pressed = {list, at};
        emit entered(list);
        // The event goes on to the view, so the pressed entry is selected by the time a drag reads
        // the selection.
        return false;
    }
    case QEvent::MouseButtonRelease:
        m_pressed.reset();
        return false;
    case QEvent::MouseMove: {
        const auto* move = static_cast<QMouseEvent*>(event);
        if (!m_pressed || m_pressed->first != list || !(move->buttons() & Qt::LeftButton))
            return false;
        // Below the drag distance the list would select what the pointer passes over.
        if ((move->position().toPoint() - m_pressed->second).manhattanLength()
            < QApplication::startDragDistance())
            return true;
        // Cleared before the drag starts, so that a later move does not begin a second one from
        // the same press.
        m_pressed.reset();
        return dragFrom(*list);
    }
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        // Drags from elsewhere are left to the view's own handling.
        if (Carried::decoded(drag->mimeData()->data(dragFormat)).token != tokenOf(this))
            return false;
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const Carried carried = Carried::decoded(drop->mimeData()->data(dragFormat));
        // The list number indexes m_watched below, so it is checked as well as the token.
        if (carried.token != tokenOf(this) || carried.list < 0 || carried.list >= m_watched.size())
            return false;
        drop->acceptProposedAction();
        const QModelIndex under = list->indexAt(drop->position().toPoint());
        // Below the last entry there is no index, and the rows go to the end.
        const int before = under.isValid() ? under.row() : int(list->rows().size());
        // Answered once the drop is done: what it changes may open a box, or close the lists.
        QMetaObject::invokeMethod(
            this,
            [this, from = QPointer(m_watched[carried.list].list), onto = QPointer(list), carried, before] {
                // Either list may be gone by the time the queued call runs.
                if (from && onto)
                    emit dropped(from, carried.rows, onto, before);
            },
            Qt::QueuedConnection);
        return true;
    }
    default:
        return false;
    }
}

ListMover::ListMover(ColumnList* source, QList<ColumnList*> targets)
    : QObject(source),
      m_source(source),
      m_targets(std::move(targets))
{
    auto* gestures = new ListGestures(this);
    // The targets come first, so their list numbers equal their target numbers, and the source has
    // the last one.
    for (ColumnList* list : m_targets + QList{m_source})
        gestures->watch(list);
    // For the source indexOf() gives -1, which activate() ignores, so the active target stays
    // while the operator works in the source.
    connect(gestures, &ListGestures::entered, this,
            [this](ColumnList* list) { activate(int(m_targets.indexOf(list))); });
    // The first press of a double click has already made that target active, so remove() works on
    // the list that was clicked.
    connect(gestures, &ListGestures::doubleClicked, this,
            [this](ColumnList* list) { list == m_source ? add() : remove(); });
    connect(gestures, &ListGestures::dropped, this,
            [this](ColumnList* from, const QList<int>& rows, ColumnList* onto, int before) {
                dropOnto(*onto, *from, rows, before);
            });
}

void ListMover::activate(int target)
{
    if (target < 0 || target >= m_targets.size())
        return;
    m_active = target;
    emit activated(target);
}

void ListMover::add()
{
    addRows(m_source->selectedRows());
}

void ListMover::addAll()
{
    QList<int> all;
    for (int row = 0; row < m_source->rows().size(); ++row)
        all.append(row);
    addRows(all);
}

void ListMover::remove()
{
    Rows rows = active().rows();
    // The selection is read here, before it is cleared; the other way round nothing would be
    // removed.
    removeRows(rows, active().selectedRows());
    active().clearSelection();
    change(m_active, rows);
}

void ListMover::removeAll()
{
    change(m_active, {});
}

void ListMover::clearAll()
{
    for (int target = 0; target < m_targets.size(); ++target)
        change(target, {});
}

void ListMover::addRows(const QList<int>& chosen)
{
    Rows rows = active().rows();
    appendRows(rows, m_source->rows(), chosen);
    change(m_active, rows);
}

// The signal is sent even when the rows turn out to be the same, and after the list holds the new
// rows.
void ListMover::change(int target, const Rows& rows)
{
    m_targets[target]->setRows(rows);
    emit moved(target);
}

void ListMover::dropOnto(ColumnList& onto, const ColumnList& from, const QList<int>& rows, int before)
{
    if (&onto == m_source) {
        if (&from != m_source)
            remove();
        return;
    }
    if (&from != &onto) {
        add();
        return;
    }
    const int target = int(m_targets.indexOf(&onto));
    Rows moving = onto.rows();
    const QList<int> places = moveRows(moving, rows, before);
    // The row count does not change in a reorder, so the old selection would stay on the same row
    // numbers and mark other entries. It is cleared first, and the moved rows are selected again
    // at their new places.
    onto.clearSelection();
    change(target, moving);
    for (const int row : places)
        onto.selectionModel()->select(onto.model()->index(row, 0),
                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

} // namespace desktop

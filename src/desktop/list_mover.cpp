#include "desktop/list_mover.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>

#include <algorithm>

namespace desktop {
namespace {

/// Carries the name of the list that the drag began in; what moves is decided by the selections.
const QString dragFormat = "application/x-list-mover";

QString keyOf(const QStringList& row)
{
    const QString first = row.value(0);
    qsizetype length = first.size();
    while (length > 0 && first[length - 1] == ' ')
        --length;
    return first.left(length);
}

QList<int> ascending(QList<int> rows)
{
    std::ranges::sort(rows);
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
    std::ranges::reverse(rows);
    for (const int row : rows) {
        if (row >= 0 && row < target.size())
            target.removeAt(row);
    }
}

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

ListMover::ListMover(ColumnList* source, QList<ColumnList*> targets)
    : QObject(source),
      m_source(source),
      m_targets(std::move(targets))
{
    for (ColumnList* list : m_targets + QList{m_source}) {
        list->installEventFilter(this);
        list->viewport()->installEventFilter(this);
        list->viewport()->setAcceptDrops(true);
        m_watched.append({list, list->viewport()});
    }
    connect(m_source, &QAbstractItemView::doubleClicked, this, &ListMover::add);
    for (ColumnList* target : m_targets)
        connect(target, &QAbstractItemView::doubleClicked, this, &ListMover::remove);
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

void ListMover::change(int target, const Rows& rows)
{
    m_targets[target]->setRows(rows);
    emit moved(target);
}

void ListMover::dropOnto(ColumnList& list, const QString& from, QPoint position)
{
    if (&list == m_source) {
        if (from != m_source->objectName())
            remove();
        return;
    }
    if (from != list.objectName()) {
        add();
        return;
    }
    const int target = int(m_targets.indexOf(&list));
    const QModelIndex under = list.indexAt(position);
    Rows rows = list.rows();
    const QList<int> places =
        moveRows(rows, list.selectedRows(), under.isValid() ? under.row() : rows.size());
    list.clearSelection();
    change(target, rows);
    for (const int row : places)
        list.selectionModel()->select(list.model()->index(row, 0),
                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

bool ListMover::eventFilter(QObject* watched, QEvent* event)
{
    // Only pointers are compared: a list that is being destroyed is no longer a list.
    const auto watching = std::ranges::find_if(m_watched, [watched](const Watched& each) {
        return each.list == watched || each.viewport == watched;
    });
    if (watching == m_watched.end())
        return false;
    ColumnList* list = watching->list;
    const int target = int(m_targets.indexOf(list));

    switch (event->type()) {
    case QEvent::FocusIn:
        activate(target);
        return false;
    case QEvent::MouseButtonPress: {
        activate(target);
        m_pressedAt = static_cast<QMouseEvent*>(event)->position().toPoint();
        return false;
    }
    case QEvent::MouseMove: {
        const auto* move = static_cast<QMouseEvent*>(event);
        if (!(move->buttons() & Qt::LeftButton)
            || (move->position().toPoint() - m_pressedAt).manhattanLength()
                   < QApplication::startDragDistance()
            || !list->indexAt(m_pressedAt).isValid())
            return false;
        auto* data = new QMimeData;
        data->setData(dragFormat, list->objectName().toUtf8());
        auto* drag = new QDrag(list);
        drag->setMimeData(data);
        drag->exec(Qt::MoveAction);
        return true;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (drag->mimeData()->hasFormat(dragFormat))
            drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (!drop->mimeData()->hasFormat(dragFormat))
            return false;
        // Movers may share their targets; a drag from another mover's source is that mover's.
        const QString from = QString::fromUtf8(drop->mimeData()->data(dragFormat));
        if (std::ranges::none_of(m_watched,
                                 [&from](const Watched& each) { return each.list->objectName() == from; }))
            return false;
        drop->acceptProposedAction();
        dropOnto(*list, from, drop->position().toPoint());
        return true;
    }
    default:
        return false;
    }
}

} // namespace desktop

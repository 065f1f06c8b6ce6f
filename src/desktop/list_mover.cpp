#include "desktop/list_mover.h"

#include "desktop/column_list.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>

namespace desktop {
namespace {

const QString mimeType = "application/x-list-entry";

} // namespace

void ListMover::add(ColumnList* list, bool reorderable)
{
    m_lists << list;
    if (reorderable)
        m_reorderable << list;
    list->setAcceptDrops(true);
    list->viewport()->setAcceptDrops(true);
    list->viewport()->installEventFilter(this);
}

QMimeData* ListMover::dragData(const ColumnList& list, int row)
{
    auto* data = new QMimeData;
    data->setData(mimeType, (list.objectName() + '\n' + QString::number(row)).toUtf8());
    return data;
}

ColumnList* ListMover::listOf(QObject* viewport) const
{
    for (const QPointer<ColumnList>& list : m_lists) {
        if (list && list->viewport() == viewport)
            return list;
    }
    return nullptr;
}

ColumnList* ListMover::listNamed(const QString& name) const
{
    for (const QPointer<ColumnList>& list : m_lists) {
        if (list && list->objectName() == name)
            return list;
    }
    return nullptr;
}

bool ListMover::eventFilter(QObject* watched, QEvent* event)
{
    ColumnList* list = listOf(watched);
    if (!list)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        m_pressedAt = static_cast<QMouseEvent*>(event)->position().toPoint();
        return false;
    case QEvent::MouseMove: {
        const auto* move = static_cast<QMouseEvent*>(event);
        if (!(move->buttons() & Qt::LeftButton)
            || (move->position().toPoint() - m_pressedAt).manhattanLength()
                   < QApplication::startDragDistance())
            return false;
        const QModelIndex pressed = list->indexAt(m_pressedAt);
        if (!pressed.isValid())
            return false;
        auto* drag = new QDrag(list);
        drag->setMimeData(dragData(*list, pressed.row()));
        drag->exec(Qt::MoveAction);
        return true;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDropEvent*>(event);
        if (!drag->mimeData()->hasFormat(mimeType))
            return false;
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QStringList origin = QString::fromUtf8(drop->mimeData()->data(mimeType)).split('\n');
        ColumnList* from = origin.size() == 2 ? listNamed(origin[0]) : nullptr;
        if (!from)
            return false;
        drop->acceptProposedAction();
        if (from == list && m_reorderable.contains(list)) {
            const QModelIndex target = list->indexAt(drop->position().toPoint());
            emit reordered(list, origin[1].toInt(),
                           target.isValid() ? target.row() : int(list->rows().size()));
        } else {
            emit dropped(list, from);
        }
        return true;
    }
    default:
        return false;
    }
}

} // namespace desktop

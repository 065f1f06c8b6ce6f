#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>

class QMimeData;

namespace desktop {

class ColumnList;

/// Lets the operator drag the entries of lists: up and down within a list that may be reordered,
/// and from one list onto another. It moves no data itself: it tells its owner what was dropped
/// where, and the owner changes its model, which the lists show.
class ListMover : public QObject {
    Q_OBJECT

public:
    explicit ListMover(QObject* parent) : QObject(parent) {}

    void add(ColumnList* list, bool reorderable);

    /// What a drag carries: the list it began in and the entry.
    static QMimeData* dragData(const ColumnList& list, int row);

signals:
    /// Within one list; `to` is the entry that the dropped one goes before, or the number of entries.
    void reordered(desktop::ColumnList* list, int from, int to);
    void dropped(desktop::ColumnList* onto, desktop::ColumnList* from);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    ColumnList* listOf(QObject* viewport) const;
    ColumnList* listNamed(const QString& name) const;

    QList<QPointer<ColumnList>> m_lists;
    QList<ColumnList*> m_reorderable;
    QPoint m_pressedAt;
};

} // namespace desktop

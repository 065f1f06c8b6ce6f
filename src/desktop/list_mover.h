#pragma once

// The operator fills several lists from one source list: ">" and ">>" copy the selected or all
// entries of the source into the active list, "<" and "<<" take the selected or all entries out of
// it again. A double click or a drop does the same, and an entry is dragged up or down within its
// list to change its place. The source list itself never changes.

#include "desktop/column_list.h"

namespace desktop {

using Rows = ColumnList::Rows;

/// Appends the chosen rows of the source, in source order, except those whose first column the
/// target already holds, trailing blanks aside. Answers how many were appended.
int appendRows(Rows& target, const Rows& source, const QList<int>& chosen);
/// Removes the chosen rows, given in any order.
void removeRows(Rows& target, const QList<int>& chosen);
/// Moves the chosen rows, in their order, to stand before row `before` (past the end: at the end).
/// Answers the rows at which they now stand.
QList<int> moveRows(Rows& rows, const QList<int>& chosen, int before);

class ListMover : public QObject {
    Q_OBJECT

public:
    /// The first target is active. The lists belong to the caller.
    ListMover(ColumnList* source, QList<ColumnList*> targets);

    const QList<ColumnList*>& targets() const { return m_targets; }
    int activeTarget() const { return m_active; }
    ColumnList& active() const { return *m_targets[m_active]; }
    /// Also what a click on a target's label or mark does.
    void activate(int target);

    void add();
    void addAll();
    void remove();
    void removeAll();
    /// Empties every target.
    void clearAll();

signals:
    void activated(int target);
    /// The entries of the target changed.
    void moved(int target);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dropOnto(ColumnList& list, const QString& from, QPoint position);
    void addRows(const QList<int>& chosen);
    void change(int target, const Rows& rows);

    struct Watched {
        ColumnList* list;
        QObject* viewport;
    };

    ColumnList* m_source;
    QList<Watched> m_watched;
    QList<ColumnList*> m_targets;
    int m_active = 0;
    QPoint m_pressedAt;
};

} // namespace desktop

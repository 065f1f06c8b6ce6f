#pragma once

// The operator fills several lists from one source list: ">" and ">>" copy the selected or all
// entries of the source into the active list, "<" and "<<" take the selected or all entries out of
// it again. A double click or a drop does the same, and an entry is dragged up or down within its
// list to change its place. The source list itself never changes. A dialog whose lists show a model
// of its own takes the gestures alone and moves the entries in its model.

#include "desktop/column_list.h"

#include <QMimeData>
#include <QPointer>

#include <memory>
#include <optional>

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

/// Turns the mouse on a set of lists into moves: a press or the focus enters a list, a double click
/// asks for its entries, and a drag carries the selected entries of one list onto another or to
/// another place of the same list. A drag begins only when the pointer has left Qt's drag distance;
/// until then the list keeps the selection that the press gave it, so that a slow hand drags what
/// it pressed on. Drags of other sets of lists are left to them.
class ListGestures : public QObject {
    Q_OBJECT

public:
    explicit ListGestures(QObject* parent) : QObject(parent) {}

    /// The list belongs to the caller and must outlive its drags.
    void watch(ColumnList* list);
    /// What a drag from the list carries: its selection as the drag begins.
    std::unique_ptr<QMimeData> dragData(const ColumnList& list) const;

signals:
    /// A press or the keyboard focus.
    void entered(ColumnList* list);
    void doubleClicked(ColumnList* list);
    /// The `rows` of `from`, in ascending order, were dropped onto `onto` before its row `before`,
    /// which is its number of rows when they were dropped below its last.
    void dropped(ColumnList* from, const QList<int>& rows, ColumnList* onto, int before);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    /// Answers whether the drag has begun.
    bool dragFrom(ColumnList& list);

    struct Watched {
        ColumnList* list;
        QObject* viewport;
    };
    QList<Watched> m_watched;
    /// Where the left button went down on an entry, while no drag has begun.
    std::optional<std::pair<ColumnList*, QPoint>> m_pressed;
};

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
    void dropOnto(ColumnList& onto, const ColumnList& from, const QList<int>& rows, int before);
    void addRows(const QList<int>& chosen);
    void change(int target, const Rows& rows);

    ColumnList* m_source;
    QList<ColumnList*> m_targets;
    int m_active = 0;
};

} // namespace desktop

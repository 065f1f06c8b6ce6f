/*
 * Checks how rows get from a source list into several targets, out of them again and into a new
 * order. The row functions are tested first on plain rows, from a table of cases. The other tests
 * build a window of lists with one mover and work it by clicks, direct calls and drag events made
 * by hand, then compare the names left in each list. The outcome hangs on two pieces of state that
 * carry over from step to step: the active target and each list's selection.
 */
#include "desktop/list_mover.h"
#include "support/gui.h"

#include <QMimeData>

using namespace desktop;
using namespace support;

namespace {

Rows rowsOf(const QString& names)
{
    Rows rows;
    // The underscore turns into a blank only after the split, so "A1_ B1" gives the two names "A1
    // " and "B1". The loop copies each name because replace() changes it in place.
    for (QString name : names.split(' ', Qt::SkipEmptyParts))
        rows.append({name.replace('_', ' '), " 8"});
    return rows;
}

QString namesOf(const Rows& rows)
{
    QStringList names;
    for (const QStringList& row : rows)
        names << row[0];
    return names.join(' ');
}

/// A source with four groups and three targets, as a dialog holds them.
struct Lists {
    // The window owns the lists as their parent. The mover is declared last because it is built
    // from the source and the targets, and so it is destroyed before the window deletes them.
    QWidget window;
    ColumnList* source = new ColumnList(&window, "List1", {2});
    QList<ColumnList*> targets{new ColumnList(&window, "List2", {2}), new ColumnList(&window, "List3", {2}),
                               new ColumnList(&window, "List4", {2})};
    ListMover mover{source, targets};

    Lists()
    {
        for (ColumnList* list : targets + QList{source})
            list->setSelectionMode(QAbstractItemView::ExtendedSelection);
        source->setRows(rowsOf("A1 A2 B1 B2"));
        window.resize(400, 300);
        source->setGeometry(0, 0, 100, 300);
        for (int i = 0; i < targets.size(); ++i)
            targets[i]->setGeometry(100 * (i + 1), 0, 100, 300);
        window.show();
    }

    /// As the mover that watches both lists sees it.
    void drop(ColumnList& onto, const ColumnList& from, int row, const ListMover* by = nullptr)
    {
        // The data must come from the mover that watches the dragged list; without one given, it
        // is this fixture's own.
        const auto data = (by ? by : &mover)->findChild<ListGestures*>()->dragData(from);
        // A row past the last one means the free space near the bottom of the viewport.
        const QPoint at = row < onto.rows().size() ? onto.visualRect(onto.model()->index(row, 0)).center()
                                                   : QPoint(5, onto.viewport()->height() - 5);
        // The view gets the enter event before the drop, as in a real drag, and both carry the
        // same data.
        QDragEnterEvent enter(at, Qt::MoveAction, data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(onto.viewport(), &enter);
        QDropEvent drop(at, Qt::MoveAction, data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(onto.viewport(), &drop);
        settle();
    }
};

} // namespace

class ListMoverTest : public QObject {
    Q_OBJECT

private slots:
    void rowsMove_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QList<int>>("chosen");
        // Only the move cases read this; the others pass 0.
        QTest::addColumn<int>("before");
        QTest::addColumn<QString>("expected");

        // The choice is {3, 0}, yet A1 comes before B2: the order of choosing does not count.
        QTest::newRow("appended in source order") << "X"
                                                  << "append" << QList{3, 0} << 0 << "X A1 B2";
        // A1 is held as "A1 " and B1 as it is, so of the three chosen only A2 is added. The double
        // blank expected is the name's own plus the one from the join.
        QTest::newRow("held ones skipped, blanks aside") << "A1_ B1"
                                                         << "append" << QList{0, 1, 2} << 0 << "A1  B1 A2";
        QTest::newRow("removed") << "A B C D"
                                 << "remove" << QList{3, 1} << 0 << "A C";
        QTest::newRow("moved up") << "A B C D"
                                  << "move" << QList{2, 3} << 0 << "C D A B";
        // The position counts in the list as it was before the move: 3 is in front of D, so A
        // lands between C and D.
        QTest::newRow("moved down") << "A B C D"
                                    << "move" << QList{0} << 3 << "B C A D";
        // A position beyond the last row, here 9 of 4 rows, means the end.
        QTest::newRow("moved to the end") << "A B C D"
                                          << "move" << QList{1} << 9 << "A C D B";
        QTest::newRow("moved onto itself") << "A B C D"
                                           << "move" << QList{1} << 1 << "A B C D";
    }

    void rowsMove()
    {
        QFETCH(QString, target);
        QFETCH(QString, operation);
        QFETCH(QList<int>, chosen);
        QFETCH(int, before);

        Rows rows = rowsOf(target);
        if (operation == "append")
            appendRows(rows, rowsOf("A1 A2 B1 B2"), chosen);
        else if (operation == "remove")
            removeRows(rows, chosen);
        else
            moveRows(rows, chosen, before);
        QTEST(namesOf(rows), "expected");
    }

    void buttonsAndDoubleClicksWorkOnTheActiveList()
    {
        Lists lists;
        QList<int> changed;
        connect(&lists.mover, &ListMover::moved, this, [&changed](int target) { changed << target; });

        clickRow(lists.window, "List1", 1);
        lists.mover.add();
        // List3 is still empty, so a click on its free space must be enough to make it active.
        clickRow(lists.window, "List3", 0);
        QCOMPARE(lists.mover.activeTarget(), 1);
        doubleClickRow(lists.window, "List1", 2);
        lists.mover.addAll();
        QCOMPARE(namesOf(lists.targets[0]->rows()), "A2");
        QCOMPARE(namesOf(lists.targets[1]->rows()), "B1 A1 A2 B2");

        doubleClickRow(lists.window, "List3", 1);
        QCOMPARE(namesOf(lists.targets[1]->rows()), "B1 A2 B2");
        lists.mover.activate(0);
        lists.mover.removeAll();
        QVERIFY(lists.targets[0]->rows().isEmpty());
        // One entry for each change, with the target's index: add, double click in the source,
        // addAll, double click in List3, removeAll. Activating a list reports nothing.
        QCOMPARE(changed, (QList{0, 1, 1, 1, 0}));
        QCOMPARE(namesOf(lists.source->rows()), "A1 A2 B1 B2");
    }

    void dropsMoveIntoAndOutOfTheActiveListOrReorder()
    {
        Lists lists;
        lists.mover.activate(2);
        lists.mover.addAll();

        // Dropped onto another list, the source's selection goes into the active list, whichever
        // list took the drop.
        lists.source->setRows(rowsOf("A1 A2 B1 B2 C1"));
        clickRow(lists.window, "List1", 4);
        lists.drop(*lists.targets[0], *lists.source, 0);
        QVERIFY(lists.targets[0]->rows().isEmpty());
        QCOMPARE(namesOf(lists.targets[2]->rows()), "A1 A2 B1 B2 C1");

        clickRow(lists.window, "List4", 3);
        clickRow(lists.window, "List4", 4, Qt::ControlModifier);
        // B2 and C1 move to the front together and stay selected in their new places, which the
        // next drop relies on.
        lists.drop(*lists.targets[2], *lists.targets[2], 0);
        QCOMPARE(namesOf(lists.targets[2]->rows()), "B2 C1 A1 A2 B1");
        QCOMPARE(lists.targets[2]->selectedRows(), (QList{0, 1}));

        // Dropping on the source takes the selected B2 and C1 out of the target.
        lists.drop(*lists.source, *lists.targets[2], 0);
        QCOMPARE(namesOf(lists.targets[2]->rows()), "A1 A2 B1");

        // A second source that fills the same lists answers for what is dragged from it.
        auto* finals = new ColumnList(&lists.window, "List9", {2});
        finals->setRows(rowsOf("F1 F2"));
        const ListMover second(finals, lists.targets);
        clickRow(lists.window, "List9", 1);
        clickRow(lists.window, "List1", 0);
        lists.mover.activate(0);
        lists.drop(*lists.targets[0], *lists.source, 0);
        // F2 is appended only if the second mover reads the selection of its own source, where row
        // 1 was clicked.
        lists.drop(*lists.targets[0], *finals, 0, &second);
        QCOMPARE(namesOf(lists.targets[0]->rows()), "A1 F2");
    }
};

GUI_TEST_MAIN(ListMoverTest)
#include "list_mover_test.moc"

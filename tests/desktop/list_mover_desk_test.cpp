/*
 * Drags rows between lists in small steps and checks that the row under the press is the one that
 * moves, even when the pointer has left it before the drag begins. One drag reorders a target, the
 * next goes from the source into another target.
 */
#include "desktop/list_mover.h"
#include "support/desk.h"

using namespace desktop;
using namespace support;

namespace {

QString namesOf(const ColumnList& list)
{
    QStringList names;
    for (const QStringList& row : list.rows())
        names << row[0];
    return names.join(' ');
}

} // namespace

/// The mover that Webrana's block dialog uses, worked by a slow hand.
class ListMoverDeskTest : public QObject {
    Q_OBJECT

private slots:
    void aSlowDragMovesWhatItPressedOn()
    {
        QWidget window;
        auto* source = new ColumnList(&window, "List1", {2});
        QList<ColumnList*> targets{new ColumnList(&window, "List2", {2}),
                                   new ColumnList(&window, "List3", {2})};
        for (int i = 0; i < 3; ++i) {
            ColumnList* list = i == 0 ? source : targets[i - 1];
            list->setSelectionMode(QAbstractItemView::ExtendedSelection);
            list->setGeometry(10 + 130 * i, 10, 120, 200);
        }
        source->setRows({{"A1", " 8"}, {"A2", " 8"}, {"B1", " 8"}, {"B2", " 8"}});
        ListMover mover(source, targets);
        window.resize(410, 220);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        mover.addAll();

        // The first moves stay within the drag distance and cross into the entry above.
        const QList<QPoint> creep{{0, -3}, {0, -3}};
        // The press is on B1 in A1 A2 B1 B2, and the creep ends over A2. Picking the row under the
        // pointer by then would give A2 A1 B1 B2.
        slowDrag(nearTopOfRow(*targets[0], 2), creep, onRow(*targets[0], 0));
        QCOMPARE(namesOf(*targets[0]), "B1 A1 A2 B2");

        mover.activate(1);
        // A2 is pressed and the creep ends over A1, so a wrong pick would show as A1.
        slowDrag(nearTopOfRow(*source, 1), creep, belowRows(*targets[1]));
        QCOMPARE(namesOf(*targets[1]), "A2");
    }
};

DESK_TEST_MAIN(ListMoverDeskTest)
#include "list_mover_desk_test.moc"

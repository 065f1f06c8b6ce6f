/*
 * Builds a table view whose rows are selected whole and whose check cells toggle on a click. The
 * click handler reads the state from the model and writes the opposite back through setData().
 */
#include "winners/tick_list.h"

#include <QHeaderView>
#include <QTableView>

namespace winners {

QTableView* makeTickList(QWidget* parent, const QString& name, QAbstractItemModel* model)
{
    auto* view = new QTableView(parent);
    view->setObjectName(name);
    view->setModel(model);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->verticalHeader()->hide();
    view->setWordWrap(false);
    QObject::connect(view, &QAbstractItemView::clicked, view, [view](const QModelIndex& index) {
        const QVariant state = index.data(Qt::CheckStateRole);
        // Columns without a check state answer with an invalid variant and stay untouched.
        if (state.isValid())
            view->model()->setData(index, state.toInt() == Qt::Checked ? Qt::Unchecked : Qt::Checked,
                                   Qt::CheckStateRole);
    });
    return view;
}

} // namespace winners

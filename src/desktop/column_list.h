#pragma once

#include <QTreeView>

namespace desktop {

/// A list box whose entries are rows of texts: a name, which takes the room that is left, and after
/// it narrow columns for sizes and marks. A row's texts beyond its columns are not shown; the last of
/// them, when it is not empty, is a note that the entry is not what it seems, shown by a warning
/// sign before the name and as the row's tooltip.
class ColumnList : public QTreeView {
    Q_OBJECT

public:
    using Rows = QList<QStringList>;

    /// `narrowColumns` gives the width of each column after the name, in digits.
    ColumnList(QWidget* parent, const QString& name, const QList<int>& narrowColumns);

    const Rows& rows() const;
    /// The selection stays when the number of rows does.
    void setRows(const Rows& rows);

    /// In ascending order.
    QList<int> selectedRows() const;

private:
    class Model;
    Model* m_model;
};

} // namespace desktop

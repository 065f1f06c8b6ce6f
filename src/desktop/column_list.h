#pragma once

#include <QTreeView>

namespace desktop {

/// A list box whose entries are rows of texts: a name, which takes the room that is left, and after
/// it narrow columns for sizes and marks. A row's texts beyond its columns are not shown; the last of
/// them, when not empty, is a note: the entry stands for something that is not there just now, and
/// is shown slanted in red, dark on a light ground and light on a dark one, with the note as its
/// tooltip. The note travels with the row.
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

#pragma once

#include <QTreeView>

namespace desktop {

/// A list box whose entries are rows of texts: a name, which takes the room that is left, and after
/// it narrow columns for sizes and marks.
class ColumnList : public QTreeView {
    Q_OBJECT

public:
    using Rows = QList<QStringList>;

    /// `narrowColumns` gives the width of each column after the name, in digits.
    ColumnList(QWidget* parent, const QString& name, const QList<int>& narrowColumns);

    const Rows& rows() const;
    /// The selection stays when the number of rows does.
    void setRows(const Rows& rows);
    /// Shows these rows slanted and in dark red, with the note as their tooltip: they stand for
    /// something that is not there just now.
    void setFlagged(const QList<int>& rows, const QString& note);

    /// In ascending order.
    QList<int> selectedRows() const;

private:
    class Model;
    Model* m_model;
};

} // namespace desktop

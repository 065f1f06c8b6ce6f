#include "desktop/column_list.h"

#include <QFont>
#include <QHeaderView>

namespace desktop {
namespace {

/// Readable on the light grounds of the lists.
constexpr QColor flaggedInk(160, 0, 0);

} // namespace

class ColumnList::Model : public QAbstractTableModel {
public:
    Model(QObject* parent, int columns) : QAbstractTableModel(parent), m_columns(columns) {}

    const Rows& rows() const { return m_rows; }

    void setRows(const Rows& rows)
    {
        if (rows.size() != m_rows.size()) {
            beginResetModel();
            m_rows = rows;
            endResetModel();
        } else if (rows != m_rows) {
            m_rows = rows;
            emit dataChanged(index(0, 0), index(int(rows.size()) - 1, m_columns - 1));
        }
    }

    void setFlagged(const QList<int>& rows, const QString& note)
    {
        if (rows == m_flagged && note == m_note)
            return;
        m_flagged = rows;
        m_note = note;
        if (!m_rows.isEmpty())
            emit dataChanged(index(0, 0), index(int(m_rows.size()) - 1, m_columns - 1));
    }

    int rowCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : int(m_rows.size());
    }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : m_columns; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::DisplayRole)
            return m_rows[index.row()].value(index.column()).trimmed();
        if (role == Qt::TextAlignmentRole && index.column() > 0)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        if (!m_flagged.contains(index.row()))
            return {};
        if (role == Qt::ForegroundRole)
            return flaggedInk;
        if (role == Qt::FontRole) {
            QFont slanted;
            slanted.setItalic(true);
            return slanted;
        }
        if (role == Qt::ToolTipRole)
            return m_note;
        return {};
    }

private:
    int m_columns;
    Rows m_rows;
    QList<int> m_flagged;
    QString m_note;
};

ColumnList::ColumnList(QWidget* parent, const QString& name, const QList<int>& narrowColumns)
    : QTreeView(parent),
      m_model(new Model(this, 1 + int(narrowColumns.size())))
{
    setObjectName(name);
    setModel(m_model);
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    constexpr int cellMargins = 7;
    header()->setMinimumSectionSize(1);
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int i = 0; i < narrowColumns.size(); ++i)
        setColumnWidth(i + 1, narrowColumns[i] * fontMetrics().horizontalAdvance('0') + cellMargins);
}

const ColumnList::Rows& ColumnList::rows() const
{
    return m_model->rows();
}

void ColumnList::setRows(const Rows& rows)
{
    m_model->setRows(rows);
}

void ColumnList::setFlagged(const QList<int>& rows, const QString& note)
{
    m_model->setFlagged(rows, note);
}

QList<int> ColumnList::selectedRows() const
{
    QList<int> selected;
    for (const QModelIndex& index : selectionModel()->selectedRows())
        selected << index.row();
    std::ranges::sort(selected);
    return selected;
}

} // namespace desktop

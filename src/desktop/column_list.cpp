/*
 * Shows rows of texts in a flat, headerless tree view backed by a small table model. The view
 * hands new rows to the model, which decides between a reset and a plain data change, and the
 * model's data() derives alignment, ink, font and tooltip from the row itself. The column count is
 * fixed at construction, and a text beyond it serves as the row's note.
 */
#include "desktop/column_list.h"

#include <QFont>
#include <QHeaderView>

namespace desktop {
namespace {

// A flagged entry's ink, readable on the white ground of a list and on the dark one that a dark
// desktop theme gives it.
constexpr QColor flaggedInkOnLight(160, 0, 0);
constexpr QColor flaggedInkOnDark(255, 150, 150);

// White has lightness 1.0 and gets the dark red; a ground below 0.5 gets the light one.
QColor flaggedInk(QColor ground)
{
    return ground.lightnessF() < 0.5 ? flaggedInkOnDark : flaggedInkOnLight;
}

} // namespace

class ColumnList::Model : public QAbstractTableModel {
public:
    /// `view` shows the rows; its ground decides the ink of a flagged entry.
    Model(QWidget* view, int columns) : QAbstractTableModel(view), m_view(view), m_columns(columns) {}

    const Rows& rows() const { return m_rows; }

    void setRows(const Rows& rows)
    {
        // A reset drops the selection, so it is kept for a changed row count. With an equal count
        // the view is only told to repaint, and the selection stays on the same row numbers,
        // whatever rows now stand there.
        if (rows.size() != m_rows.size()) {
            beginResetModel();
            m_rows = rows;
            endResetModel();
        } else if (rows != m_rows) {
            m_rows = rows;
            emit dataChanged(index(0, 0), index(int(rows.size()) - 1, m_columns - 1));
        }
    }

    int rowCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : int(m_rows.size());
    }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : m_columns; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const QStringList& row = m_rows[index.row()];
        // Trimmed for display only; rows() still returns the texts with their padding.
        if (role == Qt::DisplayRole)
            return row.value(index.column()).trimmed();
        if (role == Qt::TextAlignmentRole && index.column() > 0)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        // With two narrow columns m_columns is 3, so a row of four texts has its fourth as the
        // note, while a row of three has none.
        const QString note = row.size() > m_columns ? row.last() : QString();
        if (note.isEmpty())
            return {};
        // The palette is asked each time, so the ink follows a change of theme.
        if (role == Qt::ForegroundRole)
            return flaggedInk(m_view->palette().color(QPalette::Base));
        if (role == Qt::FontRole) {
            QFont slanted;
            slanted.setItalic(true);
            return slanted;
        }
        if (role == Qt::ToolTipRole)
            return note;
        return {};
    }

private:
    const QWidget* m_view;
    int m_columns;
    Rows m_rows;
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
    // Qt's default minimum could be wider than a column of one or two digits.
    header()->setMinimumSectionSize(1);
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(0, QHeaderView::Stretch);
    // If a zero is 8 pixels wide, a column of 2 digits gets 2 * 8 + 7 = 23 pixels.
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

QList<int> ColumnList::selectedRows() const
{
    QList<int> selected;
    for (const QModelIndex& index : selectionModel()->selectedRows())
        selected << index.row();
    // The selection model reports rows in no dependable order.
    std::ranges::sort(selected);
    return selected;
}

} // namespace desktop

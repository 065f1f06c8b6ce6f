/*
 * Shows a place list as a table with a tick box, place, name and club, optionally filtered. The
 * model keeps the full list and, beside it, the indices of the rows that pass the filter; the
 * view's row numbers lead through these indices to the list. Whatever changes the list, the filter
 * or a tick must therefore run select() again, inside a model reset.
 */
#include "winners/place_list_model.h"

namespace winners {

void PlaceListModel::setList(PlaceList list)
{
    beginResetModel();
    m_list = std::move(list);
    select();
    endResetModel();
}

void PlaceListModel::setFilter(std::optional<PlaceFilter> filter)
{
    beginResetModel();
    m_filter = filter;
    select();
    endResetModel();
}

// Without a filter nameless places are shown too. If place 1 is named and ticked, 2 named and open
// and 3 blank, no filter shows all three, Named shows 1 and 2, and the other filter 2 alone.
void PlaceListModel::select()
{
    m_shown.clear();
    for (int index = 0; index < int(m_list.rows.size()); ++index) {
        const PlaceRow& row = m_list.rows[index];
        if (!m_filter || (row.hasName() && (*m_filter == PlaceFilter::Named || !row.done)))
            m_shown << index;
    }
}

int PlaceListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_shown.size());
}

int PlaceListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 4;
}

QVariant PlaceListModel::data(const QModelIndex& index, int role) const
{
    if (index.row() >= m_shown.size())
        return {};
    const PlaceRow& row = m_list.rows[m_shown[index.row()]];
    if (index.column() == 0)
        return role == Qt::CheckStateRole ? (row.done ? Qt::Checked : Qt::Unchecked) : QVariant();
    if (role == Qt::TextAlignmentRole && index.column() == 1)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case 1:
        return row.placeText();
    case 2:
        return row.name.trimmed();
    default:
        return row.club.trimmed();
    }
}

bool PlaceListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (index.column() != 0 || role != Qt::CheckStateRole || index.row() >= m_shown.size())
        return false;
    // The view's row must go through m_shown: under a filter it differs from the index in the
    // list.
    m_list.rows[m_shown[index.row()]].done = value.toInt() == Qt::Checked;
    // A ticked place leaves a list that shows only the open ones.
    beginResetModel();
    select();
    endResetModel();
    // Sent after the reset, so a receiver that asks the model finds the new tick and rows.
    emit ticked();
    return true;
}

QVariant PlaceListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    static const QStringList heads{"", "Platz", "  Name", "  Verein"};
    return heads.value(section);
}

} // namespace winners

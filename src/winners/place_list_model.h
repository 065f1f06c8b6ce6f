#pragma once

#include "winners/place_list.h"

#include <QAbstractTableModel>

namespace winners {

/// What the place lists show while the filter is on.
enum class PlaceFilter {
    Named,    ///< places with a name
    NamedOpen ///< of those, the ones whose certificates are not done
};

/// One final round's list for the men or the women: tick, place, name, club. Only the tick can be
/// changed.
class PlaceListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit PlaceListModel(QObject* parent) : QAbstractTableModel(parent) {}

    const PlaceList& list() const { return m_list; }
    void setList(PlaceList list);
    void setFilter(std::optional<PlaceFilter> filter);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

signals:
    void ticked();

private:
    void select();

    PlaceList m_list;
    std::optional<PlaceFilter> m_filter;
    QList<int> m_shown;
};

} // namespace winners

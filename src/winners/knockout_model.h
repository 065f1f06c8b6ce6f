#pragma once

#include "winners/knockout_places.h"

#include <QAbstractTableModel>

namespace winners {

/// Which disciplines the knockout list shows while its filter is on.
enum class ListFilter {
    WithPlaces,    ///< those in which someone has a place
    WithOpenPlaces ///< of those, the ones whose certificates are not all done
};

bool passes(const DisciplinePlaces& discipline, std::optional<ListFilter> filter);
/// The disciplines that pass, in order.
WinnersList filtered(const WinnersList& list, std::optional<ListFilter> filter);

/// The knockout list: four rows per discipline, one per place, under the discipline's caption. Only
/// the ticks can be changed.
class KnockoutModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Disziplin, Erledigt, Spieler, Partner };

    explicit KnockoutModel(QObject* parent) : QAbstractTableModel(parent) {}

    const WinnersList& list() const { return m_list; }
    void setList(WinnersList list);
    void setFilter(std::optional<ListFilter> filter);
    /// The shown discipline of a row.
    int disciplineAt(int row) const { return m_shown.value(row / placesShown, -1); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

signals:
    /// After the operator changed a tick.
    void ticked();

private:
    void select();

    WinnersList m_list;
    std::optional<ListFilter> m_filter;
    QList<int> m_shown;
};

} // namespace winners

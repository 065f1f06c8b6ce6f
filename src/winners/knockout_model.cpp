/*
 * Presents the winners list as a table of four rows per discipline, reduced by an optional filter.
 * m_list keeps every discipline, and m_shown holds the indexes of those that pass. select rebuilds
 * m_shown and must run after each change of the list or the filter, inside a model reset, because
 * the row numbers shift. Reading and ticking both go from the row through m_shown to m_list, so a
 * tick lands in the full list, also while a filter is on.
 */
#include "winners/knockout_model.h"

namespace winners {
namespace {

const QString tickHint = "zur Kennzeichnung:  Diese Urkunde habe ich schon gedruckt !";

// Somebody with neither name nor club gives an empty text, so that an empty place shows no lone
// brackets.
QString personText(const Person& person)
{
    if (person.shownName.isEmpty() && person.club.isEmpty())
        return {};
    return person.club.isEmpty() ? person.shownName : person.shownName + "   (" + person.club + ")";
}

} // namespace

// Without a filter, disciplines that have no places are shown too. allDone asks for all four
// ticks, so a discipline with three ticked and one open still passes WithOpenPlaces.
bool passes(const DisciplinePlaces& discipline, std::optional<ListFilter> filter)
{
    if (!filter)
        return true;
    return discipline.hasPlaces() && (*filter == ListFilter::WithPlaces || !discipline.allDone());
}

WinnersList filtered(const WinnersList& list, std::optional<ListFilter> filter)
{
    WinnersList shown;
    std::ranges::copy_if(list, std::back_inserter(shown),
                         [filter](const DisciplinePlaces& discipline) { return passes(discipline, filter); });
    return shown;
}

void KnockoutModel::setList(WinnersList list)
{
    beginResetModel();
    m_list = std::move(list);
    select();
    endResetModel();
}

void KnockoutModel::setFilter(std::optional<ListFilter> filter)
{
    beginResetModel();
    m_filter = filter;
    select();
    endResetModel();
}

void KnockoutModel::select()
{
    m_shown.clear();
    for (int index = 0; index < int(m_list.size()); ++index) {
        if (passes(m_list[index], m_filter))
            m_shown << index;
    }
}

int KnockoutModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_shown.size()) * placesShown;
}

int KnockoutModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 4;
}

QVariant KnockoutModel::data(const QModelIndex& index, int role) const
{
    const int discipline = disciplineAt(index.row());
    if (discipline < 0)
        return {};
    const DisciplinePlaces& places = m_list[discipline];
    // Without a filter, row 6 belongs to discipline 6 / 4 = 1 and place 6 % 4 = 2, the third of
    // its four rows.
    const int place = index.row() % placesShown;
    const Place& holder = places.places[place];
    switch (index.column()) {
    case Disziplin:
        return role == Qt::DisplayRole && place == 0 ? places.title.trimmed() : QVariant();
    case Erledigt:
        if (role == Qt::CheckStateRole)
            return holder.done ? Qt::Checked : Qt::Unchecked;
        return role == Qt::ToolTipRole ? tickHint : QVariant();
    case Spieler:
        if (role == Qt::ToolTipRole)
            return personText(holder.player);
        return role == Qt::DisplayRole ? placeText(place) + "  " + personText(holder.player) : QVariant();
    case Partner:
        return role == Qt::DisplayRole || role == Qt::ToolTipRole ? personText(holder.partner) : QVariant();
    default:
        return {};
    }
}

bool KnockoutModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const int discipline = disciplineAt(index.row());
    if (discipline < 0 || index.column() != Erledigt || role != Qt::CheckStateRole)
        return false;
    DisciplinePlaces& places = m_list[discipline];
    places.places[index.row() % placesShown].done = value.toInt() == Qt::Checked;
    if (m_filter == ListFilter::WithOpenPlaces && places.allDone()) {
        // The completed discipline leaves the list.
        beginResetModel();
        select();
        endResetModel();
    } else {
        emit dataChanged(index, index, {Qt::CheckStateRole});
    }
    // Sent only when m_list and m_shown agree again, since KnockoutMode::saveTicks reads the list
    // straight away.
    emit ticked();
    return true;
}

QVariant KnockoutModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::ToolTipRole && section == Erledigt)
        return tickHint;
    if (role != Qt::DisplayRole)
        return {};
    static const QStringList heads{"Disziplin", "erl.", "Spieler", "Partner"};
    // value() gives an empty string for a section outside the four heads.
    return heads.value(section);
}

} // namespace winners

/*
 * Opens a tool window that lists group matches in a table, with a line of text below it. The
 * constructor does all the work in one pass: it reads and parses the match table, drops the locked
 * matches, hands the rest to a model and lays out the widgets. The model then answers the view
 * from its own list. A failed read still opens the window, and the text line then carries the
 * failure's message instead of the group.
 */
#include "brackets/next_spiele.h"

#include "exchange/files.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>

namespace brackets {
namespace {

inline const QString matchFile = "01.dbf";

// Owns its matches and never changes them after construction, so it needs no reset or change
// signals. The column numbers in data() and the order of the headings must stay in step.
class MatchListModel : public QAbstractTableModel {
public:
    MatchListModel(QObject* parent, std::vector<exchange::GroupMatch> matches)
        : QAbstractTableModel(parent),
          m_matches(std::move(matches))
    {
    }

    int rowCount(const QModelIndex& parent) const override
    {
        // A valid parent is a cell, and cells have no children in a flat table.
        return parent.isValid() ? 0 : int(m_matches.size());
    }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : columns; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::TextAlignmentRole) {
            // The round and the two player numbers are figures, so they stand flush right.
            const bool figure = index.column() == 0 || index.column() == 1 || index.column() == 5;
            return int((figure                ? Qt::AlignRight
                        : index.column() == 8 ? Qt::AlignHCenter
                                              : Qt::AlignLeft)
                       | Qt::AlignVCenter);
        }
        if (role != Qt::DisplayRole)
            return {};
        const exchange::GroupMatch& match = m_matches[index.row()];
        switch (index.column()) {
        case 0:
            return match.round;
        case 1:
            return match.a.player.number;
        case 2:
            return match.a.player.name.trimmed();
        case 3:
            return match.a.player.club.trimmed();
        case 4:
            return " -";
        case 5:
            return match.b.player.number;
        case 6:
            return match.b.player.name.trimmed();
        case 7:
            return match.b.player.club.trimmed();
        // With nine columns only column 8 gets here.
        default:
            return setScore(match.result);
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        // Built at the first call and then kept. The empty headings stand above the player numbers
        // and the dash.
        static const std::array<QString, columns> headers = {"Runde", "",       "  Name",   "  Verein", "",
                                                             "",      "  Name", "  Verein", "Sätze"};
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return QAbstractTableModel::headerData(section, orientation, role);
        return headers[section];
    }

private:
    static constexpr int columns = 9;
    std::vector<exchange::GroupMatch> m_matches;
};

} // namespace

// The tens digit is the first side's sets and the units digit the second's: 13 gives "1:3", and 3
// gives "0:3".
QString setScore(int result)
{
    constexpr int ten = 10;
    return result == 0 ? QString() : QString("%1:%2").arg(result / ten).arg(result % ten);
}

Form_Spiele::Form_Spiele(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint),
      m_group(new QLineEdit)
{
    setObjectName("FORM_Spiele");
    setWindowTitle("Spiele");
    setAttribute(Qt::WA_AlwaysShowToolTips);

    auto* container = new QWidget(this);
    container->setObjectName("Cont");
    auto* grid = new QTableView(container);
    grid->setObjectName("Grid1");
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_group->setObjectName("Text1");
    m_group->setReadOnly(true);
    m_group->setParent(container);

    std::vector<exchange::GroupMatch> listed;
    // The parser runs only if the read succeeded, so either step's failure ends up in the else
    // branch below.
    const Result<std::vector<exchange::GroupMatch>> matches =
        exchange::readTable(matchFile).then(exchange::parseGroupMatches);
    if (matches) {
        std::ranges::copy_if(*matches, std::back_inserter(listed),
                             [](const auto& match) { return !match.locked; });
        // Must come before the list is moved into the model. front() needs at least one match,
        // hence the test for an empty list.
        m_group->setText(listed.empty() ? QString() : listed.front().group.trimmed());
    } else {
        m_group->setText(matches.failure().message());
    }
    grid->setModel(new MatchListModel(grid, std::move(listed)));
    // Column widths come from the contents, so the model has to be set first.
    grid->resizeColumnsToContents();

    auto* inside = new QVBoxLayout(container);
    inside->addWidget(grid, 1);
    inside->addWidget(m_group);
    auto* outside = new QVBoxLayout(this);
    outside->setContentsMargins(0, 0, 0, 0);
    outside->addWidget(container);
    constexpr QSize openingSize(620, 360);
    resize(openingSize);
}

} // namespace brackets

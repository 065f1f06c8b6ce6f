/*
 * Runs the tick list of the knockout window: refresh takes in changed tables, has the list rebuilt
 * from them with the ticks in memory, and saves the result. The model holds the one list that is
 * both shown and saved, while m_data holds the copied tables and the ticks that wait for their
 * discipline. A tick by the operator is saved at once through the model's ticked signal.
 * showLastRun has to come before the first refresh, because a rebuild takes its ticks from the
 * list in memory.
 */
#include "winners/knockout_mode.h"

#include "desktop/message_box.h"
#include "winners/tick_list.h"
#include "winners/winners_tables.h"

#include <QHeaderView>
#include <QTableView>

namespace winners {
namespace {

// Compares only code, title and the four ticks, in list order; a changed name alone causes no
// write.
bool sameTicks(const WinnersList& one, const WinnersList& other)
{
    return std::ranges::equal(one, other, [](const DisciplinePlaces& a, const DisciplinePlaces& b) {
        return a.code == b.code && a.title == b.title
               && std::ranges::equal(a.places, b.places, {}, &Place::done, &Place::done);
    });
}

} // namespace

KnockoutMode::KnockoutMode(QWidget* window)
    : QObject(window),
      m_model(new KnockoutModel(this)),
      m_view(makeTickList(window, "Grid1", m_model))
{
    m_view->setSelectionMode(QAbstractItemView::NoSelection);
    QHeaderView* header = m_view->horizontalHeader();
    header->setSectionResizeMode(KnockoutModel::Disziplin, QHeaderView::Interactive);
    header->resizeSection(KnockoutModel::Disziplin, 140);
    header->resizeSection(KnockoutModel::Erledigt, 40);
    // Most disciplines are singles: the players get the room, the partners what a pair needs.
    header->setSectionResizeMode(KnockoutModel::Spieler, QHeaderView::Stretch);
    header->setSectionResizeMode(KnockoutModel::Partner, QHeaderView::Interactive);
    header->resizeSection(KnockoutModel::Partner, 250);
    m_view->verticalHeader()->setDefaultSectionSize(20);
    // A reset, also one from a filter change, can alter the rows, so the spans are laid anew: rows
    // 0, 4 and 8 each start a caption cell four rows high.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        m_view->clearSpans();
        for (int row = 0; row < m_model->rowCount(); row += placesShown)
            m_view->setSpan(row, KnockoutModel::Disziplin, placesShown, 1);
    });
    connect(m_model, &KnockoutModel::ticked, this, &KnockoutMode::saveTicks);
}

void KnockoutMode::showLastRun()
{
    m_model->setList(loadWinners());
    m_savedWaiting = loadWaitingTicks();
    m_data.restoreWaitingTicks(m_savedWaiting);
}

Findings KnockoutMode::refresh(const QString& folder, RunNotes& notes)
{
    Findings found;
    // load stands left of the || so that it runs even when a rebuild is already due. m_changed
    // stays set while answers are pending.
    m_changed = m_data.load(folder, notes, found) || m_changed;
    if (m_changed && !found.waits()) {
        // The ticks are carried from the list in memory; the store only mirrors them.
        static_cast<void>(saveTickStore(m_model->list()));
        if (std::optional<WinnersList> rebuilt = m_data.rebuild(folder, m_model->list(), notes, found)) {
            m_model->setList(std::move(*rebuilt));
            m_unsaved = !saveAll();
        }
        m_changed = false;
        m_view->scrollToTop();
    }
    // A save that failed is tried again on every refresh until it succeeds.
    if (m_unsaved)
        m_unsaved = !saveAll();
    return found;
}

void KnockoutMode::rebuildAfterFinalRound()
{
    m_data.forgetDraw();
    m_changed = true;
}

void KnockoutMode::emptied()
{
    m_model->setList({});
    m_data.forgetTicks();
    m_savedWaiting.clear();
}

void KnockoutMode::setFilter(std::optional<ListFilter> filter)
{
    m_model->setFilter(filter);
}

Status KnockoutMode::saveAll()
{
    if (!sameTicks(m_data.waitingTicks(), m_savedWaiting)) {
        // A failure ends the save with m_savedWaiting unchanged, so the next attempt writes the
        // waiting ticks again before the list.
        if (const Status saved = saveWaitingTicks(m_data.waitingTicks()); !saved)
            return saved;
        m_savedWaiting = m_data.waitingTicks();
    }
    return saveWinners(m_model->list());
}

void KnockoutMode::saveTicks()
{
    if (const Status saved = saveWinners(m_model->list()); !saved)
        desktop::showFailure(saved.failure());
}

} // namespace winners

#pragma once

// The winners window in knockout mode: the list of places 1 to 4 of every discipline, rebuilt when
// the KO program's tables change, in which the operator ticks the certificates that are printed.

#include "winners/knockout_model.h"
#include "winners/loads.h"

#include <QObject>

class QTableView;
class QWidget;

namespace winners {

class KnockoutMode : public QObject {
public:
    /// The list stands on `window`, empty.
    explicit KnockoutMode(QWidget* window);

    QTableView* view() const { return m_view; }
    const WinnersList& winners() const { return m_model->list(); }
    bool hasLongNames() const { return m_data.hasLongNames(); }

    /// Shows the winners table as the last run left it.
    void showLastRun();
    /// Copies what the office changed and rebuilds the list when there is anything new, or when a
    /// rebuild was asked for. Answers what the operator must be told, and what the share has not
    /// answered yet: then the list stays as it is and waits for a refresh that finds it all.
    Findings refresh(const QString& folder, RunNotes& notes);
    /// The next refresh rebuilds from the last copies.
    void rebuildNext() { m_changed = true; }
    /// After a final round: the draw table is copied again and the list rebuilt.
    void rebuildAfterFinalRound();
    /// The winners table of an earlier day was emptied.
    void emptied();
    void setFilter(std::optional<ListFilter> filter);

private:
    void saveTicks();
    /// The ticks that wait for their discipline first, then the list: a process that ends between
    /// the two finds them in both, never in neither.
    Status saveAll();

    KnockoutModel* m_model;
    QTableView* m_view;
    KnockoutData m_data;
    bool m_changed = true; ///< the list waits to be rebuilt
    /// The list in memory is newer than its table: the last save failed.
    bool m_unsaved = false;
    /// The waiting ticks as their table holds them.
    WinnersList m_savedWaiting;
};

} // namespace winners

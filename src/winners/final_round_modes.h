#pragma once

// The winners window in one of its final-round modes: the men's and the women's place list side by
// side, filled from the RLT program's final-round tables, with the operator's ticks.

#include "desktop/controls.h"
#include "winners/loads.h"
#include "winners/place_list_model.h"

#include <QWidget>

class QLabel;
class QTableView;

namespace winners {

struct FinalRoundMode {
    FinalRound round;
    desktop::Control box;
    QString note; ///< above the lists; empty: hidden
};

/// Top 48, Top 24 B, Top 24 A and Top 16, in the order of their boxes.
const std::vector<FinalRoundMode>& finalRoundModes();

/// Whether the exchange folder holds the tables that the mode needs; nothing while its share has
/// not said so yet, and then `pending` gets the files to wait for.
std::optional<bool> modeTablesExist(FinalRound round, const QString& folder, QStringList& pending);

/// A bracket table left from before yesterday is named in a box that closes itself. The Top 16 has
/// no such warning. Answers the table while its share has not said how old it is.
QStringList warnOfOldBracket(FinalRound round, const QString& folder);

/// The two place lists of the active mode.
class FinalRoundLists : public QWidget {
public:
    explicit FinalRoundLists(QWidget* parent);

    PlaceLists lists() const { return {m_men->list(), m_women->list()}; }
    QTableView* menView() const { return m_menView; }
    bool top48LongNames() const { return m_data.top48LongNames(); }
    bool top24LongNames() const { return m_data.top24LongNames(); }

    /// The note and the titles of the mode.
    void showTitles(FinalRound round);
    /// Switching into the mode: new, empty lists without ticks, and every table read again.
    void startAfresh(FinalRound round);
    /// Reads what changed; answers what the operator must be told and what is not yet known.
    Findings refresh(FinalRound round, const QString& folder, RunNotes& notes);
    void setFilter(std::optional<PlaceFilter> filter);

private:
    /// Tells the operator when the lists cannot be saved.
    void save();

    PlaceListModel* m_men;
    PlaceListModel* m_women;
    QTableView* m_menView = nullptr;
    QLabel* m_note = nullptr;
    QLabel* m_menTitle = nullptr;
    QLabel* m_womenTitle = nullptr;
    FinalRoundData m_data;
    /// The lists in memory are newer than their tables: the last save failed.
    bool m_unsaved = false;
};

} // namespace winners

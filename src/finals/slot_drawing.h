#pragma once

// What the labels of a final-round window show: each record of the view writes its player into the
// entry slot and its winner into the winner slot that it names. Names stay until a record writes
// over them; results are blanked at every draw, so that a withdrawn result goes.

#include "exchange/slot_table.h"
#include "finals/final_rounds.h"

#include <QColor>

#include <map>
#include <set>
#include <span>

namespace finals {

struct ShownName {
    QString text;
    QColor colour;

    bool operator==(const ShownName&) const = default;
};

struct FinalPicture {
    std::map<QString, ShownName> names;  ///< by qualified slot label
    std::map<QString, QString> results;  ///< by qualified result label
    std::map<QString, QString> toolTips; ///< of the starting places, by caption name
    std::optional<QString> heading;      ///< none: the window's own text stands
};

/// The labels that a window has; a record that names any other is not drawn.
struct FinalLabels {
    std::set<QString> names;
    std::set<QString> results;
};

const FinalLabels& labelsOf(FinalKind kind);

/// The records that one view of the window draws, in table order.
std::vector<exchange::SlotRecord> sectionOf(FinalKind kind, std::span<const exchange::SlotRecord> records,
                                            const View& view, int discipline);

/// Draws the records of a view over what the labels show.
void drawSection(FinalKind kind, std::span<const exchange::SlotRecord> section, FinalPicture& picture);

QColor entryColour(exchange::SlotColour code);
QColor winnerColour(const exchange::Slot& winner);

/// "Meier Hans ,TTC Au  (Süd) - ( 7)": who stands on a starting place, for its tooltip.
QString startingPlaceToolTip(const exchange::SlotRecord& record);

} // namespace finals

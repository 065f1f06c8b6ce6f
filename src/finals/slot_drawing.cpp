/*
 * Turns the slot records of a final round into the names, colours, results and tooltips that a
 * window shows. sectionOf picks the records of one view and drawSection runs them in table order
 * through a SectionDrawer, which writes into the caller's picture. The drawer accepts just the
 * labels that labelsOf has derived from the round's blocks. Order matters, because a later record
 * writes over an earlier one that names the same label.
 */
#include "finals/slot_drawing.h"

#include "desktop/theme.h"
#include "finals/bracket_geometry.h"

#include <algorithm>

namespace finals {
namespace {

namespace theme = desktop::theme;
using exchange::SlotColour;
using exchange::SlotRecord;

constexpr QColor tableCall = theme::text;

// Walks the blocks of a round and gathers what its shapes offer: the label of each slot cell, and
// one result label per match. A result is named after the block's part letter and the winner's
// slot number, so part "N" with winner 9 passes "N9" to resultLabel.
FinalLabels collectLabels(FinalKind kind)
{
    const FinalRound& round = finalRound(kind);
    FinalLabels labels;
    for (const Block& block : round.blocks) {
        const BlockShape shape = shapeOf(block, round.geometry);
        for (const SlotPlace& slot : shape.cells)
            labels.names.insert(slot.label);
        const QChar part(char(block.part));
        for (const SlotMatch& match : shape.matches)
            labels.results.insert(resultLabel(round, block.container, part + QString::number(match.winner)));
    }
    return labels;
}

// Holds references only, so the picture must outlive the drawer. The round and the label set come
// from lookups by kind.
class SectionDrawer {
public:
    SectionDrawer(FinalKind kind, FinalPicture& picture)
        : m_round(finalRound(kind)),
          m_labels(labelsOf(kind)),
          m_picture(picture)
    {
    }

    void drawEntry(const QString& container, const SlotRecord& record)
    {
        // Emptiness is tested on the bare label, since the container is an input of the qualified
        // one. A label outside the set is dropped without a trace in the picture.
        const QString label = qualified(container, record.entry.label);
        if (!record.entry.label.isEmpty() && m_labels.names.contains(label))
            m_picture.names[label] = {record.entry.name, entryColour(record.entry.colour)};
    }

    void drawWinner(const QString& container, const SlotRecord& record)
    {
        const QString label = qualified(container, record.winner.label);
        if (record.winner.label.isEmpty() || !m_labels.names.contains(label))
            return;
        // The name is written even when the match has no result yet. The result goes in only if it
        // has text, so a blank one does not wipe what an earlier record of the same draw wrote.
        m_picture.names[label] = {record.winner.name, winnerColour(record.winner)};
        const QString result = resultLabel(m_round, container, record.winner.label);
        if (!record.result.isEmpty() && m_labels.results.contains(result))
            m_picture.results[result] = record.result;
    }

private:
    const FinalRound& m_round;
    const FinalLabels& m_labels;
    FinalPicture& m_picture;
};

/// The main and consolation rounds of 8 and 8 stand in two containers, one after the other in the
/// table; they are told apart by where the consolation round begins.
void drawRoundsOf8(std::span<const SlotRecord> section, FinalPicture& picture)
{
    // Here the names are blanked as well, so an empty section leaves nothing but the heading for
    // an empty table.
    picture.names.clear();
    picture.results.clear();
    picture.heading = section.empty() ? "-- leer --" : section.front().title;
    SectionDrawer drawer(FinalKind::Rounds8, picture);
    QString container = "Cont_Haupt";
    for (size_t i = 0; i < section.size(); ++i) {
        const SlotRecord& record = section[i];
        // The switch goes one way: after the first "D" record behind the front one, all the rest
        // go to the second container. It must come before the drawing calls, which qualify their
        // labels with the container.
        if (i > 0 && record.side == "D")
            container = "Cont_Trost";
        drawer.drawEntry(container, record);
        // Only block 1, positions 1 to 8, holds starting places. Position 3 gets its tooltip under
        // "N13", qualified by the current container.
        const bool startingPlace = record.block == 1 && record.position >= 1 && record.position <= 8;
        if (!record.entry.label.isEmpty() && startingPlace)
            picture.toolTips[qualified(container, "N1" + QString::number(record.position))] =
                startingPlaceToolTip(record);
        drawer.drawWinner(container, record);
    }
}

/// Places 1 to 8 of both rounds of 16: the winners of the opening matches are its entries.
void drawCombined(std::span<const SlotRecord> section, FinalPicture& picture)
{
    // The names stay here; only the results start blank.
    picture.results.clear();
    SectionDrawer drawer(FinalKind::Combined8, picture);
    const auto inBlocks = [](const SlotRecord& record, std::initializer_list<int> blocks) {
        return std::ranges::find(blocks, record.block) != blocks.end();
    };
    for (const auto& [side, container] : {std::pair("H", ""), {"D", "Cont_Trost"}}) {
        // Entries and winners take separate passes, so that a winner stands over an entry of the
        // same label even when the entry's record comes later in the table.
        for (const SlotRecord& record : section) {
            if (record.side == side && inBlocks(record, {4, 7, 9}) && !record.entry.isLeftOut())
                drawer.drawEntry(container, record);
        }
        for (const SlotRecord& record : section) {
            // Block 1 takes part in this pass alone: its winners are drawn, its own entries are
            // not.
            if (record.side == side && inBlocks(record, {1, 4, 7, 9}) && !record.winner.isLeftOut())
                drawer.drawWinner(container, record);
        }
    }
}

QString headingOf16(std::span<const SlotRecord> section)
{
    // A title of 11 characters is padded to 14, while one of 12 stays as it is.
    constexpr qsizetype shortTitle = 12;
    if (section.empty())
        return "-- leer --     ";
    const QString& title = section.front().title;
    return title.size() < shortTitle ? title + "   " : title;
}

} // namespace

const FinalLabels& labelsOf(FinalKind kind)
{
    // Built once, at the first call, and kept until the program ends, so the references handed out
    // stay valid. A kind that is absent from the list below makes at() throw, so a new kind has to
    // be added there.
    static const std::map<FinalKind, FinalLabels> all = [] {
        std::map<FinalKind, FinalLabels> labels;
        for (FinalKind each : {FinalKind::Top48, FinalKind::Top24A, FinalKind::Top24B, FinalKind::Rounds16,
                               FinalKind::Rounds8, FinalKind::Combined8})
            labels[each] = collectLabels(each);
        return labels;
    }();
    return all.at(kind);
}

// Which fields count depends on the kind: the half only for the Top 48, the discipline only for
// the rounds of 16 and 8, and nothing at all for the combined window. The records are copied, so
// the result does not depend on the table staying alive.
std::vector<SlotRecord> sectionOf(FinalKind kind, std::span<const SlotRecord> records, const View& view,
                                  int discipline)
{
    const QString side = view.secondSide ? "D" : "H";
    const QString half = view.lowerHalf ? "un" : "ob";
    std::vector<SlotRecord> section;
    std::ranges::copy_if(records, std::back_inserter(section), [&](const SlotRecord& record) {
        switch (kind) {
        case FinalKind::Top48:
            return record.side == side && record.half == half;
        case FinalKind::Top24A:
        case FinalKind::Top24B:
            return record.side == side;
        case FinalKind::Rounds16:
            return record.discipline == discipline && record.side == side;
        case FinalKind::Rounds8:
            return record.discipline == discipline;
        case FinalKind::Combined8:
            return true;
        }
        return false;
    });
    return section;
}

void drawSection(FinalKind kind, std::span<const SlotRecord> section, FinalPicture& picture)
{
    if (kind == FinalKind::Rounds8)
        return drawRoundsOf8(section, picture);
    if (kind == FinalKind::Combined8)
        return drawCombined(section, picture);

    // From here on the heading is set for the rounds of 16 only; for the other kinds it stays as
    // the caller left it.
    picture.results.clear();
    if (kind == FinalKind::Rounds16)
        picture.heading = headingOf16(section);
    SectionDrawer drawer(kind, picture);
    for (const SlotRecord& record : section) {
        if (!record.entry.isLeftOut())
            drawer.drawEntry({}, record);
        if (!record.winner.isLeftOut())
            drawer.drawWinner({}, record);
    }
}

QColor entryColour(SlotColour code)
{
    switch (code) {
    case SlotColour::Green:
        return theme::greenName;
    case SlotColour::Red:
        return theme::redName;
    case SlotColour::Yellow: // only a winner is marked so
    case SlotColour::Plain:
        break;
    }
    return theme::softText;
}

QColor winnerColour(const exchange::Slot& winner)
{
    // A table call is tested first, so the colour code of such a slot has no say. Yellow must be
    // caught before entryColour, which would give it the plain colour.
    if (winner.isTableCall())
        return tableCall;
    return winner.colour == SlotColour::Yellow ? theme::winner : entryColour(winner.colour);
}

QString startingPlaceToolTip(const SlotRecord& record)
{
    // An empty text is a real answer: drawRoundsOf8 stores it and so wipes the tooltip of a place
    // that has lost its player.
    if (record.entry.number == 0)
        return {};
    QString text = record.entry.name + " ," + record.club;
    if (!record.district.isEmpty())
        text += "  (" + record.district + ")";
    // A number of three digits is shown whole.
    return text + " - (" + QString::number(record.entry.number).rightJustified(2, ' ') + ")";
}

} // namespace finals

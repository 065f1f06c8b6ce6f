#pragma once

// Where everything of a bracket stands, computed from the slot numbers. Label F`k` is the node at
// in-order position k of a complete binary tree, so its column is the number of trailing zero bits
// of k and its vertical middle lies k half rows down: a node stands midway between its two children.
// Names stand on slots, and the connectors run from the slots of two children to that of their
// winner; the result of a match stands below the winner's name.

#include "brackets/bracket_kinds.h"
#include "display/board.h"

namespace brackets {

/// Of one layout, in points and pixels.
struct Metrics {
    int namePoints;
    int resultPoints;
    int captionPoints;
    int titlePoints;
    int nameHeight;
    int pitch; ///< between the entries of the first column
    int resultHeight;
    int captionBand;
    int titleHeight;
    int seedWidth;
    int gap; ///< between two columns, where the connectors run
    int quarterFinalWidth;
};

const Metrics& metricsOf(BracketFont font);

/// The box for the match for third place; it keeps its size and text in both layouts.
struct ThirdPlaceGeometry {
    QRect box;
    QRect caption;
    QRect first;
    QRect second;
    QRect winner;
    QRect result;
    QPolygon divider;
};

class BracketGeometry {
public:
    BracketGeometry(const BracketKind& kind, BracketFont font);

    const BracketKind& kind() const { return m_kind; }
    const Metrics& metrics() const { return m_metrics; }
    QSize size() const { return m_size; }

    QRect nameBox(int k) const { return m_names.at(k); }
    QRect resultBox(int k) const { return m_results.at(k); }
    /// Beside the entry F(2j − 1).
    QRect seedBox(int j) const { return m_seeds.at(j); }
    /// Over a caption's column; the last two columns' move down to their names when the title
    /// stands above them.
    QRect captionBox(int index, bool titleAtTop) const;
    /// Over the last two columns, at the top edge or below their results; the 64 window's below the
    /// bracket.
    QRect titleBox(bool atTop) const;
    const ThirdPlaceGeometry& thirdPlace() const { return m_thirdPlace; }
    QRect lamp() const { return m_lamp; }
    /// The 64 window's button.
    QRect button() const { return m_button; }
    /// Where the results of a half stand; a right click there shows a note.
    QRect resultArea(int half) const { return m_resultAreas.at(half); }

    const std::vector<display::Line>& lines() const { return m_lines; }
    const std::vector<display::Panel>& panels() const { return m_panels; }

private:
    int halfOf(int k) const;
    int columnLeft(int half, int column) const;
    int columnRight(int half, int column) const;
    int middleOf(int k) const;
    int bracketBottom() const;
    int belowResults(int firstColumn) const;
    QRect boxOf(int k) const;

    void addNames();
    void addConnectors();
    void addPanels();
    void addThirdPlace();
    void addControls();

    const BracketKind& m_kind;
    const Metrics& m_metrics;
    QSize m_size;
    int m_halfWidth;
    int m_columnWidth;
    std::vector<QRect> m_names;
    std::vector<QRect> m_results;
    std::vector<QRect> m_seeds;
    std::vector<QRect> m_resultAreas;
    std::vector<display::Line> m_lines;
    std::vector<display::Panel> m_panels;
    ThirdPlaceGeometry m_thirdPlace;
    QRect m_lamp;
    QRect m_button;
};

} // namespace brackets

#pragma once

// How the picker and the display rows name a Swiss-system window: the age class in nine
// characters, a blank, and "Bilanz" for its standings or "Spiele" for its games, as in
// "Mäd. U18  Bilanz". The display rows store this text.

#include <QString>

#include <optional>

namespace swiss {

enum class SwissView { Standings, Games };

/// Stands between the standings and the games in the picker's list, and opens nothing.
inline const QString separatorLine = "----------------";

struct SwissEntry {
    QString ageClass; ///< trimmed
    SwissView view = SwissView::Standings;

    QString text() const;
    /// The kind that the display rows count with: 5 for standings, 4 for games.
    int kindCode() const { return view == SwissView::Standings ? 5 : 4; }

    /// Anything but "Bilanz" in characters 11 to 16 is a games list. Nothing for a text without an
    /// age class, such as the line between the two kinds in the picker.
    static std::optional<SwissEntry> parse(const QString& text);
};

} // namespace swiss

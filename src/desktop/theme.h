#pragma once

// The colours and the font of the hall's picture. Every text colour has a contrast of at least 7:1
// on `ground` and on `stripe`; `text`, `mutedText`, `heading` and `title` also on `band`.

#include <QColor>
#include <QFont>

namespace desktop::theme {

inline constexpr QColor ground{6, 8, 12};
/// Every other row, and the panel behind a pair of names.
inline constexpr QColor stripe{16, 22, 32};
/// The band behind headings and every other row of a list.
inline constexpr QColor band{20, 40, 74};
inline constexpr QColor grid{44, 54, 70};
/// Bracket lines and dividers, which must be seen from afar.
inline constexpr QColor connector{120, 142, 176};
/// A cell that can hold nothing.
inline constexpr QColor blank{84, 90, 100};
/// The face of a button or a list box on a display window.
inline constexpr QColor control{38, 66, 112};

inline constexpr QColor text{255, 255, 255};
inline constexpr QColor softText{245, 245, 245};
inline constexpr QColor mutedText{172, 184, 200};
inline constexpr QColor heading{196, 218, 250};
inline constexpr QColor title{255, 214, 80};
inline constexpr QColor winner{255, 255, 0};
/// A match that a player has won.
inline constexpr QColor won{120, 240, 140};

// The marks that the office sets on a name.
inline constexpr QColor greenName{0, 255, 0};
inline constexpr QColor redName{255, 128, 128};
inline constexpr QColor blueName{0, 170, 255};
/// A bracket names the table of a running match where its winner will stand.
inline constexpr QColor tableCall{255, 255, 100};

inline constexpr QColor lampOff{81, 81, 81};
inline constexpr QColor lampGreen{0, 255, 0};
inline constexpr QColor lampRedrawn{0, 255, 64};
inline constexpr QColor lampYellow{255, 220, 0};
inline constexpr QColor lampRed{255, 0, 0};

/// Arial at 96 dpi, whatever the screen claims, because the windows' sizes are fixed in pixels.
QFont font(int points, QFont::Weight weight = QFont::Normal);

} // namespace desktop::theme

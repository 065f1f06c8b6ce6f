#include "desktop/theme.h"

namespace desktop::theme {

QFont font(int points, QFont::Weight weight)
{
    QFont arial(QStringList{"Arial", "Liberation Sans"});
    arial.setPixelSize(qRound(points * 96.0 / 72));
    arial.setWeight(weight);
    // Coloured fringes blur the letters on a television.
    arial.setStyleStrategy(QFont::NoSubpixelAntialias);
    return arial;
}

} // namespace desktop::theme

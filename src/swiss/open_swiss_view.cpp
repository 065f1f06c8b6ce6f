/*
 * Turns one choice from the picker or a display row into an open window: the hall creates the
 * form, whose own open() fills it, and for standings that call's result decides between the window
 * and null.
 */
#include "swiss/open_swiss_view.h"

namespace swiss {

display::DisplayWindow* openSwissView(display::Hall& hall, const SwissOpening& opening)
{
    const QString& ageClass = opening.entry.ageClass;
    if (opening.entry.view == SwissView::Standings) {
        auto* standings = hall.displays.open<Form_Bilanz>(
            hall, ageClass, opening.oneColumn ? StandingsGrids::One : StandingsGrids::Two);
        return standings->open(opening.windowNumber) ? standings : nullptr;
    }
    auto* games = hall.displays.open<Form_Spiele>(
        hall, ageClass, opening.oneColumn ? GamesLayout::Stacked : GamesLayout::SideBySide,
        opening.gamesPeriod, opening.byes);
    games->open(opening.windowNumber);
    return games;
}

} // namespace swiss

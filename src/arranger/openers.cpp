/*
 * Opens the window that a row entry describes, reading the entry's code as a field size or kind
 * and its text as a title, a side or an age class. Brackets and final rounds are configured after
 * opening, while a Swiss window gets all its settings in the opening call. Final rounds and Swiss
 * windows take their period from the hall's shared state at the moment of opening.
 */
#include "arranger/openers.h"

#include "brackets/ko_feld.h"
#include "brackets/tisch_belegung.h"
#include "finals/ko_feld_spez.h"
#include "swiss/open_swiss_view.h"

namespace arranger {

display::DisplayWindow* openTableOccupation(display::Hall& hall, int columns)
{
    return hall.displays.open<brackets::TischBelegung>(hall, columns);
}

display::DisplayWindow* openBracket(display::Hall& hall, const Item& entry, bool smallFont)
{
    // The field size comes from the entry's code, the same number by which the prediction looks up
    // the bracket's size.
    const exchange::DisciplineEntry discipline{
        .code = entry.key, .title = entry.text, .fieldSize = entry.code, .active = true};
    brackets::KoFeld* window = brackets::KoFeld::open(
        hall, discipline, smallFont ? brackets::BracketFont::Small : brackets::BracketFont::Large);
    if (window)
        window->feld_anzeigen();
    return window;
}

display::DisplayWindow* openFinalRound(display::Hall& hall, const Item& entry)
{
    const QString text = entry.text.trimmed();
    const auto kind = finals::FinalKind(entry.code);
    auto* window = hall.displays.open<finals::Form_KO_Feld_Spez>(hall, kind);
    // Every entry that does not name the men's side shows the women's.
    constexpr int women = 2;
    switch (kind) {
    case finals::FinalKind::Top48:
        if (!text.startsWith("Top48_m"))
            window->setOption_M_W(women);
        // Only a text that ends in 48 selects option 2; for the others the window keeps the half
        // that it starts with.
        if (text.endsWith("48"))
            window->setOption_ob_un(2);
        break;
    case finals::FinalKind::Top24A:
        if (!text.startsWith("Top24a_m"))
            window->setOption_M_W(women);
        break;
    case finals::FinalKind::Top24B:
        if (!text.startsWith("Top24_m"))
            window->setOption_M_W(women);
        break;
    case finals::FinalKind::Rounds16:
        // The discipline number travels as text in the entry's key; a key that is not a number
        // becomes 0.
        window->setDiscipline(entry.key.toInt());
        if (text.startsWith("Haupt16_"))
            window->feld_anzeigen();
        else
            window->setOption_M_W(women);
        break;
    default:
        window->setDiscipline(entry.key.toInt());
        window->feld_anzeigen();
        break;
    }
    window->setRefreshPeriod(hall.state.spin_value);
    return window;
}

display::DisplayWindow* openSwissWindow(display::Hall& hall, const Item& entry, bool oneColumn, int number,
                                        bool freilos)
{
    const std::optional<swiss::SwissEntry> swissEntry = swiss::SwissEntry::parse(entry.text);
    // The text has to parse before anything is opened, so a text that names no Swiss entry gives
    // null and leaves no window behind.
    if (!swissEntry)
        return nullptr;
    return swiss::openSwissView(hall, {.entry = *swissEntry,
                                       .oneColumn = oneColumn,
                                       .windowNumber = number,
                                       .gamesPeriod = hall.state.spin_value,
                                       .byes = freilos ? swiss::Byes::Shown : swiss::Byes::Hidden});
}

} // namespace arranger

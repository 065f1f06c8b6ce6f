/*
 * Adds up, per row, the heights of the stacked windows and takes the widest of them as the row's
 * width. Group tables are computed from the number of players and the table size, Swiss windows
 * from the number of players, and brackets and final rounds come from a fixed list. The row widths
 * are then summed per monitor, because rows stand side by side, and compared with what the monitor
 * offers. Nothing here changes the arrangement, so a prediction can be repeated after each change.
 */
#include "arranger/prediction.h"

#include <QSize>

namespace arranger {
namespace {

using display::GroupSize;

/// Width with the font or column box ticked and unticked, height likewise.
struct KindSize {
    int code;
    QSize ticked;
    QSize unticked;
};

// The windows' own sizes, with a little room for the frame where the bracket windows need it.
constexpr std::array fixedSizes{
    KindSize{8, {514, 193}, {575, 220}},
    KindSize{16, {637, 302}, {717, 367}},
    KindSize{32, {637, 567}, {718, 693}},
    KindSize{64, {822, 567}, {910, 693}},
    KindSize{kind::top48, {970, 840}, {970, 840}},
    KindSize{kind::top24a, {962, 890}, {962, 890}},
    KindSize{kind::top24b, {632, 885}, {632, 885}},
    KindSize{kind::hauptTrost16, {632, 850}, {632, 850}},
    KindSize{kind::hauptTrost8, {514, 770}, {514, 770}},
};

// Lines needed for two columns: 9 players take 5 lines, since the odd one still needs a line.
int halfUp(int count)
{
    return (count + 1) / 2;
}

/// A group table's width before the 10 pixels between it and the next row.
int groupWidth(GroupSize size, bool kurz, int players)
{
    struct Widths {
        int kurz;
        int base;
        int perPlayer;
    };
    constexpr std::array<Widths, 5> widths{
        {{270, 272, 23}, {295, 304, 24}, {312, 321, 29}, {395, 399, 35}, {424, 423, 42}}};
    // The size has to be 1 to 5 as a number, for it indexes the list directly. With the first
    // line, four players give 272 + 4 * 23 = 364 pixels, but a short table stays at 270 however
    // many play.
    const Widths& w = widths[int(size) - 1];
    return kurz ? w.kurz : w.base + w.perPlayer * players;
}

int rowHeightOfPlayer(GroupSize size)
{
    switch (size) {
    case GroupSize::S:
        return 19;
    case GroupSize::Size0:
        return 21;
    case GroupSize::Size1:
        return 24;
    default:
        return 29;
    }
}

int groupPartWidth(const Row& row)
{
    // The search for the largest group below needs at least one group.
    if (row.groups.isEmpty())
        return 0;
    int players = std::ranges::max(row.groups, {}, &Item::code).code;
    // A final between two players has a table of its own size; other small groups take four places.
    if (players != 2 && players < 4)
        players = 4;
    constexpr int gap = 10;
    return groupWidth(display::groupSizeFromIndex(int(row.big)), row.kurz, players) + gap;
}

int rowHeight(const Arrangement& arrangement, const Row& row, bool onMonitor2, int vertical_15plus)
{
    constexpr int titleAndHeading = 37 + 25;
    int height = 0;
    const GroupSize size = display::groupSizeFromIndex(int(row.big));
    for (qsizetype i = 0; i < row.groups.size(); ++i) {
        // A group of 4 at Size0 is 62 + 4 * 21 = 146 pixels tall. Two of them on monitor 2 with a
        // spacing of 15 make 307, as the spacing comes only between tables.
        height += titleAndHeading + row.groups[i].code * rowHeightOfPlayer(size);
        if (onMonitor2 && i + 1 < row.groups.size())
            height += vertical_15plus;
    }
    for (const Item& entry : row.entries)
        height += entrySize(arrangement, entry, row.smallOrOneColumn).height();
    return height;
}

} // namespace

int ch_zusatz_ber(const Arrangement& arrangement, const QString& entryText)
{
    const QList<Offer>& standings = arrangement.entryOffers;
    // Standings entries are found in the standings list itself. Games entries are found in the
    // games list, and the player count is read at the same index of the standings, because only
    // there is the code a number of players.
    if (entryText.contains("Bilanz")) {
        for (const Offer& offer : standings) {
            if (offer.item.text.contains(entryText))
                return offer.item.code;
        }
        return 0;
    }
    // Both lists hold the same age classes in the same order; the games list shows the round.
    const qsizetype count = std::min(standings.size(), arrangement.finalOffers.size());
    for (qsizetype i = 0; i < count; ++i) {
        if (arrangement.finalOffers[i].item.text.contains(entryText))
            return standings[i].item.code;
    }
    return 0;
}

QSize entrySize(const Arrangement& arrangement, const Item& entry, bool smallOrOneColumn)
{
    const int code = entry.code;
    // Codes 1 to 3 are column counts, so two columns are 400 wide.
    if (kind::isTableOccupation(code))
        return {200 * code, arrangement.table.height()};
    if (code == kind::swissGames || code == kind::swissStandings) {
        constexpr int heading = 22;
        constexpr int line = 17;
        const int players = ch_zusatz_ber(arrangement, entry.text);
        // Each player takes two lines in the games list in one column, counted in pairs: 9 players
        // give 22 + 2 * 17 * 5 = 192 pixels, and 107 in two columns. Standings take one line per
        // player: 175 and 107.
        if (code == kind::swissGames)
            return smallOrOneColumn ? QSize(359, heading + 2 * line * halfUp(players))
                                    : QSize(718, heading + line * halfUp(players));
        return smallOrOneColumn ? QSize(447, heading + line * players)
                                : QSize(894, heading + line * halfUp(players));
    }
    const auto found = std::ranges::find(fixedSizes, code, &KindSize::code);
    if (found == fixedSizes.end())
        return {0, 0};
    return smallOrOneColumn ? found->ticked : found->unticked;
}

Prediction predict(const Arrangement& arrangement, const Monitors& monitors)
{
    Prediction prediction;
    for (int r = 0; r < rowCount; ++r) {
        // Withdrawn entries must not count, since the build does not open them.
        const Row row = shownPart(arrangement.rows[r]);
        int entriesWidth = 0;
        for (const Item& entry : row.entries)
            entriesWidth =
                std::max(entriesWidth, entrySize(arrangement, entry, row.smallOrOneColumn).width());

        RowSize& size = prediction.rows[r];
        size.width = std::max(entriesWidth, groupPartWidth(row));
        size.height = rowHeight(arrangement, row, monitors.onMonitor2(r), monitors.vertical_15plus);
        size.tooTall = size.height > monitors.heightOf(r);
        (monitors.onMonitor2(r) ? prediction.sum2 : prediction.sum1) += size.width;
    }
    // A sum that exactly equals the width still fits.
    prediction.tooWide1 = prediction.sum1 > monitors.width1;
    prediction.tooWide2 = prediction.sum2 > monitors.width2;
    return prediction;
}

} // namespace arranger

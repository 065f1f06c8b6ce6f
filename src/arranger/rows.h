#pragma once

// What the operator puts into the eight display rows of the arranger, and the marks that tell
// where each offered entry stands. Plain data and rules: the dialog only shows it.
//
// Glossary: a "Reihe" is a display row, a vertical stack of windows; "Tischbelegung" is the KO
// program's table occupation, which says which match is played on which table.

#include "display/shared_state.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace arranger {

inline constexpr int rowCount = display::displayRowCount;

/// The entry text of the table occupation, 17 characters like every knockout entry.
inline const QString tableOccupationText = "___Tischbelegung_";

/// The window kind codes that the knockout row tables store in `ffeld` and the prediction reads.
namespace kind {
inline constexpr int swissGames = 4;
inline constexpr int swissStandings = 5;
inline constexpr int top48 = 970;
inline constexpr int top24a = 962;
inline constexpr int top24b = 632;
inline constexpr int hauptTrost16 = 633;
inline constexpr int hauptTrost8 = 514;
/// Table occupation in one to three columns.
inline constexpr bool isTableOccupation(int code)
{
    return code >= 1 && code <= 3;
}
inline constexpr bool isBracket(int code)
{
    return code == 8 || code == 16 || code == 32 || code == 64;
}
inline constexpr bool isFinalRound(int code)
{
    return code == top48 || code == top24a || code == top24b || code == hauptTrost16 || code == hauptTrost8;
}
} // namespace kind

/// What today's list of the office says of a saved group, discipline or age class. Whatever it says,
/// the entry keeps its row and what was saved of it until the operator removes it.
enum class Listing {
    Listed,
    /// The list's copy named nothing: missing, cut or empty while the office rewrites it. The entry
    /// is shown as it was saved.
    Unknown,
    /// The list lacks it, or no longer offers it: the office removed it, and it is not shown until
    /// the list offers it again.
    Withdrawn,
};

/// An entry of a row list: a group with its size, or a knockout or Swiss entry with its kind code.
struct Item {
    QString text; ///< knockout entries 17 characters, Swiss entries 16, group names trimmed
    int code = 0; ///< a group's size, or the window kind code
    QString key;  ///< the discipline code or the final round's discipline number; else empty
    Listing listing = Listing::Listed;

    /// Marked in its row list: today's list does not name it.
    bool unlisted() const { return listing != Listing::Listed; }
    bool operator==(const Item&) const = default;
};

/// An entry of a source list, with the mark of the rows that hold it.
struct Offer {
    Item item;         ///< `code` is what the list shows beside the text
    QChar marker{' '}; ///< ' ' in no row, '1' to '8' in one, '*' in several
};

struct Row {
    QList<Item> groups;
    QList<Item> entries;
    bool kurz = false; ///< short group tables
    display::GroupSize big = display::GroupSize::Size0;
    /// Knockout mode: brackets in 9 points; Swiss mode: one column.
    bool smallOrOneColumn = true;
};

/// The part of a row that the build opens and the prediction counts: all but what the office has
/// withdrawn.
Row shownPart(const Row& row);

enum class Side { Groups, Entries };

/// The table occupation as it will be shown: in which row, in how many columns, and how tall.
struct TableOccupation {
    std::optional<int> row; ///< none while no row holds it
    int columns = 2;
    int tables = 0; ///< from the KO program's settings
    bool withUmpire = false;

    /// One line per table, 52 pixels with the umpire's line and 34 without.
    int height() const;
};

class Arrangement {
public:
    explicit Arrangement(display::TournamentMode mode = display::TournamentMode::Knockout) : m_mode(mode) {}

    display::TournamentMode mode() const { return m_mode; }

    // The three source lists: groups; disciplines or standings; final rounds or games.
    QList<Offer> groupOffers;
    QList<Offer> entryOffers;
    QList<Offer> finalOffers;

    std::array<Row, rowCount> rows;
    TableOccupation table;
    /// Swiss mode: the games lists show the bye.
    bool freilos = true;

    // The rows that the movers work on, one per side, and the row last made active on either side.
    int activeGroupRow = 0;
    int activeEntryRow = 0;
    int lastActivated = 0;
    void activate(Side side, int row);

    // The label marks: the other side of the row holds something. They follow the movers, as the
    // operator knows them, and are not recomputed from the lists.
    std::array<bool, rowCount> groupsMarked{};  ///< on the entry side's label
    std::array<bool, rowCount> entriesMarked{}; ///< on the group side's label

    // The group movers, on the active group row.
    void addGroups(const QList<int>& offers);
    void addAllGroups();
    void removeGroups(const QList<int>& rowEntries);
    void removeAllGroups();
    void clearGroups();

    /// The movers of the disciplines or standings; answers the entries refused as too big.
    QList<Item> addEntries(const QList<int>& offers);
    QList<Item> addAllEntries();
    /// Final rounds or games; nothing is too big here.
    void addFinals(const QList<int>& offers);
    void removeEntry(std::optional<int> rowEntry);
    void removeAllEntries();
    void clearEntries();

    /// Puts the table occupation into the active row, unless a row holds it already.
    void addTableOccupation();
    void setTableColumns(int columns);

    /// The operator has dragged entries of a row list to other places: `texts` in their new order.
    void reorder(Side side, int row, const QStringList& texts);

    /// After the saved rows are back: marks the offers and takes over sizes that have changed.
    void reihen_anzeigen();

    /// Which row lists hold an entry with this text, besides the one left out.
    QChar markerFor(Side side, const QString& text, std::optional<int> leftOut = std::nullopt) const;

private:
    QList<Item>& list(Side side, int row);
    const QList<Item>& list(Side side, int row) const;
    void addGroup(const Offer& offer);
    bool addEntry(Offer& offer, int code);
    void remark(const QString& text, int leftOut);

    display::TournamentMode m_mode;
};

/// Entries that the arranger refuses: the display shows brackets of at most 64.
inline constexpr int largestBracket = 64;

} // namespace arranger

#pragma once

// Places 1 to 4 of a knockout discipline, taken from fixed records of its draw: the final, the two
// semi-finals and the two quarter-finals that led to them. The third-place match, where it has been
// played, decides which of the two losing semi-finalists comes first.

#include "exchange/draw_table.h"

#include <array>
#include <optional>

namespace winners {

inline const QString participantFile = "_Ext_ko_Teiln.dbf";
inline const QString knockoutLongNameFile = "_Ext_KO_Spi_Langtext.dbf";

/// How much of a text the winners table keeps.
namespace width {
inline constexpr int surname = 30;
inline constexpr int firstName = 25;
inline constexpr int club = 30;
inline constexpr int internalNumber = 13;
inline constexpr int shownName = 40;
} // namespace width

/// Texts as stored, with the blanks that pad them.
struct Participant {
    int number = 0;
    QString surname;
    QString firstName;
    QString club;
    QString internalNumber;
};

struct Participants {
    std::vector<Participant> list;
    /// Versions of the KO program before 3.4 wrote neither clubs nor internal numbers.
    bool hasClubs = false;

    /// The first with the number.
    const Participant* find(int number) const;
};

Result<Participants> parseParticipants(const dbase::Table& table);

/// A player's names in full length, keyed by the internal number.
struct LongName {
    QString internalNumber; ///< as stored
    QString surname;
    QString firstName;
    QString club;
};

Result<std::vector<LongName>> parseLongNames(const dbase::Table& table);

using dbase::withoutPadding;

/// One person on a place, cut to the widths of the winners table, without padding.
struct Person {
    QString surname;
    QString firstName;
    QString club;
    QString internalNumber;
    /// Surname, one blank, first name: what the list shows.
    QString shownName;

    bool operator==(const Person&) const = default;
};

struct Place {
    Person player;
    Person partner; ///< empty in singles
    /// The certificate of this place has been printed.
    bool done = false;
};

inline constexpr int placesShown = 4;

struct DisciplinePlaces {
    QString title; ///< the first 17 characters of the caption, as stored
    QString code;
    bool doubles = false;
    /// Champion, runner-up, and the losing semi-finalists of the upper and the lower half.
    std::array<Place, placesShown> places;

    /// Someone stands on a place.
    bool hasPlaces() const;
    bool allDone() const;
};

/// One entry per discipline of the list, in its order.
using WinnersList = std::vector<DisciplinePlaces>;

/// "1.", "2.", "3.", "3.": the text of a place, counted from 0.
QString placeText(int place);

WinnersList knockoutPlaces(const std::vector<exchange::DisciplineEntry>& disciplines,
                           const exchange::DrawTable& draws, const Participants& participants);

/// Replaces names and clubs by the long ones where the internal number is known; answers whether a
/// player (not only a partner) got one.
bool addLongNames(WinnersList& list, const std::vector<LongName>& longNames);

/// Gives each discipline the ticks that the first former one of the same code had. Answers the
/// former disciplines with ticks that found no place and wait for it, the first of each code: while
/// the office rewrites its list, a discipline may be missing from it for a moment, and its draw
/// still stands in the draw table. One that the draw table lacks as well has left the tournament,
/// and its ticks go. Without a draw table nothing is known to have left: all of them wait.
WinnersList carryTicks(WinnersList& rebuilt, const WinnersList& former,
                       const std::optional<exchange::DrawTable>& draws);

} // namespace winners

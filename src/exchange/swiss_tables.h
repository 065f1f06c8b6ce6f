#pragma once

// The CH program's tables of one age class of a Swiss-system tournament: the participant table
// "Ext_CH_<class>.dbf", with a group of fields for every round, and one table of games for each
// round, "Ext_<class>_ruNN.dbf". Both lie in the CH program's folder.

#include "dbase/result.h"
#include "dbase/table.h"
#include "exchange/selection_lists.h"

#include <optional>

namespace exchange {

/// How the CH program writes a class into file names: "Se'in/Sen" becomes "Se'in_Sen", and every
/// other class stays as it is.
QString swissFileForm(const QString& ageClass);

/// Empty, and thus a missing file, when the class cannot be part of a file name.
QString participantTablePath(const QString& folder, const QString& ageClass);
QString roundTablePath(const QString& folder, const QString& ageClass, int round);

/// The class's row in the age-class list; nothing unless exactly one row names it.
std::optional<AgeClassEntry> uniqueAgeClass(const std::vector<AgeClassEntry>& list, const QString& ageClass);

/// What one round brought a participant. The numbers are those of the round's fields.
struct SwissRound {
    int opponent = 0; ///< the opponent's participant number; one that belongs to nobody means none
    int wins = 0;
    int losses = 0;
    int sets = 0;  ///< difference, may be negative
    int balls = 0; ///< difference, may be negative
};

/// The totals that rank a participant.
struct SwissTotals {
    int wins = 0;
    int losses = 0;
    int sets = 0;
    int balls = 0;
    QString balance; ///< "wins:losses"
    int buchholz = 0;
    int fineBuchholz = 0;

    bool operator==(const SwissTotals&) const = default;
};

/// The marks of absence and bye take no part: a round counts only by what its fields hold.
struct SwissParticipant {
    int record = 0; ///< its index in the table
    int number = 0;
    QString name;     ///< trimmed
    QString club;     ///< trimmed
    QString ageClass; ///< as stored, at the field's full width
    /// What the CH program stored; they rank the class before its first round.
    SwissTotals stored;
    /// From round 1 on, as many as the table has fields for.
    std::vector<SwissRound> rounds;
};

/// Leaves out the records marked as deleted: they are no participants.
Result<std::vector<SwissParticipant>> parseParticipants(const dbase::Table& table);

/// A game of a round table. The figures are shown as the CH program stores them.
struct SwissGame {
    int record = 0; ///< its index in the table
    QString round;
    QString numberA;
    QString nameA;
    QString numberB;
    QString nameB;
    int sets = 0;   ///< a's sets times 10 plus b's; 0 while the game is not played
    int number = 0; ///< the game's; 0 marks the round's bye

    bool isBye() const { return number == 0; }
};

/// Every record, also those marked as deleted: each is a game to be shown.
Result<std::vector<SwissGame>> parseRoundTable(const dbase::Table& table);

} // namespace exchange

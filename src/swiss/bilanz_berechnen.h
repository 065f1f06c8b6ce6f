#pragma once

// The standings of an age class of the Swiss system. Participants rank by their balance of wins and
// losses; among equals, who has met the stronger opponents ranks higher: the Buchholz number (BHZ)
// is the sum of the wins of the opponents met, the fine Buchholz number (fBHZ) the sum of their
// Buchholz numbers. Set and ball difference come last.

#include "exchange/swiss_tables.h"

namespace swiss {

struct Standing {
    int place = 0; ///< from 1, never shared
    exchange::SwissParticipant participant;
    /// Worked out from the rounds; before the first round as the CH program stored them.
    exchange::SwissTotals totals;
};

/// In place order.
using Standings = std::vector<Standing>;

/// Counts rounds 1 to `round`, as far as the table has fields for them; later rounds are never
/// read, whatever they hold. Before round 1 nothing is worked out. An opponent number that belongs
/// to none of the participants adds nothing to the Buchholz numbers.
///
/// The ranking, greatest first: the age class as stored, more wins, fewer losses, Buchholz, fine
/// Buchholz, set difference, ball difference. Participants equal on all of them keep the table's
/// order.
Standings bilanz_berechnen(std::vector<exchange::SwissParticipant> participants, int round);

/// "wins:losses", the wins right-aligned in two characters: " 3:1".
QString balanceText(int wins, int losses);

} // namespace swiss

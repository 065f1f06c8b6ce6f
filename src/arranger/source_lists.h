#pragma once

// What the arranger offers when it opens, from the local copies of the selection lists and from
// the exchange folders. Nothing here reports a failure: what cannot be read is not offered.

#include "arranger/rows.h"
#include "arranger/saved_rows.h"
#include "exchange/awaited.h"

namespace arranger {

struct Offers {
    QList<Offer> groups;
    QList<Offer> entries;
    QList<Offer> finals;
    /// The final rounds' list is shown: the RLT program has one, or the tournament is a Swiss one.
    bool finalsShown = false;
    /// The KO program keeps its table occupation.
    bool tableOccupationOffered = true;
    int tables = 0;
    bool withUmpire = false;
    /// For the reload of the saved rows.
    StillThere still;
};

/// `folders`: the RLT, KO and CH exchange folders.
Offers readOffers(display::TournamentMode mode, const display::SharedState& folders);

/// Notes in `waits` the files of the exchange folders that readOffers() would look at or read and
/// whose answer is still on its way; it offers only what it knows of.
void awaitSources(display::TournamentMode mode, const display::SharedState& folders,
                  exchange::Awaited& waits);

/// The final rounds of the RLT program whose tables lie in the folder.
QList<Offer> finalRoundOffers(const QString& rltFolder);

} // namespace arranger

#pragma once

// What the Swiss-system windows show, as tables in the working folder. Nothing reads them back;
// Tavlora's next start removes them.

#include "swiss/bilanz_berechnen.h"

namespace swiss {

/// "__x3_Mäd. U18.dbf" for the standings of window 3; empty when the class cannot be part of a
/// file name.
QString standingsScratchFile(int window, const QString& ageClass);

/// The current round's games stand in "__y…", the previous round's in "__z…".
enum class GamesGrid { Current, Previous };

/// "__y3_Mäd__U18.dbf" for the current round of window 3: the first point and the first blank
/// become underscores. Empty when the class cannot be part of a file name.
QString gamesScratchFile(GamesGrid grid, int window, const QString& ageClass);

/// "Platz", then every field of the participant table with the values worked out; in place order.
dbase::Table standingsScratchTable(const dbase::Table& participants, const Standings& standings);

/// The shown games with the round table's own fields and "->" between the two players; with the
/// game numbers from round 2 on.
enum class GameNumbers { Left, Kept };
dbase::Table gamesScratchTable(const dbase::Table& round, const std::vector<exchange::SwissGame>& games,
                               GameNumbers numbers);

/// A class whose name cannot be a file's has no tables in the first place; then nothing is written.
Status writeScratchTable(const QString& file, const dbase::Table& table);

} // namespace swiss

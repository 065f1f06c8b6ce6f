#pragma once

// Podiva's tables in its working folder: the settings, the winners table with the operator's ticks,
// and the place lists of the final rounds.

#include "winners/knockout_places.h"
#include "winners/place_list.h"

namespace winners {

inline const QString settingsFile = "Urkunde_Cfg.dbf";
inline const QString winnersFile = "Siegerliste.dbf";
inline const QString tickStoreFile = "tmp_cpy_Liste.dbf";

/// One record with the exchange folder "C:\Quendrix".
dbase::Table freshSettings();
/// Empty when the table or its record is missing.
QString loadExchangeFolder();
Status saveExchangeFolder(const QString& folder);

/// The 48 fields of the current layout, without records.
dbase::Table emptyWinnersTable();
dbase::Table winnersTable(const WinnersList& list);
WinnersList winnersOf(const dbase::Table& table);
/// What the last run left; empty when there is nothing usable.
WinnersList loadWinners();
Status saveWinners(const WinnersList& list);
/// The codes and ticks of every discipline, kept while the list is rebuilt.
Status saveTickStore(const WinnersList& list);

/// The ticks of the disciplines that the KO program's list lacks for a while. They wait in a table
/// of their own, not in the winners table: that one holds the list as the office gives it, one
/// record per discipline, and is made anew when its layout is older.
inline const QString waitingTicksFile = "Siegerliste_wartend.dbf";
/// The disciplines with their codes, titles and ticks; empty when nothing waits.
WinnersList loadWaitingTicks();
/// Removes the table when nothing waits.
Status saveWaitingTicks(const WinnersList& waiting);

/// A table last written before yesterday belongs to an earlier tournament and is emptied.
/// Answers whether it was.
bool emptyOldWinners();

/// Creates the settings and the winners table where they are missing, and replaces a winners table
/// of an older, shorter layout. Returns what the operator must be told.
QStringList prepareLocalFiles();

/// "Top48_m.dbf"
QString placeTableFile(int size, bool women);
dbase::Table placeTable(const PlaceList& list);
Status savePlaceList(const PlaceList& list);

} // namespace winners

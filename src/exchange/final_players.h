#pragma once

// The players of a final round, as the RLT program lists them beside its slot tables. The slots
// name a player by his number; this table gives his full name and club.

#include "dbase/result.h"
#include "dbase/table.h"

namespace exchange {

inline const QString top48PlayersFile = "Ext_Top48_Spi.dbf";
inline const QString top24bPlayersFile = "Ext_Top24_Spi.dbf";
inline const QString top24aPlayersFile = "Ext_Top24a_Spi.dbf";

/// All texts are trimmed; older versions of the RLT program write no long names, which are empty then.
struct FinalPlayer {
    int number = 0;
    QString name; ///< as the RLT program shows it
    QString club;
    QString surname;
    QString firstName;
    QString longClub;

    bool hasLongName() const { return !surname.isEmpty(); }
};

Result<std::vector<FinalPlayer>> parseFinalPlayers(const dbase::Table& table);

} // namespace exchange

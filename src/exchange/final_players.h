#pragma once

// The players of a final round, as the RLT program lists them beside its slot tables. The slots
// name a player by his number; this table gives his full name and club.

#include "dbase/result.h"
#include "dbase/table.h"

namespace exchange {

inline const QString top48PlayersFile = "Ext_Top48_Spi.dbf";
inline const QString top24bPlayersFile = "Ext_Top24_Spi.dbf";
inline const QString top24aPlayersFile = "Ext_Top24a_Spi.dbf";

/// A player's texts as stored, with their blanks.
struct FinalPlayerTexts {
    QString name; ///< as the RLT program shows it
    QString club;
    QString surname;
    QString firstName;
    QString longClub;
};

/// All texts are trimmed; older versions of the RLT program write no long names, which are empty then.
struct FinalPlayer {
    int number = 0;
    QString name; ///< as the RLT program shows it
    QString club;
    QString surname;
    QString firstName;
    QString longClub;
    /// The same texts untrimmed, for a list that copies them on as they stand.
    FinalPlayerTexts stored;

    bool hasLongName() const { return !surname.isEmpty(); }
};

struct FinalPlayers {
    std::vector<FinalPlayer> list;
    /// Newer versions of the RLT program add the long-name fields, which may still be empty.
    bool hasLongNames = false;

    /// Null when no player has the number.
    const FinalPlayer* find(int number) const;
};

Result<FinalPlayers> parseFinalPlayers(const dbase::Table& table);

} // namespace exchange

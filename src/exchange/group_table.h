#pragma once

// The RLT program keeps each round-robin group in a table of its own, one record per match, in
// round order.

#include "dbase/result.h"
#include "dbase/table.h"

namespace exchange {

inline constexpr int maxGroupSize = 16;

/// The texts are as stored, with their trailing blanks; those that an older table lacks are empty.
struct GroupPlayer {
    int number = 0; ///< start number, 1 to maxGroupSize
    QString name;
    QString club;
    QString district;
    QString internalNumber;
    QString ageGroup;
};

struct GroupMatch {
    struct Side {
        GroupPlayer player;
        int sets = 0;
        int point = 0; ///< 1 for the winner
    };

    int round = 0;
    int number = 0;
    QString group;
    Side a;
    Side b;
    bool locked = false;    ///< one of the two has withdrawn from the group
    int result = 0;         ///< sets of a times 10 plus sets of b; 0 = not played yet
    int setDifference = 0;  ///< seen from a
    int ballDifference = 0; ///< seen from a

    bool isPlayed() const { return result != 0; }
};

/// "Ext_01" for group "01": the table's name without extension, as rows and blocks store it.
QString groupTableName(const QString& group);
/// The reverse of groupTableName().
QString groupOfTableName(const QString& tableName);
QString groupTablePath(const QString& folder, const QString& group);

Result<std::vector<GroupMatch>> parseGroupMatches(const dbase::Table& table);

/// How many players have a match that is not locked. Also for groups too big to be shown.
Result<int> countGroupPlayers(const dbase::Table& table);

} // namespace exchange

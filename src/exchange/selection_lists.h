#pragma once

// The three lists from which the operator chooses what to show: the RLT program's groups, the KO
// program's disciplines and the CH program's age classes.

#include "exchange/awaited.h"
#include "exchange/local_copy.h"

namespace exchange {

inline const QString groupListFile = "ext_tt_Ausw.dbf";
inline const QString disciplineListFile = "_Ext_ko_Disz.dbf";
inline const QString ageClassListFile = "Ext_ch_Ak_Ausw.dbf";

struct GroupEntry {
    QString name; ///< trimmed
    int size = 0;

    /// Not too big for a group table.
    bool canBeShown() const;
    /// The RLT program divides its list by entries that begin with three underscores.
    bool isDivider() const { return name.startsWith("___"); }
};

struct DisciplineEntry {
    QString code;      ///< trimmed
    QString title;     ///< the first 17 characters, as stored
    int fieldSize = 0; ///< 0 while not yet drawn
    bool active = false;
    bool doubles = false;
};

struct AgeClassEntry {
    QString name; ///< trimmed
    int participants = 0;
    int currentRound = 0;
};

Result<std::vector<GroupEntry>> parseGroupList(const dbase::Table& table);
Result<std::vector<DisciplineEntry>> parseDisciplineList(const dbase::Table& table);
Result<std::vector<AgeClassEntry>> parseAgeClassList(const dbase::Table& table);

/// A recounted group has at least four places; the programs differ on a final between two players.
enum class PairSize { Two = 2, Four = 4 };

/// The review of a group list's copy: replaces each size by the number of players who take part
/// according to the group's own table, where that can be read and names any. With `waits`, it refuses
/// the copy while a group's table is still to come, and notes that table there.
LocalCopy::Review withRecountedSizes(const QString& folder, PairSize pairSize, Awaited* waits = nullptr);

/// What was found of a list in its exchange folder.
struct ListSighting {
    bool missing = false;           ///< the folder is there, the list is not
    std::optional<QDate> staleDate; ///< the list's date, unless it is today's
};

/// Brings a list's copy up to date, if its folder can be reached. What has not come from the share
/// yet is neither missing nor copied; with `waits`, it is noted there.
ListSighting updateListCopy(LocalCopy& copy, const QString& folder, const QString& file,
                            const LocalCopy::Review& review, Awaited* waits = nullptr);

} // namespace exchange

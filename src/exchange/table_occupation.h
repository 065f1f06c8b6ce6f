#pragma once

// The KO program's list of who plays on which table of the hall, and how many tables there are.

#include "dbase/result.h"
#include "dbase/table.h"

#include <vector>

namespace exchange {

inline const QString tableConfigFile = "_Ext_ko_cfg.dbf";
inline const QString tableOccupationFile = "_Ext_ko_Tisch.dbf";

struct TableConfig {
    int tables = 0;
    bool umpires = false; ///< each table names its umpire
    bool callUp = false;  ///< the KO program calls matches up; nothing here depends on it
};

/// From the first record; an empty table names no tables. All three fields must be there.
Result<TableConfig> parseTableConfig(const dbase::Table& table);

/// One table of the hall. The texts are as stored, whatever the field's type.
struct TableOccupation {
    QString table;
    QString first;
    QString second;
    QString umpire;
};

/// In the order of the rows shown, one record per table.
Result<std::vector<TableOccupation>> parseTableOccupation(const dbase::Table& table);

} // namespace exchange

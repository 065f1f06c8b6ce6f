#pragma once

#include "dbase/table.h"
#include "office/event.h"

#include <map>

namespace office {

/// Tables by their path within the exchange folder: "Ext_01.dbf", "CH-TURNIER/Ext_CH_Hobby.dbf".
using Files = std::map<QString, dbase::Table>;

/// One of the three office programs.
class Desk {
public:
    Desk() = default;
    virtual ~Desk() = default;
    Q_DISABLE_COPY_MOVE(Desk)

    virtual std::vector<Event*> events() = 0;
    /// All its tables as they stand now.
    virtual Files files() const = 0;
};

} // namespace office

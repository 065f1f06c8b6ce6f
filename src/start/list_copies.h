#pragma once

#include "desktop/message_box.h"
#include "display/local_tables.h"

namespace start {

/// Tavlora's copies of the three selection lists. The arranger, the picker and the backup read only
/// these, so the operator can choose while the network is down.
class ListCopies {
public:
    /// Copies the lists that have changed, and answers with the warning that is due, if any. The
    /// dates are judged once in a run. While a list or its folder is still to come, it is noted in
    /// `waits`, and no warning is judged: the update is to be repeated when they have come.
    std::optional<desktop::Message> update(const display::SharedState& state, exchange::Awaited& waits);

private:
    exchange::LocalCopy m_groups{display::groupListCopy};
    exchange::LocalCopy m_disciplines{display::disciplineListCopy};
    exchange::LocalCopy m_ageClasses{display::ageClassListCopy};
    bool m_date_rlt_ko = false;
};

} // namespace start

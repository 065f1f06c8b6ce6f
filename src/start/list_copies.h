#pragma once

#include "desktop/message_box.h"
#include "display/local_tables.h"

namespace start {

/// Tavlora's copies of the three selection lists. The arranger, the picker and the backup read only
/// these, so the operator can choose while the network is down.
class ListCopies {
public:
    /// Copies the lists that have changed, and answers with the warning that is due, if any. The
    /// dates are judged once in a run.
    std::optional<desktop::Message> update(const display::SharedState& state);

private:
    exchange::LocalCopy m_groups{display::groupListCopy};
    exchange::LocalCopy m_disciplines{display::disciplineListCopy};
    exchange::LocalCopy m_ageClasses{display::ageClassListCopy};
    bool m_date_rlt_ko = false;
};

} // namespace start

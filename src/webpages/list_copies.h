#pragma once

// Webrana's copies of the RLT program's group list and the KO program's discipline list, from
// which the block dialog offers what the pages may show. They change only on the operator's clicks.

#include "desktop/message_box.h"
#include "exchange/copy_err_t16.h"
#include "webpages/local_tables.h"

namespace webpages {

class ListCopies {
public:
    /// What load_auswahl() and the block dialog read of the exchange folders and has not come yet:
    /// the folders, the two lists, the draw table and, while the group list is not yet counted as it
    /// stands, the groups' tables for the recount. Asks for each of them.
    QStringList tablesNotYetKnown(const Paths& paths, bool Path_Wechsel = false) const;

    /// Copies the lists that have changed and answers with the warning that is due, if any. A new
    /// RLT path (`Path_Wechsel`) copies and recounts the group list in any case. The dates are judged
    /// once in a run.
    std::optional<desktop::Message> load_auswahl(const Paths& paths, bool Path_Wechsel = false);

private:
    exchange::LocalCopy m_groups{groupListCopy, exchange::firstAttemptCopy};
    exchange::LocalCopy m_disciplines{disciplineListCopy, exchange::firstAttemptCopy};
    bool m_date_rlt_ko = false;
    /// The group list as it was when its sizes were last counted.
    std::optional<exchange::Stamp> m_counted;
};

} // namespace webpages

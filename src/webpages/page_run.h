#pragma once

// One run of the generation cycle: refreshes the copy of the base places, then rewrites the group
// pages 1 to 6 while the RLT folder can be reached and the knockout pages 7 to 12 while the KO
// program's draw table can be read. A page is replaced whole, so the web server hands out the old
// page or the new one, never a part; one that cannot be replaced, perhaps because the web server
// holds it, keeps its content and does not count as written.

#include "exchange/base_places.h"
#include "exchange/local_copy.h"
#include "webpages/html_tabellen.h"
#include "webpages/local_tables.h"

#include <map>

namespace webpages {

struct RunOptions {
    bool auto_refresh = false;
    ReloadControl button_link = ReloadControl::Button;
};

struct RunOutcome {
    /// For blocks 1 to 12: nothing when the block's writer was not called, else whether its page
    /// now shows groups or disciplines.
    std::array<std::optional<bool>, blockCount> shown;

    bool wrotePages() const;
};

class PageRun {
public:
    RunOutcome tabellen_erzeugen(const Paths& paths, const RunOptions& options);

private:
    std::vector<GroupSection> groupSections(int block, const QString& folder,
                                            const std::vector<exchange::BasePlace>& basePlaces);
    void writeGroupPages(const QString& folder, const RunOptions& options, RunOutcome& outcome);
    void ko_feld_erzeugen(const QString& folder, const RunOptions& options, RunOutcome& outcome);

    exchange::LocalCopy m_basePlaces{basePlacesCopy};
    /// What each group's table, by its path, gave at its last good read: a table that the office
    /// holds, or that is half written, leaves its group on the page as it was.
    std::map<QString, GroupResult> m_lastGood;
};

} // namespace webpages

#pragma once

// One run of the generation cycle: refreshes the copy of the base places, then rewrites the group
// pages 1 to 6 while an RLT folder is set and the knockout pages 7 to 12 while the KO program's draw
// table can be read. A page is replaced whole, so the web server hands out the old page or the new
// one, never a part.

#include "exchange/local_copy.h"
#include "webpages/html_tabellen.h"
#include "webpages/local_tables.h"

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
    void writeGroupPages(const QString& folder, const RunOptions& options, RunOutcome& outcome);
    void ko_feld_erzeugen(const QString& folder, const RunOptions& options, RunOutcome& outcome);

    exchange::LocalCopy m_basePlaces{basePlacesCopy};
};

} // namespace webpages

#pragma once

// One run of the generation cycle: refreshes the copy of the base places, then rewrites the group
// pages 1 to 6 while the RLT folder can be reached and the knockout pages 7 to 12 while the KO
// program's draw table can be read and holds records. Until then the phones keep what they had. A page is
// replaced whole, so the web server hands out the old page or the new one, never a part; one that cannot be
// replaced, perhaps because the web server holds it, keeps its content and does not count as written.
//
// The exchange tables come over the WLAN, where one of them may take seconds. A run therefore first
// asks for every table it reads (tablesNotYetKnown) and is composed only once all of them have come,
// so that each page is made from one complete set and never from a table that merely came late.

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

/// What a run made of one block's page, as its button shows it.
enum class PageOutcome {
    Untouched, ///< the block's writer was not called: the page and its button stay as they are
    Current,   ///< shows its groups or disciplines as the office's tables hold them now
    Earlier,   ///< shows a group as its table last gave it, or not yet, because it cannot be read now
    Nothing,   ///< has nothing to show, or keeps its content: its folder or its file was out of reach
};

struct RunOutcome {
    /// For blocks 1 to 12.
    std::array<PageOutcome, blockCount> pages{};

    /// Some page now shows groups or disciplines.
    bool wrotePages() const;
};

class PageRun {
public:
    PageRun();

    /// The exchange tables and folders that a run with these paths reads and that have not come from
    /// their shares yet; asks for each of them. A run is made once none is left.
    QStringList tablesNotYetKnown(const Paths& paths) const;

    RunOutcome tabellen_erzeugen(const Paths& paths, const RunOptions& options);

private:
    struct GroupPage {
        std::vector<GroupSection> sections;
        bool showsEarlier = false; ///< some group's table could not be read just now
        bool complete = true;      ///< no group's table is on its way still
    };

    GroupPage groupPage(int block, const QString& folder, const std::vector<exchange::BasePlace>& basePlaces);
    void writeGroupPages(const QString& folder, const RunOptions& options, RunOutcome& outcome);
    void ko_feld_erzeugen(const QString& folder, const RunOptions& options, RunOutcome& outcome);

    exchange::LocalCopy m_basePlaces;
    /// What each group's table, by its path, gave at its last good read: a table that the office
    /// holds, or that is half written, leaves its group on the page as it was.
    std::map<QString, GroupResult> m_lastGood;
};

} // namespace webpages

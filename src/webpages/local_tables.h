#pragma once

// The tables and files in Webrana's working folder: the settings, the twelve blocks that say what
// each page shows, the copies of three exchange tables and, in the page folder, the pages.

#include "exchange/local_table.h"

#include <array>

namespace webpages {

inline const QString settingsFile = "HTML_Cfg.dbf";
inline const QString pageFolder = "TT_HANDY_ERGEBNISSE";

// Names of their own, so that Webrana and Tavlora can share a working folder.
inline const QString groupListCopy = "tt_Ausw_y.dbf";
inline const QString disciplineListCopy = "ko_disz_y.dbf";
inline const QString basePlacesCopy = "tt_Platz_neu2.dbf";
inline const QString sortedTableFile = "xcSort_Hdy.dbf";

/// Blocks 1 to 6 show groups, blocks 7 to 12 knockout disciplines.
inline constexpr int blocksOfAKind = 6;
inline constexpr int blockCount = 2 * blocksOfAKind;

enum class BlockKind { Groups, Knockout };

/// Block 1 to 12.
BlockKind kindOf(int block);
/// "Tab_Block1.dbf" for block 1, "KO_Block1.dbf" for block 7.
QString blockFile(int block);
/// "_TT-ERGEBNISSE_BLOCK_1.html", "_TT-KO-ERGEBNISSE_BLOCK_7.html"
QString pageName(int block);
/// The page's path, within the working folder.
QString pagePath(int block);
/// Replaces the page whole. It is composed in the working folder, so that the list of the page
/// folder, which the web server hands to the phones, never shows a page half written; beside the
/// page under a hidden name when the page folder lies on another disk.
Status replacePage(int block, const QByteArray& bytes);

/// A group as a block keeps it.
struct GroupBlockEntry {
    QString fgruppe; ///< "Ext_" and the group's name: its table's name
    int grsys = 0;   ///< its size when it was assigned
};

/// A discipline as a block keeps it.
struct KnockoutBlockEntry {
    QString fbemerkung; ///< the title, as stored
    QString fdisz;      ///< the discipline's code, trimmed
    int ffeld = 0;      ///< the size shown when it was assigned
};

using GroupBlocks = std::array<std::vector<GroupBlockEntry>, blocksOfAKind>;
using KnockoutBlocks = std::array<std::vector<KnockoutBlockEntry>, blocksOfAKind>;

/// A missing or unreadable block is an empty one.
std::vector<GroupBlockEntry> readGroupBlock(int block);
std::vector<KnockoutBlockEntry> readKnockoutBlock(int block);

/// The two folders of the office programs.
struct Paths {
    QString extern_path;   ///< RLT, trimmed
    QString extern_path_2; ///< KO, trimmed
};

/// Blank paths when there are no settings to read.
Paths loadPaths();
/// Both paths, in the first record.
Status savePaths(const Paths& paths);

/// Saves all twelve blocks or, after a failure, none.
Status saveBlocks(const GroupBlocks& groups, const KnockoutBlocks& knockouts);

/// What Webrana does before its window opens: creates the page folder and the missing tables, and
/// puts the placeholder page into all twelve pages. Returns what the operator must be told.
QStringList prepareLocalFiles();

} // namespace webpages

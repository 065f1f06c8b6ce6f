#pragma once

// The RLT program's final rounds. Their five tables share one format: each record names the entry
// slot and the winner slot of the bracket that it fills, such as "R1" and "R2".

#include "dbase/result.h"
#include "dbase/table.h"

#include <span>

namespace exchange {

inline const QString top48File = "Ext_Top48_KO.dbf";
inline const QString top24aFile = "Ext_Top24a_KO.dbf";
inline const QString top24bFile = "Ext_Top24_KO.dbf";
inline const QString hauptTrost16File = "Ext_KO_Haupt_Trost.dbf";
inline const QString hauptTrost8File = "Ext_KO_Hpt8_Tro8.dbf";

enum class SlotColour { Plain, Green, Red, Yellow };

/// All texts are trimmed.
struct Slot {
    QString label; ///< empty when the record fills no such slot
    QString name;
    int number = 0; ///< the player's; 0 = nobody
    SlotColour colour = SlotColour::Plain;

    /// The RLT program marks slots that are not part of the bracket.
    bool isLeftOut() const { return number == -99; }
    /// While its match is running, a winner slot names the table in place of a player.
    bool isTableCall() const { return name.startsWith("<Tisch:"); }
};

/// All texts are trimmed; what a table does not carry is empty or 0.
struct SlotRecord {
    int discipline = 0;
    QString side; ///< "H" men or main round, "D" women or consolation round
    QString half; ///< Top 48 only: "ob" places 1 to 24, "un" places 25 to 48
    int block = 0;
    int position = 0; ///< within the block, from 1
    Slot entry;
    Slot winner;
    QString result;
    int place = 0; ///< of the winner, within the half; 0 when the match decides no places
    int span = 0;  ///< how many records apart the two players of the match stand
    QString title;
    QString ageClass;
    QString club;
    QString district;
};

Result<std::vector<SlotRecord>> parseSlotTable(const dbase::Table& table);

struct Placement {
    int record = 0; ///< index of the deciding match, which tells side and half
    int place = 0;  ///< within the half
    QString name;
    int number = 0;
};

/// Winner and loser of every decided placement match, in table order. A match whose players would
/// stand outside its own section gives no places.
std::vector<Placement> placementsOf(std::span<const SlotRecord> records);

} // namespace exchange

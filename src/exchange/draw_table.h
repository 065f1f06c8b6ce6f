#pragma once

// The KO program's draw table. A discipline of D slots has D records, numbered m = 1 to D, which
// hold a binary tree in in-order: record m carries the entry drawn into slot m and the match that
// joins the slots up to m with those after it. Odd records are the first round, record D/2 is the
// final, and record D, outside the tree, is the match for third place.

#include "exchange/selection_lists.h"

#include <map>

namespace exchange {

inline const QString drawTableFile = "_Ext_Zeit.dbf";

/// A single player or a pair, as it stands in one place of the tree.
struct DrawEntry {
    QString text;         ///< as stored, with its trailing blanks
    int number = 0;       ///< participant number; 0 = nobody
    bool playing = false; ///< its match is running now
    bool green = false;
    bool blue = false;

    bool hasText() const { return !QStringView(text).trimmed().isEmpty(); }
};

struct DrawRecord {
    DrawEntry drawn;
    DrawEntry winner;
    int winnersPartner = 0; ///< participant number; 0 in singles
    int level = 0;          ///< the match's round, as the KO program states it
    QString result;         ///< as stored
    QString table;          ///< trimmed; where the match is running
    int seed = 0;
    int slot = 0;                 ///< m, as the KO program states it
    bool marksThirdPlace = false; ///< counts on the last record only
};

/// The level of the match of record m: 1 + its trailing zero bits (1, 2, 1, 3, 1, 2, 1, 4 …). The
/// KO program stores it as `Mal`; the last record of a discipline of D, outside the tree, has
/// log2 D + 1.
int recordLevel(int m);

/// The records of one discipline, in table order.
class Draw {
public:
    void append(DrawRecord record) { m_records.push_back(std::move(record)); }

    const std::vector<DrawRecord>& records() const { return m_records; }
    int size() const { return int(m_records.size()); }
    /// Record m, counted from 1; a blank record where the discipline has none.
    const DrawRecord& record(int m) const;

    bool hasThirdPlaceMatch() const { return record(size()).marksThirdPlace; }

    /// The table knows no draw below 16 slots. One in which every entry has a bye in the first
    /// round is a field of 8.
    bool isFieldOf8() const;

    /// The record whose winner went on to lose the decided match of record m, which is even.
    const DrawRecord& loserOf(int m) const;

private:
    std::vector<DrawRecord> m_records;
};

class DrawTable {
public:
    void append(const QString& code, DrawRecord record) { m_draws[code].append(std::move(record)); }

    /// A draw without records when the table does not hold the discipline.
    const Draw& discipline(const QString& code) const;
    /// The table holds no records at all.
    bool isEmpty() const { return m_draws.empty(); }

private:
    std::map<QString, Draw> m_draws;
};

Result<DrawTable> parseDrawTable(const dbase::Table& table);
/// Only the records of one discipline; a draw without records when the table does not hold it.
Result<Draw> parseDiscipline(const dbase::Table& table, const QString& code);

/// The active disciplines as the operator is offered them: a field of 8 with that size instead of
/// 16. When the draw table in the folder cannot be read, all keep their listed size.
std::vector<DisciplineEntry> offeredDisciplines(std::vector<DisciplineEntry> listed, const QString& folder);

} // namespace exchange

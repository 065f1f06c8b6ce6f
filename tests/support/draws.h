#pragma once

// Disciplines of the KO program's draw table, written slot by slot.

#include "dbase/table.h"

#include <QString>

#include <vector>

namespace support {

/// One record: the entry drawn into slot m and the winner of the match of record m.
struct DrawSlot {
    QString spi;
    int lfd_nr = 0;
    QString farb1;
    bool ss = false;
    QString gew;
    int g_nr1 = 0;
    QString farb2;
    bool sg = false;
    QString ergebnis;
    QString t_1;
    int s_nr = 0;
    QString r1;
};

class DrawBuilder {
public:
    /// `records` blank records of a discipline; Mal and Setz_Nr as the KO program writes them.
    DrawBuilder(const QString& code, int records);

    /// Counted from 1.
    DrawSlot& operator[](int m) { return m_slots.at(m - 1); }
    int size() const { return int(m_slots.size()); }

    void appendTo(dbase::Table& table) const;
    dbase::Table table() const;

private:
    QString m_code;
    std::vector<DrawSlot> m_slots;
};

dbase::Table emptyDrawTable();

/// The longest texts that the KO program writes: every slot and every winner a name of 22 characters,
/// every result of 24, a table of 3, the match for third place marked and played.
DrawBuilder fullDraw(const QString& code, int records);

} // namespace support

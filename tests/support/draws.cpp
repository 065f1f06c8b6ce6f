/*
 * Builds draw tables from slots held in memory: a DrawBuilder is filled through its index and then
 * written out as one record per slot. appendTo can add several disciplines to one table, which
 * must have the field order of emptyDrawTable because the values go in by position.
 */
#include "support/draws.h"

#include <bit>

namespace support {

DrawBuilder::DrawBuilder(const QString& code, int records) : m_code(code), m_slots(records) {}

dbase::Table emptyDrawTable()
{
    using dbase::Field;
    return dbase::Table(
        {Field::text("Disz", 3), Field::number("Setz_Nr", 2), Field::number("Mal", 1), Field::text("Spi", 22),
         Field::number("Lfd_Nr", 5), Field::text("Farb1", 3), Field::logical("ss"), Field::text("Gew", 22),
         Field::number("G_Nr1", 5), Field::number("G_Nr2", 5), Field::text("Farb2", 3), Field::logical("sg"),
         Field::text("Ergebnis", 24), Field::text("T_1", 3), Field::number("s_nr", 2), Field::text("r1", 1)});
}

void DrawBuilder::appendTo(dbase::Table& table) const
{
    for (int m = 1; const DrawSlot& slot : m_slots) {
        // One more than the times that m can be halved: 5 gives 1, 8 gives 4, 16 gives 5. Counting
        // from 1 matters, as 0 has no lowest set bit.
        const int level = 1 + std::countr_zero(unsigned(m));
        table.append({m_code, m, level, slot.spi, slot.lfd_nr, slot.farb1, slot.ss, slot.gew, slot.g_nr1, 0,
                      slot.farb2, slot.sg, slot.ergebnis, slot.t_1, slot.s_nr, slot.r1});
        ++m;
    }
}

dbase::Table DrawBuilder::table() const
{
    dbase::Table table = emptyDrawTable();
    appendTo(table);
    return table;
}

DrawBuilder fullDraw(const QString& code, int records)
{
    // 19 characters and three digits fill the 22 of Spi and Gew.
    const auto name = [](int number) {
        return QString("Möhrmann-Wittgenst %1").arg(number, 3, 10, QChar(u'0'));
    };
    DrawBuilder draw(code, records);
    for (int m = 1; m <= records; ++m) {
        DrawSlot& slot = draw[m];
        slot.spi = name(m);
        slot.lfd_nr = m;
        slot.gew = name(100 + m);
        slot.g_nr1 = 100 + m;
        slot.ergebnis = "3:2 (-10,12,-12,14,-16)";
        slot.t_1 = "188";
        // Stays within the two digits of s_nr; 99 becomes 0.
        slot.s_nr = m % 99;
    }
    draw[records].r1 = "*";
    return draw;
}

} // namespace support

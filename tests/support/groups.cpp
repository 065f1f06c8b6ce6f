/*
 * Builds match tables out of a short text, one row per match, and fills both sides of a row
 * through one helper with the sets swapped. What roundRobin returns is already in the form that
 * groupTable splits, so it can be passed straight on.
 */
#include "support/groups.h"

#include "support/tables.h"

namespace support {
namespace {

void setSide(dbase::Table& table, int index, const QString& side, QChar letter, int sets, int setsAgainst)
{
    table.set(index, "Nr_" + side, letter.unicode() - 'A' + 1);
    table.set(index, "Name_" + side, QString("Name ") + letter);
    table.set(index, "Verein_" + side, QString("Verein ") + letter);
    table.set(index, "Bezirk_" + side, QString("Bez ") + letter);
    table.set(index, "InterNr_" + side, QString("Nr ") + letter);
    table.set(index, "Satz_" + side, sets);
    // Equal sets earn neither side a point, so a match without a result has 0 on both sides.
    table.set(index, "Punkt_" + side, sets > setsAgainst ? 1 : 0);
}

} // namespace

dbase::Table groupTable(const QString& matches)
{
    dbase::Table table = makeTable(
        "Runde N2, Spiel N3, Nr_a N2, Nr_b N2, Name_a C20, Name_b C20, Verein_a C14, Verein_b C14, "
        "Bezirk_a C5, Bezirk_b C5, InterNr_a C13, InterNr_b C13, Sperr L1, Sätze N2, Satz_a N1, Satz_b N1, "
        "Punkt_a N1, Punkt_b N1, Satz_Diff N2, Satz_1 C5");
    for (const QString& match : matches.split(", ", Qt::SkipEmptyParts)) {
        const QStringList words = match.split(' ');
        // A match without a result has no second word, which reads as 0: "AC" becomes 0:0.
        const int a = words.value(1).section(':', 0, 0).toInt();
        const int b = words.value(1).section(':', 1, 1).toInt();
        const int index = table.append({1, table.size() + 1});
        setSide(table, index, "a", match[0], a, b);
        setSide(table, index, "b", match[1], b, a);
        table.set(index, u"Sperr", words.contains("locked"));
        table.set(index, u"Sätze", a * 10 + b);
        table.set(index, u"Satz_Diff", a - b);
        // Only the third word counts: "AD 3:0 +7" gives 57:50, while "locked" or nothing there
        // reads as 0 and gives 50:50.
        table.set(index, u"Satz_1", QString("%1:50").arg(50 + words.value(2).toInt()));
    }
    return table;
}

QString roundRobin(int players)
{
    QStringList matches;
    for (char a = 'A'; a < 'A' + players; ++a) {
        // Each pair comes once, lower letter first: three players give AB, AC, BC; fewer than two
        // give no match.
        for (char b = char(a + 1); b < 'A' + players; ++b)
            matches << QString("%1%2 3:1").arg(a).arg(b);
    }
    return matches.join(", ");
}

} // namespace support

#include "webpages/auswertung0.h"

#include "exchange/paths.h"
#include "standings/sorted_table.h"
#include "webpages/local_tables.h"

namespace webpages {
namespace {

/// Tavlora's sorted table with one more column: the ball difference where it was counted. Nothing
/// reads it, so a disk that refuses it costs no group its place on the page.
Status writeSortedTable(const standings::Standings& standings)
{
    dbase::Table table = standings::sortedTable(standings, standings::PlayerDetail::District);
    table.addField(dbase::Field::text("balldiff", 4));
    for (int row = 0; row < table.size(); ++row) {
        const std::optional<int> ball = standings[row].direct.ball;
        table.set(row, u"balldiff", ball ? standings::figureText(*ball, 4) : QString(4, ' '));
    }
    return exchange::writeTable(sortedTableFile, table, exchange::Durability::Scratch);
}

} // namespace

QString groupTableFile(const QString& folder, const QString& fgruppe)
{
    return exchange::inFolder(folder, fgruppe.trimmed() + ".dbf");
}

Result<GroupResult> auswertung0(const QString& folder, const QString& fgruppe)
{
    Result<std::vector<exchange::GroupMatch>> matches =
        exchange::readTable(groupTableFile(folder, fgruppe)).then(exchange::parseGroupMatches);
    if (!matches)
        return matches.failure();

    GroupResult result{std::move(*matches), {}};
    result.standings = standings::auswertung(result.matches);
    std::ignore = writeSortedTable(result.standings);
    return result;
}

} // namespace webpages

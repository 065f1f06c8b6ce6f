/*
 * Builds the file paths of the Swiss-system tables and parses their contents. An age class gives
 * the path of its participant table and, with a round number, of each round table.
 * parseParticipants() reads a player's stored totals together with one group of fields per round,
 * and parseRoundTable() reads the games of a round table. Both look up their columns before they
 * touch a record.
 */
#include "exchange/swiss_tables.h"

#include "dbase/field_lookup.h"
#include "exchange/paths.h"

#include <algorithm>

namespace exchange {
namespace {

using dbase::Column;
using dbase::Record;

/// A round brings a handful of sets and some dozens of balls. The bound keeps the sums over a scrambled
/// table, and the Buchholz sums of sums, from overflowing.
constexpr int largestRoundFigure = 999;
/// The CH program plays at most 12 rounds; a table may carry more fields than it uses.
constexpr int mostRoundFields = 99;

// Cuts off at both ends, as differences may be negative: 5000 becomes 999 and -5000 becomes -999.
// Over 99 rounds a sum stays within 98901.
int roundFigure(Record record, Column column)
{
    return std::clamp(record.number(column), -largestRoundFigure, largestRoundFigure);
}

// The balance keeps its leading blank: " 3:1".
using dbase::withoutPadding;

struct RoundColumns {
    Column opponent, wins, losses, sets, balls;

    // One field is enough for a round to count as present.
    bool exist() const { return opponent || wins || losses || sets || balls; }
};

QString roundField(const char* prefix, int round)
{
    // Round 3 with "Pp" gives "Pp03", round 12 gives "Pp12".
    return prefix + QString::number(round).rightJustified(2, '0');
}

std::vector<RoundColumns> roundColumnsOf(const dbase::FieldLookup& fields)
{
    std::vector<RoundColumns> rounds;
    for (int round = 1; round <= mostRoundFields; ++round) {
        const RoundColumns columns{
            fields.optional(roundField("ru_", round)), fields.optional(roundField("Pp", round)),
            fields.optional(roundField("Pm", round)), fields.optional(roundField("Sd", round)),
            fields.optional(roundField("Bd", round))};
        // The first round without any field ends the list, so that entry 0 is round 1 and no
        // number is skipped. With fields for rounds 1 to 7 and 9, seven rounds are read.
        if (!columns.exist())
            break;
        rounds.push_back(columns);
    }
    return rounds;
}

} // namespace

QString swissFileForm(const QString& ageClass)
{
    // The slash would split the path into folder and file. Only this exact name is changed; others
    // pass as they are.
    return ageClass == u"Se'in/Sen" ? QString("Se'in_Sen") : ageClass;
}

QString participantTablePath(const QString& folder, const QString& ageClass)
{
    return inFolder(folder, "Ext_CH_" + swissFileForm(ageClass) + ".dbf");
}

QString roundTablePath(const QString& folder, const QString& ageClass, int round)
{
    // Round 3 of "Se'in/Sen" lies in "Ext_Se'in_Sen_ru03.dbf".
    return inFolder(folder,
                    QString("Ext_%1_ru%2.dbf").arg(swissFileForm(ageClass)).arg(round, 2, 10, QChar('0')));
}

std::optional<AgeClassEntry> uniqueAgeClass(const std::vector<AgeClassEntry>& list, const QString& ageClass)
{
    const auto named = [&ageClass](const AgeClassEntry& entry) { return entry.name == ageClass; };
    // A name that occurs twice is as useless as one that is missing, since nothing tells which
    // entry is meant. After this test the search below must find its entry.
    if (std::ranges::count_if(list, named) != 1)
        return std::nullopt;
    return *std::ranges::find_if(list, named);
}

Result<std::vector<SwissParticipant>> parseParticipants(const dbase::Table& table)
{
    dbase::FieldLookup fields(table);
    const Column number = fields.required(u"Lfd_Nr");
    const Column name = fields.required(u"Name");
    const Column club = fields.required(u"Verein");
    const Column ageClass = fields.required(u"AK");
    const Column wins = fields.required(u"P_plus");
    const Column losses = fields.required(u"P_minus");
    const Column sets = fields.required(u"S_dif");
    const Column balls = fields.required(u"B_Dif");
    const Column balance = fields.required(u"Bilanz");
    const Column buchholz = fields.required(u"BHZ");
    const Column fineBuchholz = fields.required(u"fBHZ");
    const std::vector<RoundColumns> rounds = roundColumnsOf(fields);

    // Checked before the loop, which reads the records directly and not through mapRecords().
    if (fields.failure())
        return *fields.failure();

    std::vector<SwissParticipant> participants;
    participants.reserve(table.size());
    for (int index = 0; index < table.size(); ++index) {
        const Record record = table[index];
        // Deleted records are left out, but record keeps the position in the table: if record 1 of
        // three is deleted, the participants carry 0 and 2. It is therefore no index into the
        // returned list.
        if (record.isDeleted())
            continue;
        // The reference stays valid while the rounds are filled in, because the list does not grow
        // until the next record.
        SwissParticipant& participant = participants.emplace_back(
            SwissParticipant{.record = index,
                             .number = record.number(number),
                             .name = record.trimmed(name),
                             .club = record.trimmed(club),
                             .ageClass = record.text(ageClass),
                             .stored = {record.number(wins), record.number(losses), record.number(sets),
                                        record.number(balls), withoutPadding(record.text(balance)),
                                        record.number(buchholz), record.number(fineBuchholz)}});
        participant.rounds.reserve(rounds.size());
        for (const RoundColumns& round : rounds) {
            // The opponent is a player's number and not a figure to add up, so it is not clamped.
            // Each participant gets an entry for every round the table has fields for, even if the
            // round brought nothing.
            participant.rounds.push_back({record.number(round.opponent), roundFigure(record, round.wins),
                                          roundFigure(record, round.losses), roundFigure(record, round.sets),
                                          roundFigure(record, round.balls)});
        }
    }
    return participants;
}

Result<std::vector<SwissGame>> parseRoundTable(const dbase::Table& table)
{
    dbase::FieldLookup fields(table);
    const Column round = fields.required(u"Runde");
    const Column numberA = fields.required(u"Nr_a");
    const Column nameA = fields.required(u"Name_a");
    const Column numberB = fields.required(u"Nr_b");
    const Column nameB = fields.required(u"Name_b");
    const Column sets = fields.required(u"Sätze");
    const Column game = fields.required(u"Spiel");
    // Counts the records that mapRecords() hands to the lambda, from 0.
    int index = 0;
    return fields.mapRecords([&](Record record) {
        // The values are matched by position, so their order must follow the members of SwissGame.
        // The round and both player numbers stay text; only sets and game are read as numbers.
        return SwissGame{index++,
                         record.trimmed(round),
                         record.trimmed(numberA),
                         record.trimmed(nameA),
                         record.trimmed(numberB),
                         record.trimmed(nameB),
                         record.number(sets),
                         record.number(game)};
    });
}

} // namespace exchange

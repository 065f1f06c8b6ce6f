/*
 * Converts a group's table into matches with both players, scores and ball difference, or merely
 * counts its active players. Both parsers look up their columns first and give up before the first
 * record if a required one is missing. parseGroupMatches() then reads sides a and b through the
 * same helpers, which differ only in the field suffix, and refuses start numbers out of range. The
 * name functions translate between a group and the table that holds it.
 */
#include "exchange/group_table.h"

#include "dbase/field_lookup.h"
#include "exchange/paths.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <set>

namespace exchange {
namespace {

using dbase::Column;
using dbase::Record;

const QString tablePrefix = "Ext_";
constexpr int mostSets = 9;

struct SideColumns {
    Column number, name, sets, point, club, district, internalNumber, ageGroup;
};

// One field beginning with VEREIN, in any case, is enough to have club, district and internal
// number looked up for both sides.
bool hasClubFields(const dbase::Table& table)
{
    return std::ranges::any_of(table.fields(), [](const dbase::Field& field) {
        return field.name.startsWith("VEREIN", Qt::CaseInsensitive);
    });
}

// Without club fields the three columns stay default-constructed and no lookup is made for them.
// The age group is looked up either way, as its presence does not depend on the clubs.
SideColumns sideColumns(dbase::FieldLookup& fields, const QString& side, bool withClubs)
{
    const auto clubField = [&](const QString& name) {
        return withClubs ? fields.optional(name + side) : Column();
    };
    return {.number = fields.required("Nr_" + side),
            .name = fields.required("Name_" + side),
            .sets = fields.required("Satz_" + side),
            .point = fields.required("Punkt_" + side),
            .club = clubField("Verein_"),
            .district = clubField("Bezirk_"),
            .internalNumber = clubField("InterNr_"),
            .ageGroup = fields.optional("Ak_Group_" + side)};
}

/// Sets and points have one digit. The bound keeps the sums over a scrambled table from overflowing.
int smallNumber(Record record, Column column)
{
    return std::clamp(record.number(column), -99, 99);
}

// The start number is passed on unclamped, so that parseGroupMatches() can reject a bad one
// instead of seeing it bent to a limit.
GroupMatch::Side sideOf(Record record, const SideColumns& columns)
{
    return {.player = {record.number(columns.number), record.text(columns.name), record.text(columns.club),
                       record.text(columns.district), record.text(columns.internalNumber),
                       record.text(columns.ageGroup)},
            .sets = smallNumber(record, columns.sets),
            .point = smallNumber(record, columns.point)};
}

/// A set such as "11: 9" begins with the two characters of a's balls and ends in the two of b's.
int ballDifferenceOf(QByteArrayView set)
{
    const qsizetype split = std::min<qsizetype>(2, set.size());
    const QByteArrayView rest = set.sliced(split).trimmed();
    QByteArrayView ballsOfB = rest.last(std::min<qsizetype>(2, rest.size()));
    // The cast matters: isdigit() is undefined for negative values, which a char above 127 can be.
    if (!ballsOfB.isEmpty() && !std::isdigit(uchar(ballsOfB.front())))
        ballsOfB = ballsOfB.sliced(1);
    return dbase::leadingNumber(set.first(split)) - dbase::leadingNumber(ballsOfB);
}

bool isStartNumber(int number)
{
    return number >= 1 && number <= maxGroupSize;
}

} // namespace

QString groupTableName(const QString& group)
{
    return tablePrefix + group.trimmed();
}

// The prefix is cut off by its length and not compared, so the name must be one that
// groupTableName() could have built.
QString groupOfTableName(const QString& tableName)
{
    return tableName.mid(tablePrefix.size()).trimmed();
}

QString groupTablePath(const QString& folder, const QString& group)
{
    return inFolder(folder, groupTableName(group) + ".dbf");
}

Result<std::vector<GroupMatch>> parseGroupMatches(const dbase::Table& table)
{
    dbase::FieldLookup fields(table);
    const SideColumns a = sideColumns(fields, "a", hasClubFields(table));
    const SideColumns b = sideColumns(fields, "b", hasClubFields(table));
    const Column locked = fields.required(u"Sperr");
    const Column result = fields.required(u"Sätze");
    const Column setDifference = fields.required(u"Satz_Diff");
    const Column round = fields.optional(u"Runde");
    const Column number = fields.optional(u"Spiel");
    const Column group = fields.optional(u"Gruppe");
    std::array<Column, mostSets> sets;
    for (int i = 0; i < mostSets; ++i)
        sets[i] = fields.optional("Satz_" + QString::number(i + 1));
    if (fields.failure())
        return *fields.failure();

    std::vector<GroupMatch> matches;
    matches.reserve(table.size());
    for (const Record record : table) {
        GroupMatch match{.round = record.number(round),
                         .number = record.number(number),
                         .group = record.text(group),
                         .a = sideOf(record, a),
                         .b = sideOf(record, b),
                         .locked = record.flag(locked),
                         .result = record.number(result),
                         .setDifference = smallNumber(record, setDifference)};
        // A single bad number rejects the whole table, even when its match is locked.
        if (!isStartNumber(match.a.player.number) || !isStartNumber(match.b.player.number))
            return Failure{Failure::Kind::Damaged, table.source(),
                           "Eine Startnummer liegt nicht bei 1 bis 16."};
        // Each side contributes at most two characters per set, so the sum over nine sets stays
        // small whatever the bytes are.
        for (const Column set : sets)
            match.ballDifference += ballDifferenceOf(record.bytes(set));
        matches.push_back(std::move(match));
    }
    return matches;
}

Result<int> countGroupPlayers(const dbase::Table& table)
{
    dbase::FieldLookup fields(table);
    const Column a = fields.required(u"Nr_a");
    const Column b = fields.required(u"Nr_b");
    const Column locked = fields.required(u"Sperr");
    if (fields.failure())
        return *fields.failure();

    // The set counts each number once, however many matches it has. With matches 1-2, 1-3 and 2-3
    // the count is 3; once 1-3 and 2-3 are locked, only 1 and 2 remain. Numbers above maxGroupSize
    // are counted too, unlike in parseGroupMatches(), which fails on them.
    std::set<int> players;
    for (const Record record : table) {
        if (!record.flag(locked))
            players.insert({record.number(a), record.number(b)});
    }
    return int(players.size());
}

} // namespace exchange

/*
 * Turns brackets and group standings into the rows of the men's and women's place lists. A bracket
 * fill clears both lists and then writes the decided places, a Top 16 fill clears only its group's
 * places, and fillFromGroup clears nothing, so it can follow a bracket fill for the places the
 * bracket leaves open. Names are written through setHolder, with surname and first name as
 * separate texts only where long names are in use.
 */
#include "winners/final_places.h"

#include "dbase/field_lookup.h"

namespace winners {
namespace {

using dbase::Column;
using dbase::Record;

// What the sorted standings table keeps of a player.
constexpr int standingNameWidth = 20;
constexpr int standingClubWidth = 14;

constexpr int top48HalfPlaces = 24;

// With long names, name and club fall back separately: a player without a surname shows the stored
// short name but may still show the long club. Surname "Muster" and first name "Eva" give "Muster
// Eva".
void writePlayer(PlaceRow& row, const exchange::FinalPlayer& player, bool useLongNames)
{
    const exchange::FinalPlayerTexts& stored = player.stored;
    if (!useLongNames) {
        setHolder(row, stored.name, stored.club);
        return;
    }
    const QString name = player.surname.isEmpty() ? stored.name : player.surname + ' ' + stored.firstName;
    const QString club = player.longClub.isEmpty() ? stored.club : stored.longClub;
    setHolder(row, name, club, stored.surname, stored.firstName);
}

} // namespace

// The Top 16 gets variant B's file here, as in bracketFileOf. It has no bracket, so
// modeTablesExist and warnOfOldBracket branch off for it before they ask.
QString playerFileOf(FinalRound round)
{
    switch (round) {
    case FinalRound::Top48:
        return exchange::top48PlayersFile;
    case FinalRound::Top24A:
        return exchange::top24aPlayersFile;
    case FinalRound::Top24B:
    case FinalRound::Top16:
        break;
    }
    return exchange::top24bPlayersFile;
}

QString bracketFileOf(FinalRound round)
{
    switch (round) {
    case FinalRound::Top48:
        return exchange::top48File;
    case FinalRound::Top24A:
        return exchange::top24aFile;
    case FinalRound::Top24B:
    case FinalRound::Top16:
        break;
    }
    return exchange::top24bFile;
}

void fillFromBracket(PlaceLists& lists, std::span<const exchange::SlotRecord> bracket,
                     const exchange::FinalPlayers& players, bool useLongNames, FinalRound round)
{
    // A place whose match is now undecided, or whose player is unknown, is nobody's: it must not
    // keep the names, long ones included, of whoever held it before.
    for (PlaceList* list : {&lists.men, &lists.women}) {
        for (PlaceRow& row : list->rows)
            row.clearHolder();
    }
    // placement.record is an index into this same bracket, so both must come from one read of the
    // table.
    for (const exchange::Placement& placement : exchange::placementsOf(bracket)) {
        const exchange::SlotRecord& match = bracket[placement.record];
        // Any half other than "ob" counts as the lower one, an empty text included, but only in
        // the Top 48.
        const bool lowerHalf = round == FinalRound::Top48 && match.half != "ob";
        // Any side other than "H" goes to the women. Place 3 of the lower half becomes 3 + 24 =
        // 27.
        PlaceRow* row = lists.of(match.side != "H").row(placement.place + (lowerHalf ? top48HalfPlaces : 0));
        const exchange::FinalPlayer* player = players.find(placement.number);
        // A place outside the list or a number without a player is skipped, and the row stays
        // empty as cleared above.
        if (row && player)
            writePlayer(*row, *player, useLongNames);
    }
}

const std::vector<NamedPlaceGroup>& top24BGroups()
{
    // The groups of four follow each other without a gap: 17 to 20, then 21 to 24, for each sex.
    static const std::vector<NamedPlaceGroup> groups{
        {"Ext_H_17.dbf", {17, 4, false}},
        {"Ext_H_21.dbf", {21, 4, false}},
        {"Ext_D_17.dbf", {17, 4, true}},
        {"Ext_D_21.dbf", {21, 4, true}},
    };
    return groups;
}

void fillFromGroup(PlaceList& list, const PlaceGroup& group, const standings::Standings& standings)
{
    // Ends with the shorter of the two: a group from place 21 with three players writes 21, 22 and
    // 23 and leaves 24 alone.
    for (int i = 0; i < group.places && i < int(standings.size()); ++i) {
        if (PlaceRow* row = list.row(group.firstPlace + i)) {
            const exchange::GroupPlayer& player = standings[i].player;
            setHolder(*row, player.name.left(standingNameWidth), player.club.left(standingClubWidth));
        }
    }
}

void fillTop16Group(PlaceList& list, const PlaceGroup& group, const standings::Standings& standings,
                    const std::vector<LongName>& longNames)
{
    // Runs over all places of the group, not just those with a player, so that a group that has
    // shrunk leaves no old name behind.
    for (int i = 0; i < group.places; ++i) {
        if (PlaceRow* row = list.row(group.firstPlace + i))
            row->clearHolder();
    }
    for (int i = 0; i < group.places && i < int(standings.size()); ++i) {
        PlaceRow* row = list.row(group.firstPlace + i);
        if (!row)
            break;
        const exchange::GroupPlayer& player = standings[i].player;
        // Cut to the field's width and trimmed, as the candidates are trimmed too, so padding
        // blanks do not prevent a match.
        const QString number = player.internalNumber.left(width::internalNumber).trimmed();
        // A player without a number is not the one long name that has none either.
        const auto longName = number.isEmpty()
                                  ? longNames.end()
                                  : std::ranges::find_if(longNames, [&number](const LongName& candidate) {
                                        return candidate.internalNumber.trimmed() == number;
                                    });
        // Without a match the player keeps the short texts, cut to the same widths as in
        // fillFromGroup.
        if (longName == longNames.end()) {
            setHolder(*row, player.name.left(standingNameWidth), player.club.left(standingClubWidth));
            continue;
        }
        const QString surname = longName->surname.trimmed();
        const QString firstName = longName->firstName.trimmed();
        // Long names are not cut to the standings' widths.
        setHolder(*row, surname + ' ' + firstName, longName->club.trimmed(), surname, firstName);
    }
}

Result<std::vector<Top16Group>> parseTop16Groups(const dbase::Table& table)
{
    dbase::FieldLookup fields(table);
    const Column name = fields.required(u"Gruppe");
    const Column firstPlace = fields.required(u"pl_16");
    const Column places = fields.required(u"quali");
    const Column women = fields.required(u"fem");
    // The inner braces fill PlaceGroup in the order of its fields: pl_16 is the first place, quali
    // the number of places, fem the sex.
    Result<std::vector<Top16Group>> groups = fields.mapRecords([&](Record record) {
        return Top16Group{record.trimmed(name),
                          {record.number(firstPlace), record.number(places), record.flag(women)}};
    });
    // Only a good result is shortened, keeping the first eight groups in the table's order; a
    // failure is passed on unchanged.
    if (groups && groups->size() > mostTop16Groups)
        groups->resize(mostTop16Groups);
    return groups;
}

} // namespace winners

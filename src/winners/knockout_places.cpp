/*
 * Turns the discipline list, the draws and the participants into places 1 to 4 per discipline, and
 * brings ticks and long names into the result. The parse functions read the tables, knockoutPlaces
 * makes one entry per titled discipline, and fillPlaces finds the holders in the draw. The caller
 * then applies carryTicks, which sets every tick anew from the former list, and addLongNames,
 * which looks persons up by internal number. Nothing is kept here between calls: both change the
 * list that is passed in.
 */
#include "winners/knockout_places.h"

#include "dbase/field_lookup.h"

#include <unordered_map>

namespace winners {
namespace {

using dbase::Column;
using dbase::Record;
using exchange::DrawRecord;

// A surname of 30 characters, a blank and a first name of 25 would make 56, so the end of the
// first name is lost at 40.
QString shownName(const QString& surname, const QString& firstName)
{
    return (surname.trimmed() + ' ' + firstName.trimmed()).left(width::shownName);
}

// The cut comes before the padding is removed, so the widths count characters as stored. Without
// clubs the internal number stays empty too, and such a person gets no long name later.
Person personOf(const Participant& participant, bool withClub)
{
    const QString surname = participant.surname.left(width::surname);
    const QString firstName = participant.firstName.left(width::firstName);
    return {.surname = withoutPadding(surname),
            .firstName = withoutPadding(firstName),
            .club = withClub ? withoutPadding(participant.club.left(width::club)) : QString(),
            .internalNumber =
                withClub ? withoutPadding(participant.internalNumber.left(width::internalNumber)) : QString(),
            .shownName = withoutPadding(shownName(surname, firstName))};
}

/// Somebody who is missing from the participant table is known by the bracket's text.
Person personOf(int number, const QString& bracketText, const Participants& participants)
{
    if (const Participant* participant = participants.find(number))
        return personOf(*participant, participants.hasClubs);
    // Surname and shown name come from the same text, cut to 30 and 40 characters. Without an
    // internal number, addLongNames passes this person by.
    return {.surname = withoutPadding(bracketText.left(width::surname)),
            .shownName = bracketText.trimmed().left(width::shownName)};
}

Place placeOf(const DrawRecord& node, const Participants& participants)
{
    Place place;
    place.player = personOf(node.winner.number, node.winner.text, participants);
    if (node.winnersPartner > 0)
        place.partner = personOf(node.winnersPartner, node.winner.text, participants);
    return place;
}

bool decided(const DrawRecord& node)
{
    return node.winner.number > 0;
}

void fillPlaces(DisciplinePlaces& discipline, const exchange::Draw& draw, const Participants& participants)
{
    // The records follow the bracket: in a draw of 16 the final is record 8, the semi-finals are 4
    // and 12, and the match for third place is 16.
    const int size = draw.size();
    const DrawRecord& final = draw.record(size / 2);
    const DrawRecord& upperSemi = draw.record(size / 4);
    const DrawRecord& lowerSemi = draw.record(3 * size / 4);
    // The loser of a match is the one of its two players who is not its winner.
    const std::array<std::pair<const DrawRecord*, const DrawRecord*>, placesShown> nodes{{
        {&final, &final},
        {&final, &draw.loserOf(size / 2)},
        {&upperSemi, &draw.loserOf(size / 4)},
        {&lowerSemi, &draw.loserOf(3 * size / 4)},
    }};
    for (int place = 0; place < placesShown; ++place) {
        const auto [decidingMatch, holder] = nodes[place];
        // Both must be decided: the match settles who won or lost, and the holder's record, whose
        // winner is that person, supplies the name and the partner. Until then the place stays
        // empty.
        if (decided(*decidingMatch) && decided(*holder))
            discipline.places[place] = placeOf(*holder, participants);
    }

    const DrawRecord& thirdPlace = draw.record(size);
    const DrawRecord& lowerLoser = *nodes[3].second;
    // Index 2 starts with the loser of the upper half and index 3 with that of the lower half;
    // they change places only when the lower one won the third-place match. The ticks need no
    // swap, because carryTicks sets them later by index.
    if (thirdPlace.winner.hasText() && decided(*nodes[3].first) && decided(lowerLoser)
        && thirdPlace.winner.number == lowerLoser.winner.number) {
        std::swap(discipline.places[2].player, discipline.places[3].player);
        std::swap(discipline.places[2].partner, discipline.places[3].partner);
    }
}

/// Internal numbers are equal when their 13 characters are, as the winners table keeps them.
QString asKept(const QString& internalNumber)
{
    return internalNumber.leftJustified(width::internalNumber, ' ', true);
}

bool applyLongName(Person& person, const std::unordered_map<QString, const LongName*>& byNumber)
{
    // A blank number is nobody's: it would give every player without one the same long name.
    if (person.internalNumber.trimmed().isEmpty())
        return false;
    const auto found = byNumber.find(asKept(person.internalNumber));
    if (found == byNumber.end())
        return false;
    const LongName& longName = *found->second;
    person.surname = withoutPadding(longName.surname.left(width::surname));
    person.firstName = withoutPadding(longName.firstName.left(width::firstName));
    person.club = withoutPadding(longName.club.left(width::club));
    person.shownName =
        withoutPadding((longName.surname.trimmed() + ' ' + longName.firstName).left(width::shownName));
    return true;
}

} // namespace

const Participant* Participants::find(int number) const
{
    const auto found = std::ranges::find(list, number, &Participant::number);
    return found == list.end() ? nullptr : &*found;
}

Result<Participants> parseParticipants(const dbase::Table& table)
{
    dbase::FieldLookup fields(table);
    const Column number = fields.required(u"Lfd_Nr");
    const Column surname = fields.required(u"Name");
    const Column firstName = fields.required(u"Vorname");
    Column club;
    // The first field whose name begins with VEREIN, in any letter case, supplies the club. If
    // there is none, the internal number is not looked for either.
    for (const dbase::Field& field : table.fields()) {
        if (field.name.startsWith(u"VEREIN", Qt::CaseInsensitive)) {
            club = table.column(field.name);
            break;
        }
    }
    const Column internalNumber = club ? fields.optional(u"InternalNr") : Column();
    Result<std::vector<Participant>> list = fields.mapRecords([&](Record record) {
        return Participant{record.number(number), record.text(surname), record.text(firstName),
                           record.text(club), record.text(internalNumber)};
    });
    if (!list)
        return list.failure();
    return Participants{std::move(*list), bool(club)};
}

Result<std::vector<LongName>> parseLongNames(const dbase::Table& table)
{
    dbase::FieldLookup fields(table);
    const Column internalNumber = fields.required(u"InternalNr");
    const Column surname = fields.required(u"Nachname");
    const Column firstName = fields.required(u"Vorname");
    const Column club = fields.optional(u"Verein");
    return fields.mapRecords([&](Record record) {
        return LongName{record.text(internalNumber), record.text(surname), record.text(firstName),
                        record.text(club)};
    });
}

bool DisciplinePlaces::hasPlaces() const
{
    return std::ranges::any_of(places, [](const Place& place) { return !place.player.surname.isEmpty(); });
}

bool DisciplinePlaces::allDone() const
{
    return std::ranges::all_of(places, &Place::done);
}

QString placeText(int place)
{
    return QString("%1.").arg(std::min(place + 1, 3));
}

WinnersList knockoutPlaces(const std::vector<exchange::DisciplineEntry>& disciplines,
                           const exchange::DrawTable& draws, const Participants& participants)
{
    WinnersList list;
    for (const exchange::DisciplineEntry& entry : disciplines) {
        if (entry.title.trimmed().isEmpty())
            continue;
        DisciplinePlaces& discipline = list.emplace_back();
        discipline.title = entry.title;
        discipline.code = entry.code;
        discipline.doubles = entry.doubles;
        // A discipline without a field or a draw stays in the list with four empty places;
        // fillPlaces needs a size above 0 to find its records.
        if (const exchange::Draw& draw = draws.discipline(entry.code); entry.fieldSize > 0 && draw.size() > 0)
            fillPlaces(discipline, draw, participants);
    }
    return list;
}

bool addLongNames(WinnersList& list, const std::vector<LongName>& longNames)
{
    std::unordered_map<QString, const LongName*> byNumber;
    // try_emplace keeps the first entry when a number occurs twice. The map only points into
    // longNames, which outlives it.
    for (const LongName& longName : longNames)
        byNumber.try_emplace(asKept(longName.internalNumber), &longName);
    bool found = false;
    for (DisciplinePlaces& discipline : list) {
        for (Place& place : discipline.places) {
            // The call stands left of the || so that the players after the first hit get their
            // long names too.
            found = applyLongName(place.player, byNumber) || found;
            applyLongName(place.partner, byNumber);
        }
    }
    return found;
}

WinnersList carryTicks(WinnersList& rebuilt, const WinnersList& former,
                       const std::optional<exchange::DrawTable>& draws)
{
    for (DisciplinePlaces& discipline : rebuilt) {
        // Ticks follow the code and the place index, not the person: index 1 gets the tick that
        // index 1 had. A code without a former entry has its four ticks cleared.
        const auto saved = std::ranges::find(former, discipline.code, &DisciplinePlaces::code);
        for (int place = 0; place < placesShown; ++place)
            discipline.places[place].done = saved != former.end() && saved->places[place].done;
    }
    const auto hasCode = [](const WinnersList& list, const QString& code) {
        return std::ranges::find(list, code, &DisciplinePlaces::code) != list.end();
    };
    WinnersList unplaced;
    for (const DisciplinePlaces& discipline : former) {
        const bool drawn = !draws || draws->discipline(discipline.code).size() > 0;
        // If former holds A and B with ticks and rebuilt only A, B is answered here as long as its
        // draw has a size above 0. KnockoutData::rebuild passes it in again as former, so B
        // regains its ticks once it is listed.
        if (drawn && std::ranges::any_of(discipline.places, &Place::done)
            && !hasCode(rebuilt, discipline.code) && !hasCode(unplaced, discipline.code))
            unplaced.push_back(discipline);
    }
    return unplaced;
}

} // namespace winners

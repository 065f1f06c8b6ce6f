/*
 * Holds two ready-made tournaments as plain data: a varied one, whose events stand at different
 * points at the sample stage, and a large one for measuring. Nothing is drawn or played here. The
 * entries without field names depend on the order of the fields in the plan structs, so a field
 * inserted there shifts their values.
 */
#include "office/plan.h"

namespace office {
namespace {

using enum Sex;

// How far an event has come at the sample stage.
constexpr Schedule over{0, 50};
// At stage 60 this event has 60 of its 68 per cent behind it, so about 88 per cent of its results
// are in; wellOn comes to 75 and halfPlayed to 60. These names hold for sampleStage alone: below
// 50 the first schedule would not be over, and from 65 on the last would have begun.
constexpr Schedule nearlyOver{0, 68};
constexpr Schedule wellOn{0, 80};
constexpr Schedule halfPlayed{0, 100};
constexpr Schedule notBegun{65, 100};

std::vector<GroupPlan> sampleGroups()
{
    // The sizes run from 2 to 16, the limits of a group, with odd ones in which somebody rests
    // each round. In group 05 the withdrawn player 3 locks 5 of the 15 matches, which leaves 10 to
    // be played. J13A uses all four characters of a name.
    return {
        {"01", 4, "Herren A", Male, over},
        {"02", 4, "Herren A", Male, halfPlayed},
        {"03", 5, "Damen A", Female, over},
        {"04", 6, "Damen A", Female, wellOn},
        {.name = "05", .players = 6, .ageGroup = "Herren B", .schedule = wellOn, .withdrawn = 3},
        {"06", 7, "Jungen U15", Male, halfPlayed},
        {"07", 8, "Mädchen U15", Female, over},
        {"08", 8, "Jungen U18", Male, wellOn},
        {"09", 9, "Senioren AK50", Male, halfPlayed},
        {"10", 10, "Mädchen U18", Female, nearlyOver},
        {"11", 12, "Herren C", Male, wellOn},
        {"12", 14, "Hobby", Male, halfPlayed},
        {"13", 16, "Herren D", Male, nearlyOver},
        {"14", 3, "Seniorinnen", Female, over},
        {"15", 2, "Senioren AK80", Male, over},
        {"J13A", 6, "Jungen U13", Male, notBegun},
    };
}

std::vector<DisciplinePlan> sampleDisciplines()
{
    // Among these are a full field of 64, fields that are not filled, two for a field of 8 (7 and
    // 8 entrants), one not yet drawn and one that is played out but not active. In doubles the
    // entrants are pairs, so 24 of them take 48 players.
    return {
        {"E_A", "Herren A Einzel", 56, Male, halfPlayed},
        {.code = "E_B",
         .title = "Herren B Einzel",
         .entrants = 64,
         .schedule = nearlyOver,
         .thirdPlaceMatch = true},
        {"E_C", "Damen A Einzel", 27, Female, wellOn},
        {.code = "E_D",
         .title = "Jungen U18 Einzel",
         .entrants = 32,
         .schedule = over,
         .thirdPlaceMatch = true},
        {"E_E", "Mädchen U18 Einzel", 13, Female, halfPlayed},
        {.code = "E_F",
         .title = "Senioren AK50",
         .entrants = 16,
         .schedule = nearlyOver,
         .thirdPlaceMatch = true},
        {.code = "E_G",
         .title = "Mädchen U15 Einzel",
         .entrants = 8,
         .sex = Female,
         .schedule = over,
         .thirdPlaceMatch = true},
        {"E_H", "Jungen U13 Einzel", 7, Male, notBegun},
        {"E_I", "Jungen U11 Einzel", 0},
        {.code = "E_J", .title = "Hobby Einzel", .entrants = 12, .schedule = over, .active = false},
        {.code = "D_A", .title = "Herren A Doppel", .entrants = 24, .schedule = halfPlayed, .doubles = true},
        {.code = "D_B",
         .title = "Damen A Doppel",
         .entrants = 12,
         .sex = Female,
         .schedule = over,
         .doubles = true},
        {.code = "D_C", .title = "Jungen U18 Doppel", .entrants = 8, .schedule = wellOn, .doubles = true},
    };
}

} // namespace

Plan samplePlan()
{
    // In a final round the first schedule is the men's and the second the women's. The number of
    // tables and the umpires keep their defaults.
    return {
        .groups = sampleGroups(),
        .finalRounds = {{FinalRound::Top16, over, wellOn},
                        {FinalRound::Top24A, nearlyOver, halfPlayed},
                        {FinalRound::Top24B, over, halfPlayed},
                        {FinalRound::Top48, over, wellOn}},
        .roundsOf16 = {{"JungenU15", "Jungen U15", Male, wellOn}, {"Mäd. U15", "Mädchen U15", Female, over}},
        .roundsOf8 = {{"JungenU13", "Jungen U13", Male, halfPlayed},
                      {"Mäd. U13", "Mädchen U13", Female, over}},
        .disciplines = sampleDisciplines(),
        .swissClasses = {{"JungenU18", 32, 7, Male, halfPlayed},
                         {"Mäd. U18", 15, 5, Female, wellOn},
                         {"Se'in/Sen", 21, 6, Male, nearlyOver},
                         {"Sen AK40", 12, 5, Male, over},
                         {"Hobby", 9, 4, Male, notBegun}},
    };
}

Plan fullHallPlan()
{
    Plan plan;
    // The number is padded to two digits, as in "07". Each group of 8 has 28 matches, so the 48
    // groups come to 1344. No schedule is given, which leaves the default of the whole day.
    for (int group = 1; group <= 48; ++group)
        plan.groups.push_back({.name = QString("%1").arg(group, 2, 10, QChar(u'0')),
                               .players = 8,
                               .ageGroup = group % 2 == 0 ? "Damen" : "Herren",
                               .sex = group % 2 == 0 ? Female : Male});
    // The letter is counted up from A, so the codes run from E_A to E_H. Every second discipline
    // also plays for third place.
    for (int discipline = 1; discipline <= 8; ++discipline)
        plan.disciplines.push_back({.code = QString("E_%1").arg(QChar(u'A' + discipline - 1)),
                                    .title = QString("Einzel %1").arg(discipline),
                                    .entrants = 64,
                                    .thirdPlaceMatch = discipline % 2 == 0});
    plan.finalRounds = {{FinalRound::Top24A}, {FinalRound::Top24B}, {FinalRound::Top48}};
    plan.roundsOf16 = {{"JungenU15", "Jungen U15", Male}};
    return plan;
}

} // namespace office

/*
 * Sets up the groups and the brackets of the final rounds and writes their tables. The constructor
 * does all the drawing: it fills m_groups, the fixed lists in m_lists and, for each bracket file,
 * the sections in m_slotTables. Afterwards results change just the groups, the sections and the
 * hall that the sections share. files() copies the fixed lists and builds the other tables anew
 * from that state.
 */
#include "office/rlt_desk.h"

namespace office {
namespace {

using dbase::Field;
using dbase::Table;

constexpr int finalRoundTables = 32;
constexpr int top16Places = 16;
constexpr int top24Places = 24;
constexpr int smallPlaceGroup = 4;
constexpr int largePlaceGroup = 8;

// Named here because files() also asks for these two when it decides about the table of the hall.
constexpr auto roundsOf16File = "Ext_KO_Haupt_Trost.dbf";
constexpr auto roundsOf8File = "Ext_KO_Hpt8_Tro8.dbf";

int entriesOf(const FinalLayout& layout)
{
    return int(layout.entries().size());
}

} // namespace

// The tables follow those of the knockout tournament: with 16 there, these are 17 to 48. They have
// no umpires, but the hall takes its size from the list of names, so it needs 32 empty ones.
// m_roster is built from m_dice, which must be declared before it.
RltDesk::RltDesk(const Plan& plan, Dice dice)
    : m_dice(dice),
      m_roster(m_dice.fork()),
      m_hall(plan.tables + 1, QStringList(finalRoundTables, QString()))
{
    for (const GroupPlan& group : plan.groups)
        m_groups.emplace_back(group, m_roster.draw(group.players, group.sex), m_dice.fork());
    // Men come before women in each round, and this order shows in the files: in a list that both
    // share, the women's numbers follow the men's.
    for (const FinalRoundPlan& finalRound : plan.finalRounds) {
        addFinalRound(finalRound.round, {Sex::Male, "H", finalRound.men});
        addFinalRound(finalRound.round, {Sex::Female, "D", finalRound.women});
    }
    addConsolationRounds(plan.roundsOf16, roundsOf16File, FinalLayout::roundOf16());
    addConsolationRounds(plan.roundsOf8, roundsOf8File, FinalLayout::roundOf8());
}

void RltDesk::addFinalRound(FinalRound round, const Side& side)
{
    switch (round) {
    case FinalRound::Top16:
        return addTop16(side);
    case FinalRound::Top24A:
        return addTop24A(side);
    case FinalRound::Top24B:
        return addTop24B(side);
    case FinalRound::Top48:
        return addTop48(side);
    }
}

void RltDesk::addTop16(const Side& side)
{
    const bool women = side.sex == Sex::Female;
    const int size = women ? smallPlaceGroup : largePlaceGroup;
    // This reference is held while addPlaceGroup() adds another list, so m_lists must be a map
    // that leaves its elements in place when it grows.
    Table& groups = list(women ? "Ext_Top16w_Gruppen.dbf" : "Ext_Top16m_Gruppen.dbf",
                         {Field::text("Gruppe", 4), Field::number("pl_16", 2), Field::number("quali", 2),
                          Field::logical("fem")});
    // Men play in two groups of 8, for the places from 1 and 9; women in four groups of 4, from 1,
    // 5, 9 and 13.
    for (int place = 1; place <= top16Places; place += size)
        groups.append({addPlaceGroup(side, place, m_roster.draw(size, side.sex)), place, size, women});
}

void RltDesk::addTop24A(const Side& side)
{
    addSection("Ext_Top24a_KO.dbf", enrol("Top24a", side, top24Places), FinalLayout::top24A());
}

void RltDesk::addTop24B(const Side& side)
{
    // The knockout decides the first sixteen places, two groups the rest.
    const FinalLayout& layout = FinalLayout::roundOf16();
    addSection("Ext_Top24_KO.dbf", enrol("Top24", side, entriesOf(layout)), layout);
    // With 16 entries in the bracket the groups begin at places 17 and 21. Their players are
    // enrolled as well, so they stand in the same list as those of the bracket.
    for (int place = entriesOf(layout) + 1; place <= top24Places; place += smallPlaceGroup)
        addPlaceGroup(side, place, enrol("Top24", side, smallPlaceGroup).players);
}

void RltDesk::addTop48(const Side& side)
{
    const QString file = "Ext_Top48_KO.dbf";
    // Without this field the two halves of a side could not be told apart in the table.
    m_slotTables[file].ownFields = {Field::text("D_2", 2)};
    for (const QString half : {"ob", "un"}) {
        SectionPlan section = enrol("Top48", side, entriesOf(FinalLayout::top48()));
        section.name += ' ' + half;
        section.key.half = half;
        addSection(file, section, FinalLayout::top48());
    }
}

void RltDesk::addConsolationRounds(const std::vector<ConsolationPlan>& plans, const QString& file,
                                   const FinalLayout& layout)
{
    const int size = entriesOf(layout);
    for (int discipline = 1; const ConsolationPlan& plan : plans) {
        // This stands inside the loop because the access creates the file's entry. With no plans
        // there must be none, or files() would write an empty table.
        m_slotTables[file].ownFields = {Field::number("D_0", 2), Field::text("Bemerkung", 25),
                                        Field::text("Ak", 9), Field::text("Verein", Player::shortClubWidth),
                                        Field::text("Bezirk", Player::districtWidth)};
        // Both rounds draw players of their own. With a size of 16 the main round has numbers 1 to
        // 16 and the consolation round 17 to 32, so a number is unique within the discipline.
        for (const bool isMain : {true, false})
            addSection(file,
                       {.name = QString(isMain ? "Haupt%1 %2" : "Trost%1 %2").arg(size).arg(plan.ageClass),
                        .schedule = plan.schedule,
                        .key = {discipline, isMain ? "H" : "D", {}, plan.title, plan.ageClass},
                        .players = m_roster.draw(size, plan.sex),
                        .firstNumber = isMain ? 1 : size + 1},
                       layout);
        ++discipline;
    }
}

SectionPlan RltDesk::enrol(const QString& round, const Side& side, int players)
{
    Table& table = list(
        "Ext_" + round + "_Spi.dbf",
        {Field::number("LfdNr", 3), Field::text("Name_a", Player::shortNameWidth),
         Field::text("Verein_a", Player::shortClubWidth), Field::text("L_Nachname", Player::longNameWidth),
         Field::text("L_Vorname", Player::longNameWidth), Field::text("L_Verein", Player::longNameWidth)});
    // The first number is taken before the players are appended. If the list holds 24 already,
    // this section starts at 25, and the loop below gives its records the same numbers.
    SectionPlan section{.name = round + ' ' + side.letter,
                        .schedule = side.schedule,
                        .key = {.side = side.letter},
                        .players = m_roster.draw(players, side.sex),
                        .firstNumber = table.size() + 1};
    for (const Player& player : section.players)
        table.append({table.size() + 1, player.shortName(), player.shortClub(), player.surname,
                      player.firstName, player.club});
    return section;
}

void RltDesk::addSection(const QString& file, SectionPlan plan, const FinalLayout& layout)
{
    // A file without fields of its own gets its entry here, with the first section.
    m_slotTables[file].sections.emplace_back(std::move(plan), layout, m_hall, m_dice.fork());
}

QString RltDesk::addPlaceGroup(const Side& side, int firstPlace, Players players)
{
    // Names such as "H_1" or "D_13" fit the four characters of the field. They also become file
    // names, so they must differ: the Top 16 uses places up to 16 and the Top 24 B those from 17
    // on.
    const GroupPlan plan{.name = side.letter + '_' + QString::number(firstPlace),
                         .ageGroup = side.sex == Sex::Male ? "Herren" : "Damen",
                         .schedule = side.schedule};
    m_groups.emplace_back(plan, std::move(players), m_dice.fork());
    // The number stored is that of the places ahead of the group, so for H_17 it is 16 and the
    // group's winner is one further.
    list("Platz_Top16_24.dbf", {Field::text("Gruppe", 4), Field::number("Platz", 2)})
        .append({plan.name, firstPlace - 1});
    return plan.name;
}

Table& RltDesk::list(const QString& file, const std::vector<Field>& fields)
{
    // The fields count just for the first call with a file name; later calls get the table as it
    // stands, with its records.
    return m_lists.try_emplace(file, fields).first->second;
}

std::vector<Event*> RltDesk::events()
{
    // The pointers lead into m_groups and m_slotTables, which remain the owners.
    std::vector<Event*> all;
    for (Group& group : m_groups)
        all.push_back(&group);
    for (auto& [file, slotTable] : m_slotTables) {
        for (FinalSection& section : slotTable.sections)
            all.push_back(&section);
    }
    return all;
}

Files RltDesk::files() const
{
    if (m_groups.empty() && m_slotTables.empty())
        return {};
    // Works on a copy, so that repeated calls start from the same fixed lists.
    Files files = m_lists;
    files["Ext_Spi_Langtext_RLT.dbf"] = m_roster.longNames();

    // Held by reference while the loop adds more files, so here too the map must not move its
    // elements.
    Table& groupList = files["ext_tt_Ausw.dbf"] =
        Table({Field::text("Gruppe", 4), Field::number("Gr_Sys", 2)});
    for (const Group& group : m_groups) {
        groupList.append({group.name(), group.size()});
        files["Ext_" + group.name() + ".dbf"] = group.matchTable();
    }
    for (const auto& [file, slotTable] : m_slotTables) {
        // Sections are appended in the order in which they were added, each behind the records of
        // the one before.
        Table& table = files[file] = FinalSection::emptySlotTable(slotTable.ownFields);
        for (const FinalSection& section : slotTable.sections)
            section.appendTo(table);
    }
    // The occupation is written for rounds of 16 or 8 from the consolation plans, though the other
    // brackets take their tables from the same hall.
    if (m_slotTables.contains(roundsOf16File) || m_slotTables.contains(roundsOf8File))
        files["Ext_KO_Hpt_Tro_Tisch.dbf"] = m_hall.occupation();
    return files;
}

} // namespace office

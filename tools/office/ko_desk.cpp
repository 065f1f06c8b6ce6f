/*
 * Sets up the knockout disciplines from the plan and writes their tables. Enrolling a discipline
 * draws its players and puts them on a participant list that all disciplines share, so the numbers
 * run on from one to the next. The disciplines play in one hall, whose tables are numbered from 1.
 * files() gathers the fixed lists and the current state of draw and hall.
 */
#include "office/ko_desk.h"

namespace office {
namespace {

using dbase::Field;
using dbase::Table;

QStringList umpiresOf(const Plan& plan, Dice dice)
{
    QStringList names;
    // A name is added for each umpire drawn even when the plan has none, because the length of
    // this list decides how many tables the hall gets.
    for (const Player& umpire : Roster(dice).draw(plan.tables, Sex::Male))
        names << (plan.umpires ? umpire.shortName() : QString());
    return names;
}

QString pairText(const Player& player, const Player& partner)
{
    // One character is kept for the slash. If the width were 21, the first surname would be cut to
    // 10 letters and the partner would have at least 10; a shorter first surname leaves the
    // partner more.
    constexpr int halfWidth = (Entry::textWidth - 1) / 2;
    const QString first = player.surname.left(halfWidth);
    return (first + '/' + partner.surname).left(Entry::textWidth);
}

} // namespace

KoDesk::KoDesk(const Plan& plan, Dice dice)
    : m_roster(dice.fork()),
      m_configuration(
          {Field::number("Tisch_Anz", 3), Field::logical("Mit_Schiri"), Field::logical("Mit_Aufruf")}),
      m_participants({Field::number("Lfd_Nr", 5), Field::text("Name", 14), Field::text("Vorname", 10),
                      Field::text("Verein", Player::shortClubWidth),
                      Field::text("InternalNr", Player::internalNumberWidth)}),
      m_hall(1, umpiresOf(plan, dice.fork()))
{
    m_configuration.append({plan.tables, plan.umpires, false});
    // The disciplines use m_hall, which is declared before them and so exists first. The deque
    // leaves its elements in place as it grows, which the pointers from events() need.
    for (const DisciplinePlan& discipline : plan.disciplines)
        m_disciplines.emplace_back(discipline, enrol(discipline), m_hall, dice.fork());
}

std::vector<Entry> KoDesk::enrol(const DisciplinePlan& plan)
{
    std::vector<Entry> entries;
    for (const Player& player : m_roster.draw(plan.entrants, plan.sex)) {
        // The player is enrolled before the partner, so a pair has consecutive numbers, such as 7
        // and 8. The pair plays with the first player's rating.
        Entry entry{.text = player.shortName(), .number = enrol(player), .rating = player.rating};
        if (plan.doubles) {
            const Player partner = m_roster.draw(1, plan.sex).front();
            entry.text = pairText(player, partner);
            entry.partnerNumber = enrol(partner);
        }
        entries.push_back(entry);
    }
    return entries;
}

int KoDesk::enrol(const Player& player)
{
    // The number is one more than the records so far, so it has to be taken before the append.
    const int number = m_participants.size() + 1;
    m_participants.append(
        {number, player.surname, player.firstName, player.shortClub(), player.internalNumber});
    return number;
}

std::vector<Event*> KoDesk::events()
{
    std::vector<Event*> all;
    for (Discipline& discipline : m_disciplines)
        all.push_back(&discipline);
    return all;
}

Files KoDesk::files() const
{
    if (m_disciplines.empty())
        return {};
    Table draw = Discipline::emptyDrawTable();
    for (const Discipline& discipline : m_disciplines)
        discipline.appendTo(draw);
    return {{"_Ext_ko_Disz.dbf", disciplineList()}, {"_Ext_Zeit.dbf", draw},
            {"_Ext_ko_Teiln.dbf", m_participants},  {"_Ext_KO_Spi_Langtext.dbf", m_roster.longNames()},
            {"_Ext_ko_cfg.dbf", m_configuration},   {"_Ext_ko_Tisch.dbf", m_hall.occupation()}};
}

Table KoDesk::disciplineList() const
{
    Table list({Field::text("Disz", 3), Field::text("Bemerkung", 25), Field::number("Feld", 2),
                Field::logical("akt"), Field::logical("Doppel")});
    for (const Discipline& discipline : m_disciplines) {
        const DisciplinePlan& plan = discipline.plan();
        list.append({plan.code, plan.title, discipline.field(), plan.active, plan.doubles});
    }
    return list;
}

} // namespace office

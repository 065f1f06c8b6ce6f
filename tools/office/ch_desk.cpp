/*
 * Sets up the age classes of the Swiss system from the plan and gives out their state as tables: a
 * list of the classes, and for each class its participants and its rounds so far.
 */
#include "office/ch_desk.h"

namespace office {

ChDesk::ChDesk(const Plan& plan, Dice dice)
{
    Roster roster(dice.fork());
    // Each fork takes the next number from the desk's dice, so a class put in earlier changes the
    // dice of those after it.
    for (const SwissPlan& ageClass : plan.swissClasses)
        m_classes.emplace_back(ageClass, roster.draw(ageClass.players, ageClass.sex), dice.fork());
}

std::vector<Event*> ChDesk::events()
{
    std::vector<Event*> all;
    // The pointers last as long as the desk, as m_classes grows only in the constructor.
    for (SwissClass& ageClass : m_classes)
        all.push_back(&ageClass);
    return all;
}

Files ChDesk::files() const
{
    if (m_classes.empty())
        return {};
    using dbase::Field;
    Files files;
    dbase::Table list({Field::text("Ak", 9), Field::number("Ak_Anz", 3), Field::number("akt_Runde", 2)});
    for (const SwissClass& ageClass : m_classes) {
        list.append({ageClass.name(), ageClass.size(), ageClass.currentRound()});
        // A slash would start a subfolder in the path; the list keeps the name unchanged.
        const QString stem = QString(ageClass.name()).replace('/', '_');
        files[QString("CH-TURNIER/Ext_CH_%1.dbf").arg(stem)] = ageClass.participantTable();
        for (int round = 1; round <= ageClass.currentRound(); ++round)
            files[QString("CH-TURNIER/Ext_%1_ru%2.dbf").arg(stem).arg(round, 2, 10, QChar('0'))] =
                ageClass.roundTable(round);
    }
    files["CH-TURNIER/Ext_ch_Ak_Ausw.dbf"] = list;
    return files;
}

} // namespace office

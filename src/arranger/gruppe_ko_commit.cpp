/*
 * Ends the arranger, either by saving the rows and building the display anew or by leaving the
 * display alone. Both ways start the control window's two timers again before the dialog closes.
 */
#include "arranger/display_build.h"
#include "arranger/gruppe_ko.h"
#include "brackets/tisch_belegung.h"
#include "desktop/message_box.h"
#include "display/local_tables.h"

#include <QComboBox>
#include <QTimer>

namespace arranger {

void Gruppe_KO::cmdAnzeigen()
{
    // The rows come first: when they cannot be saved, the operator keeps the edits and the display.
    if (const Status saved = saveRows(m_arrangement); !saved) {
        desktop::showFailure(saved.failure());
        return;
    }
    HallPlan& plan = m_control.plan;
    // The limits and the table row are written after this reset and before the build, which is
    // handed the same plan.
    plan.scroll.reset();
    const QSize second = monitor2Size(m_monitor2_hv);
    m_state.mBS_Breite2 = second.width();
    m_state.mBS_Hoehe2 = second.height();
    // Both timers rest while the windows are closed and built, so no tick falls in between.
    m_control.refreshTimer.stop();
    m_control.scrollTimer.stop();

    const Monitors screens = monitors();
    for (int r = 0; r < rowCount; ++r)
        plan.scroll.rows[r].limit = screens.heightOf(r);
    plan.scroll.tableRow = m_arrangement.table.row;
    plan.scroll.tableHeight = m_arrangement.table.height();

    m_control.hall.displays.closeAll();
    QPointer guard(this);
    // The build may still wait for tables when this returns. It keeps copies of the arrangement
    // and the screens, so the dialog may close, but it refers to the plan.
    anzeige_neu(m_control.hall, m_arrangement, screens, plan.scroll);

    m_state.monitor2_reihe = m_firstRow2->currentText();
    m_state.monitor2_hv = m_monitor2_hv;
    plan.monitor2_rechts = m_monitor2_rechts;
    plan.win10 = m_win10;
    // A failure is only reported; the timers still start.
    if (const Status stored = display::saveSettings({{"monitor2", m_monitor2_hv},
                                                     {"m2_reihe", m_state.monitor2_reihe},
                                                     {"ch_turnier", int(m_state.ch_turnier_aktiv)}});
        !stored)
        desktop::showFailure(stored.failure());

    m_control.scrollTimer.start(scrollPeriod);
    m_control.refreshTimer.start(m_state.spin_value);
    if (guard)
        accept();
}

void Gruppe_KO::cmdAbbruch()
{
    // The table occupation stays behind the arranger while it is open; now it comes forward until its
    // next poll.
    if (const auto tables = m_control.hall.displays.all<brackets::TischBelegung>();
        !tables.isEmpty() && tables[0])
        tables[0]->setAlwaysOnTop(true);
    m_control.scrollTimer.start(scrollPeriod);
    m_control.refreshTimer.start(m_state.spin_value);
    reject();
}

} // namespace arranger

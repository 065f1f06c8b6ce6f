/*
 * Shows the standings of one age class and keeps them current. A timer tick or an answering share
 * leads to refresh(), which runs bilanz_refresh() and arms the timer again unless the window has
 * closed. bilanz_refresh() polls the age-class list first, because its participant count sizes the
 * window and its round limits the calculation, and then the participant table. recompute()
 * replaces m_standings only once that table has been read and parsed.
 */
#include "swiss/form_bilanz1.h"

#include "desktop/controls.h"
#include "exchange/share_reading.h"
#include "swiss/scratch_tables.h"
#include "swiss/window_number.h"

namespace swiss {
namespace {

using exchange::Poll;
using namespace std::chrono_literals;

constexpr std::chrono::milliseconds ownPeriod = 6000ms;

} // namespace

Form_Bilanz::Form_Bilanz(display::Hall& hall, const QString& altersklasse, StandingsGrids vert_horz)
    : DisplayWindow("FORM_BILANZ"),
      m_extern_path(hall.state.extern_path_ch),
      m_altersklasse(altersklasse.trimmed()),
      m_vert_horz(vert_horz),
      m_ageClassList(m_altersklasse),
      m_timer(desktop::makeTimer(this, "Timer1", [this] { refresh(); }))
{
    setWindowTitle(exchange::swissFileForm(m_altersklasse));
    setFullSize(standingsSize(m_vert_horz, 0));
    showBoard(standingsBoard({}, m_vert_horz, 0));
}

bool Form_Bilanz::open(int windowNumber)
{
    // The number is an argument here because the opener puts it into the object name only after
    // this call; later refreshes take it from the name.
    if (bilanz_refresh(windowNumber) == Outcome::Closed)
        return false;
    armTimer();
    return true;
}

void Form_Bilanz::refresh()
{
    // A refresh can also come between two ticks, from whenKnown(); the period then counts anew
    // from here.
    m_timer->stop();
    if (bilanz_refresh(windowNumberOf(objectName())) == Outcome::Polling)
        armTimer();
}

/// Not yet known is no loss: the picture stays, and the refresh runs as soon as the share has
/// answered, not only at the next tick.
void Form_Bilanz::refreshWhenKnown(const QString& path)
{
    exchange::whenKnown(this, {path}, [this] { refresh(); });
}

void Form_Bilanz::setRefreshPeriod(std::chrono::seconds period)
{
    m_timer->start(period);
}

Form_Bilanz::Outcome Form_Bilanz::bilanz_refresh(int windowNumber)
{
    if (!m_ageClassList.poll(m_extern_path)) {
        if (m_ageClassList.pending())
            refreshWhenKnown(m_ageClassList.listPath(m_extern_path));
        return Outcome::Polling;
    }

    const QSize size = standingsSize(m_vert_horz, m_ageClassList.participants());
    // Compared before the resize: a changed participant count redraws the board even when the
    // participant table is unchanged.
    bool changed = size != maximumSize();
    setFullSize(size);

    const QString participants = exchange::participantTablePath(m_extern_path, m_altersklasse);
    switch (m_file_time.poll(participants, [&] { return recompute(windowNumber); })) {
    case Poll::Missing:
        if (m_ageClassList.participants() == 0) {
            close();
            return Outcome::Closed;
        }
        // Participants are still listed, so the window stays and only empties. The |= keeps a
        // change of size noted above.
        changed |= !m_standings.empty();
        m_standings.clear();
        // Shown again when it is back, even as it was.
        m_file_time.forget();
        break;
    case Poll::Updated:
        changed = true;
        break;
    case Poll::Pending:
        refreshWhenKnown(participants);
        break;
    case Poll::Unchanged:
    case Poll::Failed:
        break;
    }
    if (changed)
        showBoard(standingsBoard(m_standings, m_vert_horz, m_ageClassList.participants()));
    return Outcome::Polling;
}

bool Form_Bilanz::recompute(int windowNumber)
{
    // The raw table is kept beside the parsed participants because the scratch table is built from
    // it and the standings together.
    const Result<dbase::Table> table =
        exchange::readTable(exchange::participantTablePath(m_extern_path, m_altersklasse));
    if (!table)
        return false;
    Result<std::vector<exchange::SwissParticipant>> participants = exchange::parseParticipants(*table);
    if (!participants)
        return false;

    m_standings = bilanz_berechnen(std::move(*participants), m_ageClassList.currentRound());
    // Nothing reads it back; a failure to write it leaves the picture right.
    std::ignore = writeScratchTable(standingsScratchFile(windowNumber, m_altersklasse),
                                    standingsScratchTable(*table, m_standings));
    return true;
}

void Form_Bilanz::armTimer()
{
    m_timer->start(ownPeriod + staggerOf(objectName()));
}

} // namespace swiss

#pragma once

#include "office/plan.h"

namespace office {

/// Whatever is played result by result: a group, a discipline, a section of a final round, an age class.
class Event {
public:
    Event(QString name, Schedule schedule) : m_name(std::move(name)), m_schedule(schedule) {}
    virtual ~Event() = default;
    Q_DISABLE_COPY_MOVE(Event)

    const QString& name() const { return m_name; }
    bool isOver() const { return m_played >= matchCount(); }

    /// When the next result is due, as a fraction of the day. Only for an event that is not over.
    double nextResultDue() const
    {
        // One division of whole numbers rounds alike on every platform.
        const int matches = matchCount();
        const int duration = m_schedule.end - m_schedule.start;
        return (m_schedule.start * matches + duration * (m_played + 1)) / (100.0 * matches);
    }

    void playNext()
    {
        enterResult();
        ++m_played;
    }

private:
    /// The matches that get a result: no byes, no locked ones.
    virtual int matchCount() const = 0;
    virtual void enterResult() = 0;

    QString m_name;
    Schedule m_schedule;
    int m_played = 0;
};

} // namespace office

/*
 * Joins the three desks into one tournament and tracks which of their tables change. Each way to
 * play advances one or more events, then asks the desks for fresh tables and compares them with
 * those kept. The names of the differing ones go back to the caller, who can hand them to write().
 * Playing touches no disk.
 */
#include "office/tournament.h"

#include "dbase/format.h"
#include "office/ch_desk.h"
#include "office/ko_desk.h"
#include "office/rlt_desk.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace office {
namespace {

Status rewriteInPlace(const QString& path, const QByteArray& bytes)
{
    const QFileInfo former(path);
    // The time has to be read before the file is opened, since opening for writing empties it. A
    // file that did not exist has no valid time and needs no correction.
    const QDateTime formerTime = former.lastModified();
    QDir().mkpath(former.path());

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        return Failure{Failure::Kind::Other, path, file.errorString()};
    // A test enters results faster than the file system's clock ticks; readers must still see a change.
    if (formerTime.isValid() && file.fileTime(QFile::FileModificationTime) <= formerTime)
        file.setFileTime(formerTime.addMSecs(1), QFile::FileModificationTime);
    return Success();
}

} // namespace

Tournament::Tournament(const Plan& plan, quint64 seed)
{
    // The order in which the desks take their forks belongs to what a seed reproduces.
    Dice dice(seed);
    m_desks.push_back(std::make_unique<RltDesk>(plan, dice.fork()));
    m_desks.push_back(std::make_unique<KoDesk>(plan, dice.fork()));
    m_desks.push_back(std::make_unique<ChDesk>(plan, dice.fork()));
    // The pointers refer to events of the desks, which this object keeps for its whole life. Their
    // order also settles ties in nextDue().
    for (const auto& desk : m_desks)
        std::ranges::copy(desk->events(), std::back_inserter(m_events));
    updateFiles();
}

QStringList Tournament::playNext()
{
    return play(nextDue());
}

QStringList Tournament::playNext(const QString& event)
{
    const auto found = std::ranges::find(m_events, event, &Event::name);
    return play(found == m_events.end() ? nullptr : *found);
}

QStringList Tournament::playTo(double stage)
{
    // The next event is looked up afresh after each result, as playing shifts what is due. Results
    // due exactly at `stage` are included, and the tables are compared once at the end.
    for (Event* event = nextDue(); event && event->nextResultDue() <= stage; event = nextDue())
        event->playNext();
    return updateFiles();
}

QStringList Tournament::play(Event* event)
{
    if (!event || event->isOver())
        return {};
    event->playNext();
    return updateFiles();
}

Event* Tournament::nextDue() const
{
    Event* next = nullptr;
    for (Event* event : m_events) {
        // The strict comparison leaves a tie to the event listed first.
        if (!event->isOver() && (!next || event->nextResultDue() < next->nextResultDue()))
            next = event;
    }
    return next;
}

QStringList Tournament::updateFiles()
{
    QStringList changed;
    for (const auto& desk : m_desks) {
        for (auto& [file, fresh] : desk->files()) {
            // Only stored records are compared. A table that matches keeps its old copy and is not
            // reported; a new name counts as changed.
            if (m_files.contains(file) && m_files[file].storedRecords() == fresh.storedRecords())
                continue;
            fresh.setSource(file);
            m_files[file] = std::move(fresh);
            changed << file;
        }
    }
    return changed;
}

dbase::Table Tournament::table(const QString& file) const
{
    return m_files.contains(file) ? m_files.at(file) : dbase::Table();
}

Status Tournament::write(const QString& folder) const
{
    QStringList all;
    for (const auto& [file, content] : m_files)
        all << file;
    return write(folder, all);
}

Status Tournament::write(const QString& folder, const QStringList& files) const
{
    for (const QString& file : files) {
        // Writing stops at the first failure, so tables named earlier in the list are already on
        // disk by then.
        if (!m_files.contains(file))
            return Failure{Failure::Kind::Missing, file, "Diese Tabelle gehört nicht zum Turnier."};
        if (Status written = rewriteInPlace(folder + '/' + file, dbase::serialize(m_files.at(file)));
            !written)
            return written;
    }
    return Success();
}

} // namespace office

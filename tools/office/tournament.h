#pragma once

// A stand-in for the tournament office: it plays a tournament and keeps the exchange tables that the
// office's three programs would write. The same plan and seed give the same bytes everywhere.
//
//     Tournament tournament(samplePlan(), 1);
//     tournament.playTo(sampleStage);
//     const Status all = tournament.write(folder);
//     const Status changed = tournament.write(folder, tournament.playNext("02"));

#include "dbase/result.h"
#include "office/desk.h"

#include <QStringList>

#include <memory>

namespace office {

class Tournament {
public:
    /// Everything is drawn and nothing played.
    Tournament(const Plan& plan, quint64 seed);

    // The three ways to play answer the files that have changed or are new.

    /// Enters the result that is due next; nothing when all is played.
    QStringList playNext();
    /// Enters the next result of one event; nothing when it is over or unknown. An event is named by
    /// its group ("01", "H_17"), its discipline's code ("E_A"), its Swiss age class ("Mäd. U18") or its
    /// section of a final round ("Top48 H ob", "Top24 D", "Top24a H", "Haupt16 JungenU15", "Trost8 Mäd.
    /// U13").
    QStringList playNext(const QString& event);
    /// Enters all results due by a stage of the day: 0 is the draw, 1 the last final.
    QStringList playTo(double stage);

    bool isOver() const { return nextDue() == nullptr; }

    const Files& files() const { return m_files; }
    /// A table without fields when there is no such file.
    dbase::Table table(const QString& file) const;

    /// Writes all tables into an exchange folder, which is created when it is missing.
    Status write(const QString& folder) const;
    /// Rewrites some of them. Like the office's programs it does so in place, so a reader may meet a
    /// table that is cut short.
    Status write(const QString& folder, const QStringList& files) const;

private:
    Event* nextDue() const;
    QStringList play(Event* event);
    QStringList updateFiles();

    std::vector<std::unique_ptr<Desk>> m_desks;
    std::vector<Event*> m_events;
    Files m_files;
};

} // namespace office

/*
 * Runs the backup as a chain of callbacks, first the RLT part and then the KO part, with the
 * copying itself on another thread. start asks the operator and fixes both folders; whenReachable
 * leads into each part or past it, and every path closes in end, which emits finished. A missing
 * RLT folder skips only its own part. Each part that is copied pauses the refresh timer first, and
 * report starts it again, so these two must stay paired.
 */
#include "start/backup.h"

#include "desktop/message_box.h"
#include "desktop/off_thread.h"
#include "exchange/files.h"
#include "exchange/share_reading.h"
#include "start/backup_folders.h"

#include <QTimer>

namespace start {
namespace {

using namespace std::chrono_literals;

void info(const QString& text)
{
    desktop::showMessage({QMessageBox::NoIcon, "INFO:", text, 5000ms});
}

/// What became of a part of the backup, in the words the operator reads.
QString outcomeOf(const QString& program, const PartCopy& part)
{
    const QString done = QString("%1-BACKUP im  ..\\%2\\*.dbf  ").arg(program, part.folder);
    // Set means failed, and its text may be blank when there is no reason to give. The lists of
    // single files are left out then, because nothing of this part has replaced the earlier copy.
    if (part.broken) {
        return done + "NICHT erledigt !\n\n" + (part.broken->isEmpty() ? QString() : *part.broken + "\n\n")
               + "Die frühere Kopie bleibt dort erhalten.";
    }
    QString text = done + "erledigt";
    if (!part.earlierCopies.isEmpty())
        text += "\n\nNicht kopiert, aus der früheren Kopie übernommen:\n" + part.earlierCopies.join('\n');
    if (!part.lacking.isEmpty())
        text += "\n\nNicht kopiert, und in der früheren Kopie nicht vorhanden:\n" + part.lacking.join('\n');
    if (part.heldAside) {
        text +=
            QString("\n\nDie frühere Kopie '%1' ließ sich noch nicht entfernen")
                .arg(exchange::asideOf(part.folder))
            + (part.heldAside->isEmpty() ? "." : QString(": '%1' ist noch geöffnet.").arg(*part.heldAside));
    }
    return text;
}

} // namespace

Sicherung::Sicherung(const display::SharedState& state, QTimer& refreshTimer, QObject* parent)
    : QObject(parent),
      m_state(state),
      m_refreshTimer(&refreshTimer)
{
    setObjectName("Sicherung");
}

void Sicherung::start()
{
    if (m_running)
        return;
    // Set before the question, so that a second call while the question is open returns at once. A
    // No clears it again without emitting finished.
    m_running = true;
    if (!desktop::askYesNo("", "COPY  vom RLT, vom KO + Spezial-KO erstellem ?")) {
        m_running = false;
        return;
    }
    // The paths as they are now: the operator may change them while the copies are made.
    m_rltFolder = m_state.extern_path;
    m_koFolder = m_state.extern_path_2;
    desktop::showMessage(
        {QMessageBox::NoIcon, "",
         "Kopie von RLT nach 'COPY_RLT\\*.DBF'\nKopie von KO  nach 'COPY_KO\\*.DBF'\nohne Aktualisierungs-Timer !",
         4000ms});

    std::ignore = exchange::createFolder(rltBackupFolder);
    whenReachable(
        m_rltFolder, [this] { backUpRlt(); }, [this] { backUpKo(); });
}

void Sicherung::whenReachable(const QString& folder, std::function<void()> part,
                              std::function<void()> otherwise)
{
    switch (exchange::lookAtFolder(folder)) {
    case exchange::Known::Present:
        return part();
    case exchange::Known::Missing:
        return otherwise();
    case exchange::Known::Pending:
        m_copying.begin();
        // Looks again from the start when the answer comes, and may wait once more. Folder and
        // callbacks are captured by value, as the references passed in are gone by then.
        exchange::whenKnown(this, {folder},
                            [this, folder, part, otherwise] { whenReachable(folder, part, otherwise); });
    }
}

void Sicherung::backUpRlt()
{
    pauseRefresh();
    m_copying.begin();
    desktop::offTheOneThread(
        this, [folder = m_rltFolder] { return copyRlt(folder); },
        [this](const PartCopy& copied) { completeRlt(copied); });
}

void Sicherung::completeRlt(const PartCopy& copied)
{
    m_copying.end();
    for (const QString& failure : copied.failures)
        info(failure);
    // A broken part skips the question, since there will be no new copy to make the list from.
    const bool withPlayerList =
        !copied.broken
        && desktop::askYesNo("TT_ALLE.DBF  erstellen ?", "Aus den Gruppen, die  'tt_Alle.dbf'  erstellen ?");
    m_copying.begin();
    // A broken part goes through here as well: completePart replaces nothing then, but still
    // clears away the staging folder.
    desktop::offTheOneThread(
        this, [copied, withPlayerList] { return completePart(copied, withPlayerList); },
        [this](const PartCopy& part) {
            m_copying.end();
            // Only once the list stands in the backup.
            if (part.playerList) {
                desktop::showMessage({QMessageBox::Question, "ERLEDIGT !",
                                      "'tt_Alle.dbf'  aus den kopierten Gruppen erstellt !!"});
            }
            // Resumes the refresh before backUpKo pauses it again. Two pauses in a row would find
            // the timer stopped the second time, note that it had not been running, and leave it
            // off for good.
            report("RLT", part);
            backUpKo();
        });
}

void Sicherung::backUpKo()
{
    std::ignore = exchange::createFolder(koBackupFolder);
    whenReachable(
        m_koFolder,
        [this] {
            pauseRefresh();
            m_copying.begin();
            // No question comes between copying and completing here, so both run in one go on the
            // other thread, without a player list.
            desktop::offTheOneThread(
                this, [folder = m_koFolder] { return completePart(copyKo(folder), false); },
                [this](const PartCopy& part) {
                    m_copying.end();
                    for (const QString& failure : part.failures)
                        info(failure);
                    report("KO", part);
                    end();
                });
        },
        [this] { end(); });
}

void Sicherung::report(const QString& program, const PartCopy& part)
{
    info(outcomeOf(program, part));
    resumeRefresh();
}

void Sicherung::end()
{
    // Needed where a folder was waited for and then turned out to be missing: whenReachable began
    // the wait, and no copy has ended it.
    m_copying.end();
    // Cleared before the signal, so that a receiver already finds isRunning false and may start
    // anew.
    m_running = false;
    emit finished();
}

void Sicherung::pauseRefresh()
{
    m_refreshRan = m_refreshTimer && m_refreshTimer->isActive();
    if (m_refreshTimer)
        m_refreshTimer->stop();
}

void Sicherung::resumeRefresh()
{
    // A timer that was idle before the copy stays idle. The period is read now, so a change made
    // during the copy takes effect.
    if (m_refreshRan && m_refreshTimer)
        m_refreshTimer->start(m_state.spin_value);
}

} // namespace start

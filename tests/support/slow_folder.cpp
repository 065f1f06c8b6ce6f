/*
 * Lays a file system over a folder by running a Python script, and steers it while it runs through
 * small files in a separate control folder. The constructor waits for the mount and otherwise
 * leaves a reason in m_unavailable, which the test has to look at first. The methods that change
 * the behaviour each replace one control file; the notes of accesses come back the same way.
 */
#include "support/slow_folder.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QThread>

#include <algorithm>

#ifdef Q_OS_LINUX
#include <sys/mount.h>
#include <sys/stat.h>
#endif

namespace support {
namespace {

#ifdef Q_OS_LINUX
/// Whether another file system stands over the folder than over the one that holds it.
bool isMountedOver(const QString& folder)
{
    // A mounted folder has another device number than its parent, which "/.." reaches. If either
    // stat fails, it counts as not mounted.
    struct stat inside {};
    struct stat outside {};
    return ::stat(qPrintable(folder), &inside) == 0 && ::stat(qPrintable(folder + "/.."), &outside) == 0
           && inside.st_dev != outside.st_dev;
}
#endif

} // namespace

SlowFolder::SlowFolder(const QString& folder) : m_folder(QFileInfo(folder).absoluteFilePath())
{
#ifdef Q_OS_LINUX
    answerAtOnce();
    m_process.setProcessChannelMode(QProcess::ForwardedChannels);
    m_process.start("/usr/bin/python3", {SLOW_FOLDER_SCRIPT, m_folder, m_controlFolder.filePath("control")});
    // Mounting takes a moment; a few seconds mean that it failed.
    for (int attempt = 0; attempt < 500 && !isMountedOver(m_folder); ++attempt) {
        if (m_process.state() == QProcess::NotRunning)
            break;
        QThread::msleep(10);
    }
    if (!isMountedOver(m_folder))
        m_unavailable = "The slow folder could not be mounted (python3-fusepy, fuse3, /dev/fuse, root).";
#else
    m_unavailable = "Only Linux has the slow folder.";
#endif
}

SlowFolder::~SlowFolder()
{
#ifdef Q_OS_LINUX
    // A folder that still hangs could block the look at the mount below, which asks the folder
    // itself.
    answerAtOnce();
    if (m_process.state() == QProcess::NotRunning)
        return;
    // Detaching works even while files in the folder are still open.
    if (isMountedOver(m_folder))
        ::umount2(qPrintable(m_folder), MNT_DETACH);
    if (!m_process.waitForFinished(10000))
        m_process.kill();
    // Waits for a killed process too, so that m_process is not destroyed while it runs.
    m_process.waitForFinished();
#endif
}

void SlowFolder::answerAfter(std::chrono::milliseconds wait)
{
    // Written in seconds: 250 ms becomes 0.25.
    tell(QByteArray::number(std::chrono::duration<double>(wait).count()));
}

void SlowFolder::hang()
{
    tell("hang");
}

void SlowFolder::answerAtOnce()
{
    tell("");
}

void SlowFolder::answerOneAtATime(bool oneAtATime)
{
    tell(oneAtATime ? "1" : "", "control.serial");
}

void SlowFolder::refuseToOpen(const QString& name)
{
    tell(name.toUtf8(), "control.refused");
}

void SlowFolder::noteAccesses()
{
    QFile::remove(m_controlFolder.filePath("control.accesses"));
    tell("1", "control.counted");
}

QStringList SlowFolder::accesses() const
{
    QFile noted(m_controlFolder.filePath("control.accesses"));
    if (!noted.open(QIODevice::ReadOnly))
        return {};
    // A line still being written counts once it is whole.
    QStringList paths = QString::fromUtf8(noted.readAll()).split('\n');
    // What follows the last line break is empty or unfinished: "/a", "/b" and a "/c" without its
    // break give two paths.
    paths.removeLast();
    return paths;
}

int SlowFolder::accessesTo(const QString& name) const
{
    return int(std::ranges::count_if(accesses(),
                                     [&name](const QString& path) { return path.section('/', -1) == name; }));
}

void SlowFolder::tell(const QByteArray& what, const QString& file)
{
    // QSaveFile puts the new file in place only on commit, so a reader never meets a half-written
    // order.
    QSaveFile control(m_controlFolder.filePath(file));
    if (!control.open(QIODevice::WriteOnly) || control.write(what) != what.size() || !control.commit())
        qFatal("cannot tell the slow folder what to do");
}

} // namespace support

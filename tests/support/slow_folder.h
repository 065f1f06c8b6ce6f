#pragma once

// A share over the hall's WLAN as it goes away: every access answers only after a while, or not at
// all, until it comes back.

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>

namespace support {

/// While it lives, the folder and everything below it is reached through a file system of the
/// test's own that passes every access through to the files that are there, at once until it is
/// told otherwise. Off Linux, and without /dev/fuse or root, it cannot be had.
class SlowFolder {
public:
    explicit SlowFolder(const QString& folder);
    /// Answers at once again, and lets go of the folder.
    ~SlowFolder();
    Q_DISABLE_COPY_MOVE(SlowFolder)

    /// Why there is none; empty once it stands over the folder.
    const QString& unavailable() const { return m_unavailable; }

    void answerAfter(std::chrono::milliseconds wait);
    /// Every access waits until the folder answers again.
    void hang();
    void answerAtOnce();
    /// Makes one access after the other, each with its wait, as an SMB client does: eight accesses
    /// started together end after one, two, … eight waits. Or again all at once, as a local disk.
    void answerOneAtATime(bool oneAtATime = true);
    /// Opening a file of this name, in any folder below, is refused, as for a table that another
    /// program holds; an empty name refuses none.
    void refuseToOpen(const QString& name);

    /// From now on every access that the folder makes is noted, from none: the path of each within
    /// the folder, such as "/Ext_01.dbf", in the order they are made, after their wait.
    void noteAccesses();
    QStringList accesses() const;
    /// Those of the noted accesses that went to a file or folder of this name, in any folder below.
    int accessesTo(const QString& name) const;

private:
    /// Into the control file of that name.
    void tell(const QByteArray& what, const QString& file = "control");

    QString m_folder;
    QTemporaryDir m_controlFolder;
    QProcess m_process;
    QString m_unavailable;
};

} // namespace support

/// Ends the test when the slow folder could not be had: a failure on Linux, where it ought to be,
/// and a skip elsewhere.
#ifdef Q_OS_LINUX
#define VERIFY_SLOW_FOLDER(slow) QVERIFY2((slow).unavailable().isEmpty(), qPrintable((slow).unavailable()))
#else
#define VERIFY_SLOW_FOLDER(slow) QSKIP(qPrintable((slow).unavailable()))
#endif

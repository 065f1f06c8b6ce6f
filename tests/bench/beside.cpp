/*
 * Runs other programs of the build beside the benchmark and tells from the files in their working
 * folders how far they have read. Beside first has sample_settings prepare the folder, then starts
 * the program there and kills it when destroyed. The remaining functions need no contact with the
 * process: they go by the times and bytes of Podiva's copy and Webrana's pages.
 */
#include "bench/beside.h"

#include "support/sandbox.h"
#include "webpages/local_tables.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

namespace bench {
namespace {

QString binary(const QString& name)
{
    // A name with a slash is taken as a path; a bare one is looked for beside the benchmark's own
    // binary.
    return name.contains('/') ? name : QCoreApplication::applicationDirPath() + '/' + name;
}

QString groupPage(const QString& folder, int block)
{
    return folder + '/' + webpages::pageFolder + '/' + webpages::pageName(block);
}

} // namespace

std::optional<QString> ran(const QString& program, const QStringList& arguments, const QString& folder)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program == "sample_settings" ? binary(program) : program, arguments);
    // A program that cannot start, runs for more than a minute, crashes or returns a code other
    // than 0 gives no output at all.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return std::nullopt;
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

Beside::Beside(const QString& program, const QString& folder, const QString& exchange, const QString& screen)
{
    QDir().mkpath(folder);
    // Any program but "podiva" gets Webrana's settings, "pages_running" for one.
    const QString settings = program == "podiva" ? "podiva" : "webrana";
    if (!ran("sample_settings", {settings, exchange}, folder))
        qFatal("cannot prepare the working folder of %s", qPrintable(program));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!screen.isEmpty()) {
        // A platform set for the benchmark would be inherited and keep the program off the X
        // display.
        environment.remove("QT_QPA_PLATFORM");
        environment.insert("DISPLAY", screen);
    }
    m_process.setProcessEnvironment(environment);
    m_process.setWorkingDirectory(folder);
    // What the offscreen platform cannot do, it says at every window; all else goes on to our error
    // stream.
    QObject::connect(&m_process, &QProcess::readyReadStandardError, [this] {
        // canReadLine and readLine work on the current channel, which is standard output unless
        // switched. A half-written line waits for the next signal.
        m_process.setReadChannel(QProcess::StandardError);
        while (m_process.canReadLine()) {
            const QByteArray line = m_process.readLine();
            if (!line.startsWith("This plugin does not support "))
                std::fputs(line.constData(), stderr);
        }
    });
    m_process.start(binary(program), {});
}

Beside::~Beside()
{
    // The wait lets the process end before m_process is destroyed.
    m_process.kill();
    m_process.waitForFinished(10000);
}

QDateTime podivaReadAt(const QString& folder)
{
    const QFileInfo copy(folder + "/ko_zeit_S.dbf");
    return copy.exists() ? copy.lastModified() : QDateTime();
}

bool podivaReadSince(const QString& folder, const QDateTime& since)
{
    const QDateTime read = podivaReadAt(folder);
    // No copy yet counts as not read; a copy made at `since` itself counts as read.
    return read.isValid() && read >= since;
}

QByteArray webranasGroupPages(const QString& folder)
{
    QByteArray pages;
    for (int block = 1; block <= webpages::blocksOfAKind; ++block)
        pages += support::fileBytes(groupPage(folder, block));
    return pages;
}

bool webranaWroteSince(const QString& folder, const QDateTime& since)
{
    for (int block = 1; block <= webpages::blocksOfAKind; ++block) {
        // One older page is enough for false. A missing page has an invalid time, which sorts
        // before every valid one, so it counts as not written.
        if (QFileInfo(groupPage(folder, block)).lastModified() < since)
            return false;
    }
    return true;
}

} // namespace bench

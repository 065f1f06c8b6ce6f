#pragma once

// Podiva and Webrana beside Tavlora on one computer, as the hall's display computer runs them: each
// a program of its own, started in a working folder of its own on the same exchange folder.

#include <QDateTime>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <optional>

namespace bench {

/// A program of the build's bin folder run to its end in `folder`: its output, or nothing when it
/// failed.
std::optional<QString> ran(const QString& program, const QStringList& arguments, const QString& folder = {});

/// A program of the build's bin folder, started in `folder` (prepared by sample_settings as after its
/// first start on `exchange`) and ended with this. `screen` empty, it runs on the benchmark's own
/// offscreen platform; else on that X display.
class Beside {
public:
    Beside(const QString& program, const QString& folder, const QString& exchange,
           const QString& screen = {});
    ~Beside();
    Q_DISABLE_COPY_MOVE(Beside)

    bool running() const { return m_process.state() == QProcess::Running; }

private:
    QProcess m_process;
};

/// When Podiva last read the KO program's draw table, invalid before its first read: it copies the
/// table whole into its working folder whenever the table's time has changed, whether its records did
/// or not.
QDateTime podivaReadAt(const QString& folder);
/// Whether Podiva has read the draw table since `since`.
bool podivaReadSince(const QString& folder, const QDateTime& since);
/// Webrana's six group pages as they are now, one after the other.
QByteArray webranasGroupPages(const QString& folder);
/// Whether each group page of Webrana was written since `since`.
bool webranaWroteSince(const QString& folder, const QDateTime& since);

} // namespace bench

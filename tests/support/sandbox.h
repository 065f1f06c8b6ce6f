#pragma once

#include "dbase/table.h"

#include <QTemporaryDir>

namespace support {

/// A computer of the test's own: while it lives, the working folder is a new empty folder and,
/// off Windows, so is the home folder that stands for C:\.
class Sandbox {
public:
    Sandbox();
    ~Sandbox();
    Q_DISABLE_COPY_MOVE(Sandbox)

    /// A path beside the working folder.
    QString path(const QString& relative) const { return m_root.filePath(relative); }
    /// An existing exchange folder, as on another laptop.
    QString exchangeFolder() const { return path("laptop/Quendrix"); }
    QString exchangeFile(const QString& name) const { return exchangeFolder() + '/' + name; }

private:
    QTemporaryDir m_root;
    QString m_formerFolder;
    QByteArray m_formerHome;
};

/// Rewrites a file in place, as the office does. Its time always moves on, however fast the test runs.
void putFile(const QString& path, const QByteArray& bytes);
void putTable(const QString& path, const dbase::Table& table);

/// Empty when the file cannot be read.
QByteArray fileBytes(const QString& path);
/// A table without fields when the file cannot be read.
dbase::Table tableAt(const QString& path);

/// Dates a file back to noon of an earlier day.
void backdate(const QString& path, int days);

} // namespace support

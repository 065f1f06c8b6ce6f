/*
 * Gives a test folders of its own by changing the working folder and HOME, and puts both back at
 * the end. Both belong to the whole process, so two sandboxes may be nested but must not overlap
 * otherwise.
 */
#include "support/sandbox.h"

#include "dbase/format.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

namespace support {
namespace {

void setModified(const QString& path, const QDateTime& time)
{
    QFile file(path);
    // ExistingOnly makes a wrong path fail here instead of creating an empty file.
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)
        || !file.setFileTime(time, QFileDevice::FileModificationTime))
        qFatal("cannot date %s", qPrintable(path));
}

} // namespace

Sandbox::Sandbox() : m_formerFolder(QDir::currentPath()), m_formerHome(qgetenv("HOME"))
{
    for (const QString& folder : {path("home"), path("work"), exchangeFolder()})
        QDir().mkpath(folder);
    qputenv("HOME", QFile::encodeName(path("home")));
    QDir::setCurrent(path("work"));
}

Sandbox::~Sandbox()
{
    // The working folder is left before the member m_root removes it, which happens after this
    // body.
    QDir::setCurrent(m_formerFolder);
    qputenv("HOME", m_formerHome);
}

void putFile(const QString& path, const QByteArray& bytes)
{
    QFileInfo(path).dir().mkpath(".");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    // Closed before it is dated, since bytes flushed later would set the time anew.
    file.close();

    static qint64 lastWrite = 0;
    // Two writes within one millisecond still differ: after 1000, a write at 1000 is dated 1001.
    lastWrite = std::max(lastWrite + 1, QDateTime::currentMSecsSinceEpoch());
    setModified(path, QDateTime::fromMSecsSinceEpoch(lastWrite));
}

void putTable(const QString& path, const dbase::Table& table)
{
    putFile(path, dbase::serialize(table));
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

dbase::Table tableAt(const QString& path)
{
    return dbase::parse(fileBytes(path), path).valueOr({});
}

void backdate(const QString& path, int days)
{
    setModified(path, QDateTime(QDate::currentDate().addDays(-days), QTime(12, 0)));
}

} // namespace support

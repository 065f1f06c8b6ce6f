/*
 * Puts a fault on one file, or on its whole folder, for as long as a FaultOn lives, and undoes it
 * in the destructor. The file's bytes are read before the fault is made, since they are what gets
 * written back. contentsOf gives the bytes of a folder's files by relative path, so that two
 * states can be compared.
 */
#include "support/faults.h"

#include "exchange/paths.h"
#include "support/sandbox.h"

#include <QDir>
#include <QDirIterator>

namespace support {
namespace {

QString hiddenFolder(const QString& folder)
{
    return folder + ".weg";
}

/// Every byte changed in a way that no reader can mistake for a table, the length kept.
QByteArray scrambled(QByteArray bytes)
{
    // The mask runs from 0x5a to 0x60 and is never 0, so each byte really changes: a first byte
    // 0x03 becomes 0x59.
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char(bytes[i] ^ (0x5a + i % 7));
    return bytes;
}

} // namespace

FaultOn::FaultOn(const QString& folder, const QString& file, Fault fault, qsizetype length)
    : m_folder(folder),
      m_file(folder + '/' + file),
      m_fault(fault),
      m_former(fileBytes(m_file))
{
    switch (fault) {
    case Fault::Missing:
        QFile::remove(m_file);
        break;
    case Fault::Refused:
        putFile(m_file, m_former); // a new stamp, so that the program tries to read it
        // The file stays whole on disk; only the Read step on this very path fails, other steps
        // and files get no failure from here.
        m_refusal.emplace([file = m_file](exchange::DiskStep step,
                                          const QString& path) -> std::optional<Failure> {
            if (step != exchange::DiskStep::Read || QFileInfo(exchange::nativePath(path)) != QFileInfo(file))
                return std::nullopt;
            return Failure{Failure::Kind::Denied, path, "Der Zugriff auf die Datei wurde verweigert."};
        });
        break;
    case Fault::Empty:
        putFile(m_file, {});
        break;
    case Fault::CutShort:
        // Only this fault uses `length`, which must not exceed the file's size.
        putFile(m_file, m_former.first(length));
        break;
    case Fault::Scrambled:
        putFile(m_file, scrambled(m_former));
        break;
    case Fault::FolderGone:
        if (!QDir().rename(folder, hiddenFolder(folder)))
            qFatal("cannot hide %s", qPrintable(folder));
        break;
    }
}

FaultOn::~FaultOn()
{
    m_refusal.reset();
    // The folder has to be back before the file is written, because m_file lies inside it.
    if (m_fault == Fault::FolderGone && !QDir().rename(hiddenFolder(m_folder), m_folder))
        qFatal("cannot bring back %s", qPrintable(m_folder));
    putFile(m_file, m_former);
}

QMap<QString, QByteArray> contentsOf(const QString& folder)
{
    QMap<QString, QByteArray> contents;
    const QDir root(folder);
    // Hidden files count too; empty folders leave no entry.
    for (QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         files.hasNext();) {
        const QString path = files.next();
        contents.insert(root.relativeFilePath(path), fileBytes(path));
    }
    return contents;
}

} // namespace support

#include "winners/written_lists.h"

#include "exchange/files.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <map>

namespace winners {
namespace {

/// What tells a list as it was written from one saved over it: its size and a hash of its bytes.
struct Written {
    qint64 size = 0;
    QByteArray hash; ///< hexadecimal

    bool operator==(const Written&) const = default;
};

/// By the list's file name. One line per list: name, size and hash, separated by tabs.
using Notes = std::map<QString, Written>;

std::optional<Written> writtenOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    return Written{bytes.size(), QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()};
}

QString notePath(const QString& folder)
{
    return QDir(folder).filePath(writtenListsNote);
}

Notes readNotes(const QString& folder)
{
    Notes notes;
    QFile file(notePath(folder));
    if (!file.open(QIODevice::ReadOnly))
        return notes;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QList<QByteArray> parts = line.trimmed().split('\t');
        bool sized = false;
        const qint64 size = parts.value(1).toLongLong(&sized);
        if (parts.size() == 3 && sized)
            notes[QString::fromUtf8(parts[0])] = {size, parts[2]};
    }
    return notes;
}

void writeNotes(const QString& folder, const Notes& notes)
{
    if (notes.empty()) {
        exchange::removeFile(notePath(folder));
        return;
    }
    QByteArray text;
    for (const auto& [name, written] : notes)
        text += name.toUtf8() + '\t' + QByteArray::number(written.size) + '\t' + written.hash + '\n';
    // A note that is lost only keeps lists that could have gone.
    std::ignore = exchange::replaceFile(notePath(folder), text, exchange::Durability::Scratch);
}

} // namespace

void noteWrittenList(const QString& path)
{
    const QFileInfo list(path);
    const std::optional<Written> written = writtenOf(path);
    if (!written)
        return;
    Notes notes = readNotes(list.absolutePath());
    notes[list.fileName()] = *written;
    writeNotes(list.absolutePath(), notes);
}

void removeUnchangedLists(const QString& folder)
{
    const Notes notes = readNotes(folder);
    if (notes.empty())
        return;
    const QDir lists(folder);
    Notes left;
    for (const auto& [name, written] : notes) {
        const QString path = lists.filePath(name);
        if (writtenOf(path) == written && !QFile::remove(path))
            left[name] = written;
    }
    writeNotes(folder, left);
}

} // namespace winners

/*
 * Names what a folder lies on from its path, and off Windows from the kernel's mount table,
 * without touching the folder itself.
 */
#include "exchange/share_of.h"

#include <QFile>

namespace exchange {

#ifdef Q_OS_WIN

QString shareOf(const QString& folder)
{
    if (folder.startsWith("//")) {
        // The search starts behind the two leading slashes: "//Server/Data/x" gives "//server".
        const qsizetype serverEnd = folder.indexOf('/', 2);
        return (serverEnd < 0 ? folder : folder.left(serverEnd)).toCaseFolded();
    }
    return folder.left(2).toCaseFolded(); // the drive
}

#else

namespace {

/// The mount point as /proc/self/mountinfo writes it: blanks and their kin as octal escapes.
QString unescaped(const QByteArray& field)
{
    QByteArray plain;
    for (qsizetype at = 0; at < field.size(); ++at) {
        // An escape is a backslash and three octal digits: "\040" is 32, a blank. The loop's own
        // step skips the fourth character.
        if (field[at] == '\\' && at + 3 < field.size()) {
            bool octal = false;
            const int code = field.mid(at + 1, 3).toInt(&octal, 8);
            if (octal) {
                plain += char(code);
                at += 3;
                continue;
            }
        }
        plain += field[at];
    }
    // Decoded only when complete, since one letter may consist of several bytes.
    return QFile::decodeName(plain);
}

bool liesBelow(const QString& folder, const QString& mountPoint)
{
    // The added slash keeps "/mnt/ab" from lying below "/mnt/a". The root is tested by itself, as
    // "//" would match no ordinary path.
    return mountPoint == "/" || folder == mountPoint || folder.startsWith(mountPoint + '/');
}

} // namespace

QString shareOf(const QString& folder)
{
    // The kernel's own table: reading it never waits for a share.
    QFile table("/proc/self/mountinfo");
    if (!table.open(QIODevice::ReadOnly))
        return "/";
    QString longest;
    for (const QByteArray& line : table.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() < 5)
            continue;
        const QString mountPoint = unescaped(fields[4]);
        // The deepest mount wins: for "/mnt/office/data", "/mnt/office" beats "/".
        if (mountPoint.size() > longest.size() && liesBelow(folder, mountPoint))
            longest = mountPoint;
    }
    return longest.isEmpty() ? "/" : longest;
}

#endif

} // namespace exchange

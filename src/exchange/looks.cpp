#include "exchange/looks.h"

#include <QFileInfo>

#include <cerrno>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace exchange {

Failure failureOf(int error, const QString& path)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
#ifdef ELOOP
    case ELOOP:
#endif
        return {Failure::Kind::Missing, path, "Die Datei fehlt."};
    case EACCES:
    case EPERM:
        return {Failure::Kind::Denied, path, "Der Zugriff auf die Datei wurde verweigert."};
    default:
        // EIO, ETIMEDOUT, ECONNABORTED, EHOSTDOWN and their kin: the share is away for the while.
        return {Failure::Kind::Pending, path, "Die Freigabe antwortet nicht."};
    }
}

#ifdef Q_OS_WIN

// Windows reports a vanished server as a missing file, after its own wait.
Result<LookedAt> lookNow(const QString& native, const QString& path)
{
    const QFileInfo info(native);
    if (!info.exists())
        return Failure{Failure::Kind::Missing, path, "Die Datei fehlt."};
    const auto kind = info.isFile()  ? LookedAt::Kind::File
                      : info.isDir() ? LookedAt::Kind::Folder
                                     : LookedAt::Kind::Other;
    return LookedAt{kind, info.lastModified(), info.size()};
}

#else

Result<LookedAt> lookNow(const QString& native, const QString& path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(native).constData(), &status) != 0) {
        Failure failure = failureOf(errno, path);
        if (failure.kind == Failure::Kind::Denied)
            failure.kind = Failure::Kind::Missing; // a folder that we may not look into has no files for us
        return failure;
    }
    const auto kind = S_ISREG(status.st_mode)   ? LookedAt::Kind::File
                      : S_ISDIR(status.st_mode) ? LookedAt::Kind::Folder
                                                : LookedAt::Kind::Other;
    // As QFileInfo::lastModified() has it: milliseconds, in local time.
    const qint64 milliseconds = qint64(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1'000'000;
    return LookedAt{kind, QDateTime::fromMSecsSinceEpoch(milliseconds), qint64(status.st_size)};
}

#endif

} // namespace exchange

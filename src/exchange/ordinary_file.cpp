/*
 * Opens a file for reading without waiting; off Windows, it judges what was really opened, not
 * what the name stood for earlier.
 */
#include "exchange/ordinary_file.h"

#include "exchange/looks.h"

#ifndef Q_OS_WIN
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace exchange {
namespace {

Failure refused(const QString& path)
{
    return {Failure::Kind::Denied, path, "Der Zugriff auf die Datei wurde verweigert."};
}

} // namespace

#ifdef Q_OS_WIN

// Pipes do not live among the files of a folder here.
Status openOrdinaryFile(QFile& file, const QString& path)
{
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return refused(path);
    return Success();
}

#else

Status openOrdinaryFile(QFile& file, const QString& path)
{
    // O_NONBLOCK lets the open return at once even when the name belongs to a pipe without a
    // writer.
    const int descriptor =
        ::open(QFile::encodeName(file.fileName()).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return failureOf(errno, path);
    struct stat opened {};
    if (::fstat(descriptor, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(descriptor);
        return Failure{Failure::Kind::Missing, path, "Die Datei fehlt."};
    }
    // On success the QFile owns the descriptor and closes it; until then, each failing path must
    // close it here.
    if (!file.open(descriptor, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return refused(path);
    }
    return Success();
}

#endif

} // namespace exchange

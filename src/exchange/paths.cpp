#include "exchange/paths.h"

#include <QDir>
#include <QDirIterator>

#include <algorithm>

namespace exchange {

#ifdef Q_OS_WIN

QString nativeSpelling(const QString& path)
{
    return QDir::fromNativeSeparators(path);
}

QString nativePath(const QString& path)
{
    return nativeSpelling(path);
}

#else

namespace {

QString withExistingCase(const QString& path)
{
    if (path.isEmpty() || QFileInfo::exists(path))
        return path;

    const qsizetype nameStart = path.lastIndexOf('/') + 1;
    const QString name = path.mid(nameStart);
    const QString folder = nameStart == 0 ? QString() : withExistingCase(path.left(nameStart - 1)) + '/';
    for (QDirIterator entries(folder + '.'); entries.hasNext();) {
        entries.next();
        if (entries.fileName().compare(name, Qt::CaseInsensitive) == 0)
            return folder + entries.fileName();
    }
    return folder + name;
}

} // namespace

QString nativeSpelling(const QString& path)
{
    QString native = QString(path).replace('\\', '/');
    if (native.startsWith("C:/", Qt::CaseInsensitive))
        native.replace(0, 2, QDir::homePath());
    return native;
}

QString nativePath(const QString& path)
{
    return withExistingCase(nativeSpelling(path));
}

#endif

bool isPlainFileName(QStringView name)
{
    return std::ranges::none_of(name, [](QChar c) {
        return QStringView(u"/\\:").contains(c) || c.category() == QChar::Other_Control;
    });
}

QString inFolder(const QString& folder, const QString& name)
{
    if (folder.isEmpty() || !isPlainFileName(name))
        return {};
    return folder + '\\' + name;
}

} // namespace exchange

#include "exchange/paths.h"

#include "exchange/held_listings.h"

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

/// The name in the folder's listing: as written when it is there so, else the first one that differs
/// only in case, else as written.
QString inListing(const listings::Listing& listing, const QString& name)
{
    if (listing.names.contains(name))
        return listing.folder + name;
    const auto found = std::ranges::find_if(listing.names, [&name](const QString& entry) {
        return entry.compare(name, Qt::CaseInsensitive) == 0;
    });
    return listing.folder + (found == listing.names.end() ? name : *found);
}

/// While listings are held, the name is taken from its folder's listing at once: a look at the name as
/// written first would cost an access for every name. The folders above are still looked at first.
QString withExistingCase(const QString& path, bool fromTheListing)
{
    if (path.isEmpty())
        return path;
    const qsizetype nameStart = path.lastIndexOf('/') + 1;
    const QString writtenFolder = path.left(nameStart);
    const QString name = path.mid(nameStart);
    if (const listings::Listing* held = listings::heldFor(writtenFolder))
        return inListing(*held, name);
    if (!fromTheListing && QFileInfo::exists(path))
        return path;

    listings::Listing listing{
        nameStart == 0 ? QString() : withExistingCase(path.left(nameStart - 1), false) + '/', {}};
    for (QDirIterator entries(listing.folder + '.'); entries.hasNext();) {
        entries.next();
        listing.names << entries.fileName();
    }
    const QString found = inListing(listing, name);
    listings::keep(writtenFolder, std::move(listing));
    return found;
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
    return withExistingCase(nativeSpelling(path), listings::areHeld());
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

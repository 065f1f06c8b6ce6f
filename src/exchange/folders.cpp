#include "exchange/folders.h"

#include "exchange/paths.h"

namespace exchange {
namespace {

const QString exchangeName = "Quendrix";
const QString swissName = "CH-TURNIER";

/// The name of the last folder of a path (-1), or of the one before it (-2).
QString folderName(QString path, int position)
{
    return path.replace('\\', '/').section('/', position, position);
}

} // namespace

bool isExchangeFolder(const QString& folder)
{
    return folderName(folder, -1).startsWith(exchangeName, Qt::CaseInsensitive);
}

std::optional<QString> swissFolderOf(const QString& folder)
{
    if (isExchangeFolder(folder))
        return inFolder(folder, swissName);
    if (folderName(folder, -2).compare(exchangeName, Qt::CaseInsensitive) == 0
        && folderName(folder, -1).startsWith(swissName, Qt::CaseInsensitive))
        return folder;
    return std::nullopt;
}

} // namespace exchange

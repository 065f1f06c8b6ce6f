/*
 * Passes the read straight on, adding no retry of its own.
 */
#include "exchange/err_refresh.h"

namespace exchange {

Result<dbase::Table> err_refresh(const QString& path)
{
    return readTable(path);
}

} // namespace exchange

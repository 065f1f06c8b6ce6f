#pragma once

// Tables as a few lines of text, for fixtures and for expectations.

#include "dbase/table.h"

#include <QStringList>

namespace support {

/// makeTable("Gruppe C4, Gr_Sys N2, akt L1", {"01|4|T", "02|6|F"})
dbase::Table makeTable(const QString& layout, const QStringList& records = {});

/// "GRUPPE C4, GR_SYS N2, AKT L1"
QString layoutOf(const dbase::Table& table);

/// {"01|4|T", "02|6|F"}: the trimmed texts of the named fields, or of all.
QStringList recordsOf(const dbase::Table& table, const QStringList& fields = {});

} // namespace support

#pragma once

// Bytes <-> Table. We read every dialect met in the wild and write one.

#include "dbase/result.h"
#include "dbase/table.h"

namespace dbase {

/// All of the table or a failure, never a part of it. `file` only names the bytes.
Result<Table> parse(QByteArrayView bytes, const QString& file);

/// Version 0x30, code page 1252, field names in capitals.
QByteArray serialize(const Table& table);

/// The length of the header that serialize() writes.
int headerLength(const Table& table);

} // namespace dbase

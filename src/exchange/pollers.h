#pragma once

// What files.cpp asks of the pollers of share_reading.h. Every function answers at once, from what
// the pollers have found so far, and asks them to find what it lacks.

#include "exchange/files.h"

namespace exchange::pollers {

Known lookAt(const QString& path);
Known lookAtFolder(const QString& path);
std::optional<Stamp> stampOf(const QString& path);
bool hasArrived(const QString& path);
Result<QByteArray> readFile(const QString& path);

} // namespace exchange::pollers

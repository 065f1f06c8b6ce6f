#pragma once

// The office programs keep their tables in a folder "Quendrix" on drive C: of their laptop, the CH
// program in its subfolder "CH-TURNIER". Windows may append a digit to the name of a share.

#include <QString>

#include <optional>

namespace exchange {

// The exchange folders of this computer.
inline const QString localExchangeFolder = "C:\\Quendrix";
inline const QString localSwissFolder = "C:\\Quendrix\\CH-TURNIER";

bool isExchangeFolder(const QString& folder);

/// The folder of the Swiss-system tables, given an exchange folder or that folder itself.
std::optional<QString> swissFolderOf(const QString& folder);

} // namespace exchange

#pragma once

// What the hall's network and the office do to an exchange table while a program polls it.

#include "exchange/files.h"

#include <QMap>

namespace support {

enum class Fault {
    Missing,    ///< the office has deleted it for a moment
    Refused,    ///< another program holds it
    Empty,      ///< the office has just created it
    CutShort,   ///< the office is still writing it
    Scrambled,  ///< the network has spoilt its bytes
    FolderGone, ///< the share is lost
};

/// While it lives, a file of the folder suffers the fault, or the whole folder is gone. Afterwards the
/// file is written again as the office does, so that every program sees that it changed. A cut keeps
/// the first `length` bytes.
class FaultOn {
public:
    FaultOn(const QString& folder, const QString& file, Fault fault, qsizetype length = 0);
    ~FaultOn();
    Q_DISABLE_COPY_MOVE(FaultOn)

private:
    QString m_folder;
    QString m_file;
    Fault m_fault;
    QByteArray m_former;
    std::optional<exchange::DiskOverride> m_refusal;
};

/// Every file below the folder, by its path within it, with its bytes.
QMap<QString, QByteArray> contentsOf(const QString& folder);

} // namespace support

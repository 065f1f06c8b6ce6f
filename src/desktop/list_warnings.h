#pragma once

// What the operator is told when the office's selection lists are missing or not from today.

#include "desktop/message_box.h"

#include <QDate>

namespace desktop {

/// "26.12.26"
QString shortDate(QDate date);

/// Both the RLT and the KO folder can be reached, and neither holds its list.
Message missingListsWarning(const QString& rltPath);

Message staleDataWarning(const QString& text);

/// The text of that warning for one list: `data` is "KO-Daten" and `program` "KO", for example.
QString staleListText(const QString& data, const QString& program, QDate date);

} // namespace desktop

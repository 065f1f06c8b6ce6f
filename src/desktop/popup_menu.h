#pragma once

#include <QStringList>

#include <optional>

namespace desktop {

/// Opens a pop-up menu at the mouse pointer: a heading, if any, then the entries, where an empty
/// entry is a separator line. Waits for the choice, like a box. Answers the chosen entry's index
/// among the non-empty ones; nothing when the menu is closed without a choice.
std::optional<int> choosePopupEntry(const QString& heading, const QStringList& entries);

} // namespace desktop

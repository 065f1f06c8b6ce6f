#pragma once

// A Swiss-system window learns its number from its name, "FORM__CH_TURNIER_12", which its opener
// gives it after the first refresh. The number names its scratch tables; the name's last digit
// staggers its timer, so that windows of different numbers do not all read the network at once.

#include <QString>

#include <chrono>

namespace swiss {

/// The whole number after the last "_"; 0 when that is no number.
int windowNumberOf(const QString& name);

/// 70 ms for each unit of the name's last character, when that is a digit.
std::chrono::milliseconds staggerOf(const QString& name);

} // namespace swiss

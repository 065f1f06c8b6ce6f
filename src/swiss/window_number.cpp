/*
 * Reads a window's number and its timer delay from the end of its name.
 */
#include "swiss/window_number.h"

namespace swiss {

int windowNumberOf(const QString& name)
{
    bool isNumber = false;
    const int number = QStringView(name).sliced(name.lastIndexOf('_') + 1).toInt(&isNumber);
    return isNumber ? number : 0;
}

std::chrono::milliseconds staggerOf(const QString& name)
{
    constexpr std::chrono::milliseconds step{70};
    const QChar last = name.isEmpty() ? QChar() : name.back();
    // Other scripts' digits also pass isDigit(), hence the ASCII bound; a name ending in "_12"
    // gives 2 * 70 = 140 ms.
    return last.isDigit() && last.unicode() < 128 ? step * (last.unicode() - '0')
                                                  : std::chrono::milliseconds(0);
}

} // namespace swiss

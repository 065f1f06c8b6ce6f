/*
 * Counts the operator's waits that are on and calls the shower only when the count leaves zero or
 * returns to it.
 */
#include "exchange/operator_wait.h"

#include <utility>

namespace exchange {
namespace {

int waits = 0;
std::function<void(bool)> shower;

void tell(bool waiting)
{
    if (shower)
        shower(waiting);
}

} // namespace

OperatorWait::~OperatorWait()
{
    end();
}

void OperatorWait::begin()
{
    if (std::exchange(m_on, true))
        return;
    if (waits++ == 0)
        tell(true);
}

void OperatorWait::end()
{
    if (!std::exchange(m_on, false))
        return;
    if (--waits == 0)
        tell(false);
}

bool operatorWaits()
{
    return waits > 0;
}

void showOperatorWaitsBy(std::function<void(bool waiting)> show)
{
    // The former shower must hear false before it is replaced, or its sign would stay on.
    if (waits > 0)
        tell(false);
    shower = std::move(show);
    if (waits > 0)
        tell(true);
}

} // namespace exchange

/*
 * Gives reads and copies of tables their second try after a pause, which sleeps unless a
 * PauseOverride has put a function in its place.
 */
#include "exchange/retry.h"

#include <QThread>

namespace exchange {
namespace {

PauseOverride::Function pauseReplacement;

} // namespace

void pause(std::chrono::milliseconds duration)
{
    if (pauseReplacement)
        pauseReplacement(duration);
    else
        QThread::msleep(duration.count());
}

PauseOverride::PauseOverride(Function replacement)
    : m_former(std::exchange(pauseReplacement, std::move(replacement)))
{
}

// Overrides nest, each restoring the one before, so they must end in the reverse order of their
// beginning.
PauseOverride::~PauseOverride()
{
    pauseReplacement = m_former;
}

Result<dbase::Table> readTableWithRetry(const QString& path)
{
    return withRetry(pauseBeforeReread, [&] { return readTable(path); });
}

Status writeCopyWithRetry(const QString& path, const dbase::Table& table)
{
    return withRetry(pauseBeforeRecopy, [&] { return writeTable(path, table, Durability::Scratch); });
}

} // namespace exchange

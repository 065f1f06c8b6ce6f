/*
 * Repeats a refused copy and counts its failures; the table writer accepts only a count of 0.
 */
#include "exchange/copy_err_t16.h"

namespace exchange {

int copy_err_t16(const std::function<Status()>& copy)
{
    int kurzvari = 0;
    for (;;) {
        const Status outcome = copy();
        if (outcome)
            return kurzvari;
        ++kurzvari;
        // Two refusals and then a success answer 2; a hundred refusals answer 100.
        if (outcome.failure().kind != Failure::Kind::Denied || kurzvari % copyAttempts == 0)
            return kurzvari;
    }
}

Status writeCopyAtFirstAttempt(const QString& path, const dbase::Table& table)
{
    std::optional<Failure> first;
    const int kurzvari = copy_err_t16([&] {
        Status written = writeTable(path, table, Durability::Scratch);
        // Later tries must not overwrite the first failure, which is the one reported even when a
        // later try succeeds.
        if (!written && !first)
            first = written.failure();
        return written;
    });
    if (kurzvari == 0)
        return Success();
    return *first;
}

} // namespace exchange

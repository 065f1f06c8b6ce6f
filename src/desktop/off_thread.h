#pragma once

// Work that may wait on a share runs on a thread of its own; the one thread goes on handling events
// and takes the result when it comes.

#include <QFuture>
#include <QObject>
#include <QPromise>

#include <thread>
#include <type_traits>

namespace desktop {

/// Runs `work` on a thread of its own and then hands its result to `then` on the thread of
/// `receiver`; nothing is handed once `receiver` is gone. The thread is not waited for: a share that
/// hangs must not hold the program's end either, so `work` takes what it needs by value.
template <typename Work, typename Then>
void offTheOneThread(QObject* receiver, Work work, Then then)
{
    using Outcome = std::invoke_result_t<Work>;
    QPromise<Outcome> promise;
    promise.future().then(receiver, std::move(then));
    std::thread([promise = std::move(promise), work = std::move(work)]() mutable {
        promise.start();
        promise.addResult(work());
        promise.finish();
    }).detach();
}

} // namespace desktop

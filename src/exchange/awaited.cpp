#include "exchange/awaited.h"

#include "exchange/operator_wait.h"
#include "exchange/share_reading.h"

#include <QPointer>

#include <memory>

namespace exchange {

Known Awaited::look(const QString& path)
{
    const Known known = lookAt(path);
    if (known == Known::Pending)
        note(path);
    return known;
}

Known Awaited::lookFolder(const QString& path)
{
    const Known known = lookAtFolder(path);
    if (known == Known::Pending)
        note(path);
    return known;
}

bool Awaited::read(const QString& path)
{
    // Asked for with its bytes from the first question, so that the read comes with the look.
    const bool arrived = hasArrived(path);
    if (look(path) != Known::Present)
        return false;
    if (arrived)
        return true;
    note(path);
    return false;
}

void Awaited::note(const QString& path)
{
    if (!m_paths.contains(path))
        m_paths << path;
}

namespace {

/// Stands for one waiting action: the receiver of its wait, so that dropping it drops the wait. The
/// operator sees that it waits between its tries; during a try, which may open the action's window
/// or box, it does not.
class Waiter : public QObject {
public:
    Waiter(QObject* owner, const QString& name) : QObject(owner) { setObjectName(name); }

    OperatorWait shown;
};

Waiter* waiterOf(QObject* owner, const QString& name)
{
    return dynamic_cast<Waiter*>(owner->findChild<QObject*>(name, Qt::FindDirectChildrenOnly));
}

void drop(Waiter* waiter)
{
    waiter->shown.end();
    // Not deleted at once: the wait that calls back may be the one that ends here.
    waiter->setObjectName({});
    waiter->setParent(nullptr);
    waiter->deleteLater();
}

void tryNow(const QPointer<QObject>& owner, const QString& name,
            const std::shared_ptr<std::function<Awaited()>>& attempt)
{
    const QPointer<Waiter> waiter = waiterOf(owner, name);
    if (waiter)
        waiter->shown.end();
    const Awaited waits = (*attempt)();
    // The try may have run a dialog, during which the owner went or a new start took over.
    if (!owner || waiterOf(owner, name) != waiter)
        return;
    if (waits.isEmpty()) {
        if (waiter)
            drop(waiter);
        return;
    }
    Waiter* receiver = waiter ? waiter.data() : new Waiter(owner, name);
    receiver->shown.begin();
    // A waiter that has been replaced or dropped may still be called before it goes.
    whenKnown(receiver, waits.paths(), [owner, receiver = QPointer(receiver), name, attempt] {
        if (owner && receiver && waiterOf(owner, name) == receiver)
            tryNow(owner, name, attempt);
    });
}

} // namespace

void untilKnown(QObject* owner, const QString& name, std::function<Awaited()> attempt)
{
    stopWaiting(owner, name);
    tryNow(owner, name, std::make_shared<std::function<Awaited()>>(std::move(attempt)));
}

void stopWaiting(QObject* owner, const QString& name)
{
    if (Waiter* waiter = waiterOf(owner, name))
        drop(waiter);
}

} // namespace exchange

#include "exchange/awaited.h"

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
    if (look(path) != Known::Present)
        return false;
    if (hasArrived(path))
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

/// Stands for one waiting action: the receiver of its wait, so that dropping it drops the wait.
QObject* waiterOf(QObject* owner, const QString& name)
{
    return owner->findChild<QObject*>(name, Qt::FindDirectChildrenOnly);
}

void tryNow(QObject* owner, const QString& name, const std::shared_ptr<std::function<Awaited()>>& attempt)
{
    const Awaited waits = (*attempt)();
    if (waits.isEmpty()) {
        stopWaiting(owner, name);
        return;
    }
    QObject* waiter = waiterOf(owner, name);
    if (!waiter) {
        waiter = new QObject(owner);
        waiter->setObjectName(name);
    }
    // A waiter that has been replaced or dropped may still be called before it goes.
    whenKnown(waiter, waits.paths(), [owner = QPointer(owner), waiter = QPointer(waiter), name, attempt] {
        if (owner && waiter && waiterOf(owner, name) == waiter)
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
    // Not deleted at once: the wait that calls back may be the one that ends here.
    if (QObject* waiter = waiterOf(owner, name)) {
        waiter->setObjectName({});
        waiter->setParent(nullptr);
        waiter->deleteLater();
    }
}

} // namespace exchange

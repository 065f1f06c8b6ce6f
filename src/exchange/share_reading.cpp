#include "exchange/share_reading.h"

#include <QTimer>

namespace exchange {

ShareReading::ShareReading(Settings) {}

ShareReading::~ShareReading() = default;

bool isReadByPoller(const QString&)
{
    return false;
}

void whenKnown(QObject* receiver, const QStringList&, std::function<void()> then)
{
    QTimer::singleShot(0, receiver, std::move(then));
}

} // namespace exchange

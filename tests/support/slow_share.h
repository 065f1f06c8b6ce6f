#pragma once

// A display window on an exchange folder that answers slowly, or not at all, as the hall's WLAN
// does: what it shows, and which lamps it lights, while the share's answers are on their way.

#include <QMetaType>
#include <QString>

#include <chrono>

namespace support {

/// One kind of window as the office feeds it. Edition 1 of its tables puts one name in front,
/// edition 2 another.
class ShareSubject {
public:
    virtual ~ShareSubject() = default;

    /// The folder that the share holds, as the test's own files reach it.
    virtual QString share() const = 0;
    virtual void put(int edition) = 0;
    virtual void open() = 0;
    /// Fires the timer that polls the window's tables.
    virtual void tick() = 0;
    /// The lamp lit now: "green", "yellow", "red", or nothing.
    virtual QString lamp() const = 0;
    /// The name in front, and what it is in each edition.
    virtual QString picture() const = 0;
    virtual QString nameIn(int edition) const = 0;
};

/// How the share answers: every access after a while, or none at all for a good while.
struct ShareCase {
    std::chrono::milliseconds wait{0};
    bool hangs = false;
};

/// Opens the window on the share while the share answers each access after `wait`, and changes its
/// table; or, when the share hangs, once the window shows edition 1. A slow share shows each
/// edition within a few ticks and lights neither yellow nor red; one that answers within 40 ms
/// fills the window before its first tick, once the answer has come. A share that hangs lights no lamp
/// until it has answered nothing for its silence, then `missingLamp` (nothing for a window without
/// lamps) over the picture of edition 1; edition 2 comes within a few ticks after it answers again.
/// Ticks stand a second apart, so that the pollers' threads have the time of a window's period.
void followTheShare(ShareSubject& subject, ShareCase share, const QString& missingLamp);

/// The rows of a test over followTheShare(): 40 and 250 ms an access, and a hang.
void addShareRows();

} // namespace support

Q_DECLARE_METATYPE(support::ShareCase)

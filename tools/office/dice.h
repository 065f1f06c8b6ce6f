#pragma once

#include <QtGlobal>

#include <utility>

namespace office {

/// Chance that is the same on every platform, which the standard's distributions and shuffle are
/// not. The generator is SplitMix64.
class Dice {
public:
    explicit Dice(quint64 seed) : m_state(seed) {}

    /// 0 to limit - 1.
    int below(qsizetype limit) { return int(next() % quint64(limit)); }
    int between(int lowest, int highest) { return lowest + below(highest - lowest + 1); }
    bool chance(int percent) { return below(100) < percent; }

    template <typename List>
    void shuffle(List& list)
    {
        for (int count = int(list.size()); count > 1; --count)
            std::swap(list[count - 1], list[below(count)]);
    }

    /// Dice for one event, so that its results do not depend on what is played beside it.
    Dice fork() { return Dice(next()); }

private:
    quint64 next()
    {
        quint64 bits = m_state += 0x9E3779B97F4A7C15;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
        return bits ^ (bits >> 31);
    }

    quint64 m_state;
};

} // namespace office

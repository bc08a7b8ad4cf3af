#pragma once
// TickClock: a monotonic clock in milliseconds that is cheap enough to read around every
// small step of a computation: the processor's time-stamp counter where it ticks at one
// constant rate, calibrated once against the steady clock; the steady clock elsewhere.
#include <cstdint>

namespace Platform {

class TickClock {
public:
    /// Milliseconds since an arbitrary start of the process; never decreases on one
    /// thread. Only differences of two readings mean anything.
    static double Milliseconds();
    /// Whether the readings come from the processor's counter (false: the steady clock).
    static bool ReadsCounter();
};

}  // namespace Platform

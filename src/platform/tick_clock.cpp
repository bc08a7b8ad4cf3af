#include "platform/tick_clock.h"

#include <chrono>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <cpuid.h>
#include <x86intrin.h>
#define RUMMY_TICK_COUNTER 1
#endif

namespace Platform {
namespace {

double SteadyMilliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

#ifdef RUMMY_TICK_COUNTER

// The steady clock reads the counter too, but through the C library and the kernel's
// page of time values, which costs several times the counter itself; a step timer reads
// the clock twice for every step of a computation (a few microseconds of work).

/// Whether the counter ticks at one rate whatever the core's speed and sleep states
/// (the invariant time-stamp counter, bit 8 of EDX of leaf 0x80000007).
bool CounterIsInvariant() {
    unsigned int eax = 0, ebx = 0, ecx = 0, edx = 0;
    if (__get_cpuid_max(0x80000000u, nullptr) < 0x80000007u) return false;
    if (!__get_cpuid(0x80000007u, &eax, &ebx, &ecx, &edx)) return false;
    return (edx & (1u << 8)) != 0;
}

/// One reading of the steady clock with the counter just before and after it; `spread`
/// is how many ticks lay between the two (small unless the thread was interrupted).
struct Pairing {
    std::uint64_t ticks;
    double milliseconds;
    std::uint64_t spread;
};

Pairing ReadPair() {
    Pairing best{0, 0, ~std::uint64_t{0}};
    // The tightest of a few tries: an interruption between the readings would spoil one.
    for (int attempt = 0; attempt < 5; ++attempt) {
        const std::uint64_t before = __rdtsc();
        const double milliseconds = SteadyMilliseconds();
        const std::uint64_t after = __rdtsc();
        if (after - before < best.spread) best = {before + (after - before) / 2, milliseconds, after - before};
    }
    return best;
}

/// The counter's scale, measured once against the steady clock over a few milliseconds
/// (an error of a microsecond in either end is a few parts in ten thousand).
struct Calibration {
    bool counter = false;
    std::uint64_t startTicks = 0;
    double startMilliseconds = 0;
    double millisecondsPerTick = 0;
};

Calibration Calibrate() {
    Calibration calibration;
    if (!CounterIsInvariant()) return calibration;
    constexpr double SPAN_MILLISECONDS = 4.0;
    const Pairing start = ReadPair();
    Pairing end = ReadPair();
    while (end.milliseconds - start.milliseconds < SPAN_MILLISECONDS) end = ReadPair();
    if (end.ticks <= start.ticks) return calibration;
    calibration.counter = true;
    calibration.startTicks = start.ticks;
    calibration.startMilliseconds = start.milliseconds;
    calibration.millisecondsPerTick =
        (end.milliseconds - start.milliseconds) / static_cast<double>(end.ticks - start.ticks);
    return calibration;
}

const Calibration& TheCalibration() {
    static const Calibration calibration = Calibrate();
    return calibration;
}

#endif

}  // namespace

double TickClock::Milliseconds() {
#ifdef RUMMY_TICK_COUNTER
    const Calibration& calibration = TheCalibration();
    if (calibration.counter) {
        // Counted from the calibration, so that the double keeps the fractions of a tick.
        const auto ticks = static_cast<std::int64_t>(__rdtsc() - calibration.startTicks);
        return calibration.startMilliseconds + static_cast<double>(ticks) * calibration.millisecondsPerTick;
    }
#endif
    return SteadyMilliseconds();
}

bool TickClock::ReadsCounter() {
#ifdef RUMMY_TICK_COUNTER
    return TheCalibration().counter;
#else
    return false;
#endif
}

}  // namespace Platform

#pragma once
// The game's random sources: one process-wide source for uniform ranges (shuffles,
// rolls, effects), a seedable generator that a component may own, and fresh random
// identifiers. The game never seeds anything; tests, the simulator and the benchmarks
// seed the process-wide source so that a run can be repeated exactly.
#include <cstdint>
#include <random>

#include "platform/uuid.h"

namespace Platform {

/// A seedable pseudo-random generator owned by one component.
class RandomGenerator {
public:
    /// Seeded from the process-wide source, so a seeded run stays reproducible.
    RandomGenerator();
    explicit RandomGenerator(std::uint64_t seed);

    /// A non-negative integer below 2^31 - 1.
    int Next();
    /// An integer in [0, maxExclusive); 0 when maxExclusive <= 0.
    int Next(int maxExclusive);
    /// An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Next(int minInclusive, int maxExclusive);
    /// A double in [0, 1).
    double NextDouble();

private:
    std::mt19937_64 engine_;
};

/// The process-wide source.
class Random {
public:
    /// An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    /// A float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    /// A float in [0, 1].
    static float Value();
    /// A 64-bit value for seeding other generators.
    static std::uint64_t NextSeed();
    /// A random version-4 identifier. From the operating system's source unless the
    /// process-wide source was seeded, in which case it is drawn from that seed too.
    static Uuid NewIdentifier();

    /// Makes every later draw (identifiers included) follow this seed.
    static void Seed(std::uint64_t seed);
    /// Back to an unseeded source and operating-system identifiers.
    static void Unseed();
    static bool IsSeeded();
};

}  // namespace Platform

/*
 * Draws numbers, seeds and identifiers from 64-bit Mersenne Twister engines. The static Random
 * calls share one engine per thread, while a RandomGenerator owns its own, seeded by a single draw
 * from the thread's engine unless a seed is given. Seed and Unseed affect only the calling thread,
 * so a repeatable run must seed on the thread that draws, before its first draw.
 */
#include "platform/random.h"

#include <uuid/uuid.h>

#include <cstring>
#include <limits>

namespace Platform {
namespace {

struct SharedSource {
    std::mt19937_64 engine{std::random_device{}()};
    bool seeded = false;
};

// One source per thread: the game runs on one thread, and games played on several
// threads at once (the simulator) each draw from their own.
SharedSource& Shared() {
    thread_local SharedSource source;
    return source;
}

}  // namespace

RandomGenerator::RandomGenerator() : engine_(Random::NextSeed()) {}
RandomGenerator::RandomGenerator(std::uint64_t seed) : engine_(seed) {}

int RandomGenerator::Next() {
    return std::uniform_int_distribution<int>(0, std::numeric_limits<int>::max() - 1)(engine_);
}

int RandomGenerator::Next(int maxExclusive) { return Next(0, maxExclusive); }

int RandomGenerator::Next(int minInclusive, int maxExclusive) {
    // An empty range returns without a draw, so the engine does not advance; the distribution
    // requires its lower bound not to exceed its upper one.
    if (maxExclusive <= minInclusive) return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(engine_);
}

double RandomGenerator::NextDouble() {
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine_);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Shared().engine);
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    // The upper bound is included, so 1.0 can come out: a draw of 8388608 gives 0.5, and Range(2,
    // 4) then returns 3.
    double unit = std::uniform_int_distribution<std::uint32_t>(0, 1u << 24)(Shared().engine) /
                  static_cast<double>(1u << 24);
    return static_cast<float>(minInclusive + (maxInclusive - minInclusive) * unit);
}

float Random::Value() { return Range(0.0f, 1.0f); }

std::uint64_t Random::NextSeed() { return Shared().engine(); }

Uuid Random::NewIdentifier() {
    Uuid id;
    if (Shared().seeded) {
        // Two separate statements fix the order of the draws, which a repeated run relies on.
        std::uint64_t high = Shared().engine();
        std::uint64_t low = Shared().engine();
        std::memcpy(id.bytes.data(), &high, 8);
        std::memcpy(id.bytes.data() + 8, &low, 8);
        // The masks keep the random low bits: 0xAB becomes 0x4B here, and 0xFF becomes 0xBF in
        // byte 8.
        id.bytes[6] = static_cast<std::uint8_t>((id.bytes[6] & 0x0F) | 0x40);  // version 4
        id.bytes[8] = static_cast<std::uint8_t>((id.bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
        return id;
    }
    uuid_t raw;
    uuid_generate_random(raw);
    std::memcpy(id.bytes.data(), raw, 16);
    return id;
}

void Random::Seed(std::uint64_t seed) {
    Shared().engine.seed(seed);
    Shared().seeded = true;
}

void Random::Unseed() {
    // Clearing the flag alone would leave later numbers following the old seed.
    Shared().engine.seed(std::random_device{}());
    Shared().seeded = false;
}

bool Random::IsSeeded() { return Shared().seeded; }

}  // namespace Platform

#pragma once
// Sums of stored 64-bit totals (balances, outbox entries). They are not checked for
// overflow; the result wraps around instead of being undefined, so that a damaged or
// hand-edited total near the limit can never crash the game.
#include <cstdint>

inline std::int64_t WrappingAdd(std::int64_t total, std::int64_t amount) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(total) + static_cast<std::uint64_t>(amount));
}

inline std::int64_t WrappingSubtract(std::int64_t total, std::int64_t amount) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(total) - static_cast<std::uint64_t>(amount));
}

/*
 * Counts repeat visits by hashing a position and probing slot by slot for its entry. Visit makes
 * room before it probes, so an empty slot remains to end the search. Clear drops slots and words
 * together, because a slot's offset means nothing without them.
 */
#include "ai/position_counter.h"

#include <algorithm>

namespace Vantrel {

namespace {

constexpr std::size_t FIRST_TABLE_SIZE = 64;

}  // namespace

std::uint64_t PositionCounter::Hash(std::span<const std::uint64_t> position) {
    std::uint64_t hash = 0x9E3779B97F4A7C15ull ^ position.size();
    for (std::uint64_t word : position) {
        hash = (hash ^ word) * 0xFF51AFD7ED558CCDull;
        // The table index comes from the low bits, so higher bits are folded down into them.
        hash ^= hash >> 29;
    }
    return hash;
}

bool PositionCounter::Holds(const Slot& slot, std::uint64_t hash, std::span<const std::uint64_t> position) const {
    return slot.hash == hash && slot.length == position.size() &&
           std::equal(position.begin(), position.end(), words.begin() + slot.offset);
}

int PositionCounter::Visit(std::span<const std::uint64_t> position) {
    // With 32 of 64 slots used, (32 + 1) * 2 = 66 > 64 triggers growth, even for a revisit; a
    // table without slots grows here too.
    if ((used + 1) * 2 > slots.size()) Grow();
    const std::uint64_t hash = Hash(position);
    const std::size_t mask = slots.size() - 1;
    for (std::size_t index = hash & mask;; index = (index + 1) & mask) {
        Slot& slot = slots[index];
        if (slot.visits == 0) {
            slot.hash = hash;
            slot.offset = static_cast<std::uint32_t>(words.size());
            slot.length = static_cast<std::uint32_t>(position.size());
            slot.visits = 1;
            words.insert(words.end(), position.begin(), position.end());
            ++used;
            return 1;
        }
        if (Holds(slot, hash, position)) return ++slot.visits;
    }
}

void PositionCounter::Clear() {
    words.clear();
    std::fill(slots.begin(), slots.end(), Slot{});
    used = 0;
}

void PositionCounter::Grow() {
    std::vector<Slot> old = std::move(slots);
    slots.assign(std::max(FIRST_TABLE_SIZE, old.size() * 2), Slot{});
    const std::size_t mask = slots.size() - 1;
    for (const Slot& slot : old) {
        if (slot.visits == 0) continue;
        // The stored hash places the slot without reading its words, and no comparison is needed
        // because the old slots hold different positions.
        std::size_t index = slot.hash & mask;
        while (slots[index].visits != 0) index = (index + 1) & mask;
        slots[index] = slot;
    }
}

}  // namespace Vantrel

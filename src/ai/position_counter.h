#pragma once
// PositionCounter: counts how often each position, a sequence of 64-bit words, has come
// round. The positions lie side by side in one buffer and are found through an open
// hash table of their places, so that counting one costs no allocation once the buffers
// have grown.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Vantrel {

class PositionCounter {
public:
    /// Counts one more visit of `position` and returns how many there have been (1 for
    /// a position not seen since the last Clear).
    int Visit(std::span<const std::uint64_t> position);
    /// Forgets every position (the buffers keep their room).
    void Clear();
    /// How many different positions have been visited since the last Clear.
    std::size_t Size() const { return used; }

private:
    /// A position's place in `words`; `visits` 0 marks an empty slot.
    struct Slot {
        std::uint64_t hash = 0;
        std::uint32_t offset = 0;
        std::uint32_t length = 0;
        int visits = 0;
    };

    static std::uint64_t Hash(std::span<const std::uint64_t> position);
    bool Holds(const Slot& slot, std::uint64_t hash, std::span<const std::uint64_t> position) const;
    /// Doubles the table (at most half full afterwards) and places every slot again.
    void Grow();

    std::vector<std::uint64_t> words;
    /// A power of two in size.
    std::vector<Slot> slots;
    std::size_t used = 0;
};

}  // namespace Vantrel

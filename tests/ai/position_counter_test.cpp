// The counter of draw positions: equal positions share a count, different ones (one a
// prefix of another, the same words in another order) do not, through the table's growth
// and after a clear.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "ai/position_counter.h"

using Vantrel::PositionCounter;

namespace {

using Words = std::vector<std::uint64_t>;

}  // namespace

TEST(PositionCounterTest, EqualPositionsShareOneCount) {
    PositionCounter counter;
    const std::vector<Words> distinct = {{}, {0}, {0, 0}, {1, 2}, {2, 1}, {1, 2, 0}, {1, 2, 3}, {~0ull}};
    for (int round = 1; round <= 3; ++round) {
        for (const Words& position : distinct) EXPECT_EQ(counter.Visit(position), round) << ::testing::PrintToString(position);
    }
    EXPECT_EQ(counter.Size(), distinct.size());
}

TEST(PositionCounterTest, CountsSurviveGrowthAndClearForgets) {
    PositionCounter counter;
    // Enough positions of different lengths to grow the table several times, most of
    // them visited twice, with words that share their low bits.
    auto position = [](std::uint64_t i) {
        Words words(1 + i % 7, i << 32);
        words.back() ^= i;
        return words;
    };
    constexpr std::uint64_t COUNT = 3000;
    for (std::uint64_t i = 0; i < COUNT; ++i) EXPECT_EQ(counter.Visit(position(i)), 1) << i;
    for (std::uint64_t i = 0; i < COUNT; i += 2) EXPECT_EQ(counter.Visit(position(i)), 2) << i;
    for (std::uint64_t i = 0; i < COUNT; ++i) EXPECT_EQ(counter.Visit(position(i)), i % 2 == 0 ? 3 : 2) << i;
    EXPECT_EQ(counter.Size(), COUNT);

    counter.Clear();
    EXPECT_EQ(counter.Size(), 0u);
    EXPECT_EQ(counter.Visit(position(5)), 1);
    EXPECT_EQ(counter.Visit(position(5)), 2);
    EXPECT_EQ(counter.Visit(position(6)), 1);
}

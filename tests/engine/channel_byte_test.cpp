// Colour channels to bytes: the same bytes as std::lround(v * 255) for every channel
// value, the half-way points included, and clamped outside 0..1.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/math_types.h"

using Engine::ChannelByte;

namespace {

long Reference(float v) { return std::lround(std::clamp(v, 0.f, 1.f) * 255); }

}  // namespace

TEST(ChannelByteTest, RoundsLikeLroundAroundEveryHalfWayPointAndEveryWholeByte) {
    // The floats nearest each k / 255 and (k + 0.5) / 255, a few hundred on either side:
    // where a cheaper rounding (adding one half before truncating) goes wrong.
    for (int k = 0; k <= 255; ++k) {
        for (float centre : {k / 255.f, (k + 0.5f) / 255.f}) {
            const std::uint32_t bits = std::bit_cast<std::uint32_t>(centre);
            for (std::uint32_t b = bits - std::min<std::uint32_t>(bits, 400); b <= bits + 400; ++b) {
                const float v = std::bit_cast<float>(b);
                ASSERT_EQ(ChannelByte(v), Reference(v)) << "at " << v;
            }
        }
    }
    // The one value of 0..1 where adding one half gives 1 instead of lround's 0.
    EXPECT_EQ(ChannelByte(0.0019607842f), 0);
}

TEST(ChannelByteTest, AgreesWithLroundAcrossTheWholeRangeAndClampsOutsideIt) {
    const std::uint32_t one = std::bit_cast<std::uint32_t>(1.f);
    for (std::uint32_t b = 0; b <= one; b += 211) {
        const float v = std::bit_cast<float>(b);
        ASSERT_EQ(ChannelByte(v), Reference(v)) << "at " << v;
    }
    struct Case {
        float value;
        int byte;
    };
    const float infinity = std::numeric_limits<float>::infinity();
    const Case cases[] = {{0.f, 0},      {1.f, 255},      {-0.f, 0},         {-0.3f, 0},
                          {1.7f, 255},   {0.5f, 128},     {infinity, 255},   {-infinity, 0},
                          {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const Case& c : cases) EXPECT_EQ(ChannelByte(c.value), c.byte) << "at " << c.value;
}

// Identifiers, seeded randomness and resources by path.
#include <gtest/gtest.h>

#include <set>

#include "platform/log.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "platform/uuid.h"

using namespace Platform;

TEST(UuidTest, TextFormRoundTripsAndBadTextIsRefused) {
    Uuid id = Uuid::NewRandom();
    std::string text = id.ToString();
    // Two groups of 8 and 4 digits, each with its hyphen, come before the version digit, which
    // puts it at index 14.
    ASSERT_EQ(text.size(), 36u);
    EXPECT_EQ(text[14], '4');  // version 4
    EXPECT_EQ(Uuid::Parse(text), id);
    EXPECT_EQ(Uuid::Parse("0123ABCD-0123-4567-89AB-0123456789AB")->ToString(),
              "0123abcd-0123-4567-89ab-0123456789ab");
    // The text ending in g has the right length and hyphens but one character that is no hex
    // digit; the next is a digit short, and braces around a valid form are refused too.
    for (const char* bad : {"", "0123abcd01234567-89ab-0123456789ab0", "0123abcd-0123-4567-89ab-0123456789ag",
                            "0123abcd-0123-4567-89ab-0123456789a", "{0123abcd-0123-4567-89ab-0123456789ab}"}) {
        EXPECT_FALSE(Uuid::Parse(bad).has_value()) << bad;
    }
}

TEST(RandomTest, ASeedRepeatsEveryDrawIdentifiersIncluded) {
    // Mixes ranged draws, an identifier and a default-constructed generator, so equal lists show
    // that all three follow the one seed.
    auto draw = [] {
        std::vector<std::string> values;
        for (int i = 0; i < 5; ++i) values.push_back(std::to_string(Random::Range(0, 1000)));
        values.push_back(Random::NewIdentifier().ToString());
        values.push_back(std::to_string(RandomGenerator().Next()));
        return values;
    };
    Random::Seed(1234);
    auto first = draw();
    Random::Seed(1234);
    EXPECT_EQ(draw(), first);
    Random::Unseed();
    EXPECT_FALSE(Random::IsSeeded());
}

TEST(RandomTest, RangesStayInsideTheirBounds) {
    Random::Seed(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        // The integer range leaves out its upper bound, so 3 to 7 gives 3, 4, 5 and 6, the four
        // values counted below; the float check also accepts the upper bound.
        int value = Random::Range(3, 7);
        ASSERT_GE(value, 3);
        ASSERT_LT(value, 7);
        seen.insert(value);
        float f = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(Random::Range(5, 5), 5);
    RandomGenerator generator(99);
    for (int i = 0; i < 1000; ++i) ASSERT_GE(generator.Next(), 0);
    Random::Unseed();
}

TEST(ResourcesTest, MissingResourcesAndEscapingPathsGiveAClearError) {
    LogCapture capture;
    EXPECT_FALSE(Resources::LoadText("Data/NoSuchTable").has_value());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Resource \"Data/NoSuchTable\" not found"));
    // A path that climbs out with .. or starts at the root is answered with an empty string.
    EXPECT_EQ(Resources::Locate("../CMakeLists.txt"), "");
    EXPECT_EQ(Resources::Locate("/etc/passwd"), "");
}

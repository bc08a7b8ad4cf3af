// Game configuration: defaults from the store, player counts per mode, the writes of
// difficulty and type, and the mode taken from the game access layer.
#include <gtest/gtest.h>

#include "platform/key_value_store.h"
#include "rules/player.h"
#include "rules/rummy_configuration.h"
#include "services/game_access_layer.h"

using namespace Vantrel;

namespace {

// Runs each fixture test against a fresh in-memory store, installed as the shared one, and a reset
// game access layer. Both are reached through static calls, so values left by one test would
// otherwise reach the next. A test puts its starting values in place first and then constructs a
// configuration, because construction is when they are read. TearDown resets only the access
// layer; the store stays shared until the next SetUp replaces it. The player test at the end uses
// neither and needs no fixture.
class ConfigurationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::KeyValueStore::SetShared(Platform::KeyValueStore::OpenInMemory());
        GameAccessLayer::Reset();
    }
    void TearDown() override { GameAccessLayer::Reset(); }
};

TEST_F(ConfigurationTest, DefaultsWithAnEmptyStore) {
    RummyConfiguration configuration;
    EXPECT_EQ(configuration.Difficulty(), Difficulty::Easy);
    EXPECT_EQ(configuration.Type(), GameType::Single);
    EXPECT_EQ(configuration.Variant(), GameMode::Standard);
    EXPECT_EQ(configuration.PlayerCount(), 2);
    EXPECT_EQ(configuration.PlayerId(), PlayerId::One);
}

TEST_F(ConfigurationTest, ReadsDifficultyAndTypeFromTheStore) {
    // The keys hold the enumerations' integers: 3 reads back as Expert and 1 as Tutorial.
    Platform::KeyValueStore::Shared().SetInt("difficulty", 3);
    Platform::KeyValueStore::Shared().SetInt("gameType", 1);
    RummyConfiguration configuration;
    EXPECT_EQ(configuration.Difficulty(), Difficulty::Expert);
    EXPECT_EQ(configuration.Type(), GameType::Tutorial);
}

TEST_F(ConfigurationTest, PlayerCountByMode) {
    const std::pair<GameMode, int> cases[] = {
        {GameMode::Standard, 2}, {GameMode::ThreePlayers, 3}, {GameMode::Contract, 2}};
    for (const auto& [mode, count] : cases) {
        RummyConfiguration configuration(mode);
        EXPECT_EQ(configuration.Variant(), mode);
        EXPECT_EQ(configuration.PlayerCount(), count);
        // A default configuration starts as Standard with 2 players, so the ThreePlayers row
        // passes only if UpdateVariant also recomputes the count to 3.
        RummyConfiguration updated;
        updated.UpdateVariant(mode);
        EXPECT_EQ(updated.PlayerCount(), count);
    }
}

TEST_F(ConfigurationTest, SettersWriteTheStore) {
    RummyConfiguration configuration;
    configuration.SetDifficulty(Difficulty::Hard);
    configuration.SetType(GameType::Tutorial);
    // The fallback -5 is returned for an absent key, so a setter that skipped its write cannot
    // pass as 2 or 1.
    EXPECT_EQ(Platform::KeyValueStore::Shared().GetInt("difficulty", -5), 2);
    EXPECT_EQ(Platform::KeyValueStore::Shared().GetInt("gameType", -5), 1);
    // A second object shares nothing with the first but the store, which shows that the written
    // values are read back.
    RummyConfiguration next;
    EXPECT_EQ(next.Difficulty(), Difficulty::Hard);
    EXPECT_EQ(next.Type(), GameType::Tutorial);
}

TEST_F(ConfigurationTest, RestoreReplacesEveryFieldWithoutWriting) {
    RummyConfiguration configuration;
    configuration.Restore(GameType::Tutorial, GameMode::ThreePlayers, Difficulty::Medium, 3, PlayerId::One);
    EXPECT_EQ(configuration.Type(), GameType::Tutorial);
    EXPECT_EQ(configuration.Variant(), GameMode::ThreePlayers);
    EXPECT_EQ(configuration.Difficulty(), Difficulty::Medium);
    EXPECT_EQ(configuration.PlayerCount(), 3);
    // SetUp left the store empty, so a key found here could only come from Restore.
    EXPECT_FALSE(Platform::KeyValueStore::Shared().HasKey("difficulty"));
    EXPECT_FALSE(Platform::KeyValueStore::Shared().HasKey("gameType"));
}

TEST_F(ConfigurationTest, GameTypeConstructorTakesTheChosenMode) {
    // Must come before the construction below, which copies the mode; without it the mode would
    // not be ThreePlayers.
    GameAccessLayer::UpdateCurrentGameMode(GameMode::ThreePlayers);
    RummyConfiguration configuration(GameType::Tutorial);
    EXPECT_EQ(configuration.Type(), GameType::Tutorial);
    EXPECT_EQ(configuration.Variant(), GameMode::ThreePlayers);
    EXPECT_EQ(configuration.PlayerCount(), 3);
    EXPECT_FALSE(Platform::KeyValueStore::Shared().HasKey("gameType"));  // not a setter
}

// The default player has an empty name, while the constructor taking a seat names the player "Me".
TEST(ConfigurationPlayer, SeatsAndDefaults) {
    Player blank;
    EXPECT_EQ(blank.PlayerId(), PlayerId::One);
    EXPECT_EQ(blank.Type(), PlayerType::User);
    EXPECT_EQ(blank.Name(), "");
    Player two(PlayerId::Two);
    EXPECT_EQ(two.PlayerId(), PlayerId::Two);
    EXPECT_EQ(two.Type(), PlayerType::User);
    EXPECT_EQ(two.Name(), "Me");
}

}  // namespace

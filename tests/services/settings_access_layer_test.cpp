/*
 * Exercises how player settings and the choice of game survive in the shared key-value store. The
 * settings tests write through the access layer, then look at the raw keys as well as the getters,
 * so a renamed key or a changed stored form fails here even when writing and reading still agree.
 * The game-choice tests save a board or write keys, simulate a restart, and check which source
 * decides the type and the mode. The store is shared by the whole process, so every test starts
 * from a fresh one, and observers must be removed before the test that added them ends.
 */
#include "services/settings_access_layer.h"

#include <gtest/gtest.h>

#include "board_fixtures.h"
#include "platform/key_value_store.h"
#include "services/game_access_layer.h"
#include "services/notification_manager.h"

namespace {

using Platform::KeyValueStore;
using Vantrel::Difficulty;
using Vantrel::GameAccessLayer;
using Vantrel::GameMode;
using Vantrel::GameSpeed;
using Vantrel::GameStage;
using Vantrel::GameType;
using Vantrel::SettingsAccessLayer;

class SettingsAccessLayerTest : public ::testing::Test {
protected:
    void SetUp() override { ServicesTest::FreshStore(); }
    static KeyValueStore& Store() { return KeyValueStore::Shared(); }
};

TEST_F(SettingsAccessLayerTest, AFreshInstallReadsTheDefaults) {
    EXPECT_EQ(SettingsAccessLayer::GetDifficulty(), Difficulty::Easy);
    EXPECT_EQ(SettingsAccessLayer::GetSpeed(), GameSpeed::Fast);
    EXPECT_TRUE(SettingsAccessLayer::GetPlaySounds());
    EXPECT_EQ(SettingsAccessLayer::GetTheme(), "Western");
    EXPECT_EQ(SettingsAccessLayer::GetOnlineBetLevel(), 0);
    EXPECT_TRUE(SettingsAccessLayer::GetFTUEBetterHands());
    EXPECT_EQ(SettingsAccessLayer::GetFTUEDifficulty(), Difficulty::Easy);
    EXPECT_EQ(SettingsAccessLayer::GetFTUEOpponentScore(), 100);
    EXPECT_EQ(SettingsAccessLayer::GetFTUEUserScore(), 300);
    EXPECT_FALSE(SettingsAccessLayer::GetFourColourDeck());
    // Reading a setting must not write its default back: after all the getters above, the speed
    // key is still absent.
    EXPECT_TRUE(Store().Keys().empty() || !Store().HasKey("GameSpeed"));
}

TEST_F(SettingsAccessLayerTest, EverySettingIsStoredUnderItsKeyInItsForm) {
    SettingsAccessLayer::UpdateDifficulty(Difficulty::Expert);
    SettingsAccessLayer::UpdateGameSpeed(GameSpeed::Zippy);
    SettingsAccessLayer::UpdateSounds(false);
    SettingsAccessLayer::UpdateTheme("Ocean");
    SettingsAccessLayer::UpdateOnlineBetLevel(2);
    SettingsAccessLayer::UpdateFTUEBetterHands(false);
    SettingsAccessLayer::UpdateFTUEDifficulty(Difficulty::Medium);
    SettingsAccessLayer::UpdateFTUEOpponentScore(120);
    SettingsAccessLayer::UpdateFTUEUserScore(280);
    SettingsAccessLayer::UpdateFourColourDeck(true);

    // Enumerations are stored as their numbers: Expert as 3, Zippy as 2, Medium as 1. Renumbering
    // a member would therefore change the meaning of values already stored. The fallback of -1
    // tells a missing key from a stored 0.
    EXPECT_EQ(Store().GetInt("Difficulty", -1), 3);
    EXPECT_EQ(Store().GetInt("GameSpeed", -1), 2);
    // Booleans are stored as the texts "True" and "False", not as integers, so they are read here
    // with GetString.
    EXPECT_EQ(Store().GetString("PlaySounds"), "False");
    EXPECT_EQ(Store().GetString("CurrentThemeValue"), "Ocean");
    EXPECT_EQ(Store().GetInt("OnlineBetLevel", -1), 2);
    EXPECT_EQ(Store().GetString("FTUE.BetterHands"), "False");
    EXPECT_EQ(Store().GetInt("FTUE.Difficulty", -1), 1);
    EXPECT_EQ(Store().GetInt("FTUE.OpponentScore", -1), 120);
    EXPECT_EQ(Store().GetInt("FTUE.UserScore", -1), 280);
    EXPECT_EQ(Store().GetString("FourColourDeck"), "True");

    EXPECT_EQ(SettingsAccessLayer::GetDifficulty(), Difficulty::Expert);
    EXPECT_EQ(SettingsAccessLayer::GetSpeed(), GameSpeed::Zippy);
    EXPECT_FALSE(SettingsAccessLayer::GetPlaySounds());
    EXPECT_EQ(SettingsAccessLayer::GetTheme(), "Ocean");
    EXPECT_EQ(SettingsAccessLayer::GetOnlineBetLevel(), 2);
    EXPECT_FALSE(SettingsAccessLayer::GetFTUEBetterHands());
    EXPECT_EQ(SettingsAccessLayer::GetFTUEDifficulty(), Difficulty::Medium);
    EXPECT_EQ(SettingsAccessLayer::GetFTUEOpponentScore(), 120);
    EXPECT_EQ(SettingsAccessLayer::GetFTUEUserScore(), 280);
    EXPECT_TRUE(SettingsAccessLayer::GetFourColourDeck());
    // The in-game menu's toggle turns it over and answers the new value.
    EXPECT_FALSE(SettingsAccessLayer::ToggleFourColourDeck());
    // The deck setting was True from the update above, so the first toggle stores False and the
    // second brings back True. The store is checked between the two to show that a toggle is
    // written, not just answered.
    EXPECT_EQ(Store().GetString("FourColourDeck"), "False");
    EXPECT_TRUE(SettingsAccessLayer::ToggleFourColourDeck());
    EXPECT_TRUE(SettingsAccessLayer::GetFourColourDeck());
}

TEST_F(SettingsAccessLayerTest, SettersTellTheirListenersAfterStoring) {
    int speedPosts = 0;
    GameSpeed seenSpeed = GameSpeed::Normal;
    // The test object is the key of every registration, which lets one RemoveObserver call below
    // drop all three notification observers. The callbacks capture locals by reference.
    NotificationManager::AddObserver(SettingsAccessLayer::SPEED_NOTIFICATION, this, [&](const Notification& n) {
        ++speedPosts;
        EXPECT_EQ(n.sender, nullptr);
        seenSpeed = SettingsAccessLayer::GetSpeed();
    });
    // Starts at the opposite of the value set below. It can turn false only if the callback runs,
    // and runs after the store has the new value, because the callback asks the getter.
    bool seenSounds = true;
    SettingsAccessLayer::PlaySoundsUpdated().Add(this, [&seenSounds]() {
        seenSounds = SettingsAccessLayer::GetPlaySounds();
    });
    int settingsUpdates = 0;
    SettingsAccessLayer::SettingsUpdated().Add(this, [&settingsUpdates]() { ++settingsUpdates; });
    std::string seenTheme;
    NotificationManager::AddObserver(SettingsAccessLayer::THEME_NOTIFICATION, this,
                                     [&](const Notification&) { seenTheme = SettingsAccessLayer::GetTheme(); });
    bool seenFourColours = false;
    NotificationManager::AddObserver(SettingsAccessLayer::FOUR_COLOUR_DECK_NOTIFICATION, this, [&](const Notification&) {
        seenFourColours = SettingsAccessLayer::GetFourColourDeck();
    });

    SettingsAccessLayer::UpdateGameSpeed(GameSpeed::Normal);
    SettingsAccessLayer::UpdateSounds(false);
    SettingsAccessLayer::UpdateOnlineBetLevel(1);
    SettingsAccessLayer::UpdateTheme("Midnight");
    SettingsAccessLayer::UpdateFourColourDeck(true);
    SettingsAccessLayer::UpdateDifficulty(Difficulty::Hard);  // no listener
    EXPECT_EQ(seenTheme, "Midnight");
    EXPECT_TRUE(seenFourColours);
    // Six setters ran, but the speed notification came once: the other five do not post it.
    EXPECT_EQ(speedPosts, 1);
    EXPECT_EQ(seenSpeed, GameSpeed::Normal);
    EXPECT_FALSE(seenSounds);
    // This event is also expected once for the six setters, so it is not a general signal that
    // some setting changed.
    EXPECT_EQ(settingsUpdates, 1);

    // Notifications and the two events keep separate listener lists, so each needs its own
    // removal. Without it, callbacks holding references to this test's locals would stay
    // registered after it returns.
    NotificationManager::RemoveObserver(this);
    SettingsAccessLayer::PlaySoundsUpdated().Remove(this);
    SettingsAccessLayer::SettingsUpdated().Remove(this);
    // This changes the bet level again, from 1 to 2, with the listeners gone; the count must stay
    // at 1.
    SettingsAccessLayer::UpdateOnlineBetLevel(2);
    EXPECT_EQ(settingsUpdates, 1);
}

TEST_F(SettingsAccessLayerTest, StoredValuesOfTheWrongFormReadAsTheDefaults) {
    Store().SetString("PlaySounds", "true");  // only "True" is true
    Store().SetInt("FTUE.BetterHands", 1);
    // Covers a number above the enumeration's members; the -2 below covers one under them. Both
    // must fall back to the default instead of being cast to a member that does not exist.
    Store().SetInt("GameSpeed", 7);
    Store().SetString("Difficulty", "Hard");
    Store().SetInt("FTUE.Difficulty", -2);
    Store().SetString("FTUE.UserScore", "250");
    Store().SetInt("CurrentThemeValue", 3);
    Store().SetString("FourColourDeck", "true");
    EXPECT_FALSE(SettingsAccessLayer::GetFourColourDeck());
    // A boolean of the wrong form reads as false, which for sounds and better hands is not the
    // fresh-install default of true. A missing key and an unrecognised value are thus different
    // cases.
    EXPECT_FALSE(SettingsAccessLayer::GetPlaySounds());
    EXPECT_FALSE(SettingsAccessLayer::GetFTUEBetterHands());
    EXPECT_EQ(SettingsAccessLayer::GetSpeed(), GameSpeed::Fast);
    EXPECT_EQ(SettingsAccessLayer::GetDifficulty(), Difficulty::Easy);
    EXPECT_EQ(SettingsAccessLayer::GetFTUEDifficulty(), Difficulty::Easy);
    // The text "250" is not parsed as a number: a value of the wrong kind counts as absent, giving
    // 300.
    EXPECT_EQ(SettingsAccessLayer::GetFTUEUserScore(), 300);
    EXPECT_EQ(SettingsAccessLayer::GetTheme(), "Western");
}

// ----- The game choice ---------------------------------------------------------------------

class GameChoiceTest : public ::testing::Test {
protected:
    void SetUp() override { ServicesTest::FreshStore(); }

    // A new process: the store and the game choice are loaded again.
    static void Restart() {
        // The key-value store itself is left alone, so whatever a test wrote before this call is
        // what the new start finds. Reset drops the choice already loaded, which would otherwise
        // hide the stored values.
        StorageManager::Shutdown();
        GameAccessLayer::Reset();
        StorageManager::Start();
    }

    static void SaveABoard(GameMode mode, GameType type) {
        // The type is set on the configuration before the board is built from it, and play goes on
        // to the Draw stage so that a game in progress is saved.
        auto config = std::make_shared<Vantrel::RummyConfiguration>(mode);
        config->SetType(type);
        auto board = std::make_shared<Vantrel::RummyBoard>(config);
        ServicesTest::PlayUntil(*board, [](const Vantrel::RummyBoard& b) { return b.Stage() == GameStage::Draw; });
        GameAccessLayer::SaveGame(board);
    }
};

TEST_F(GameChoiceTest, WithoutSavedGameOrStoredTypeNothingIsChosen) {
    EXPECT_EQ(GameAccessLayer::GetCurrentGame(), GameType::None);
    EXPECT_EQ(GameAccessLayer::GetCurrentGameMode(), GameMode::Standard);
    EXPECT_TRUE(GameAccessLayer::GetLoadSavedGame());
    EXPECT_FALSE(GameAccessLayer::IsFirstSession());
}

TEST_F(GameChoiceTest, TheSavedGamesModeWinsOverTheStoredModeAndATutorialResumesAsSingle) {
    SaveABoard(GameMode::ThreePlayers, GameType::Tutorial);
    // Written straight to the store to disagree with the saved board: the board says ThreePlayers,
    // the key says Contract, and after the restart the board's mode must win.
    KeyValueStore::Shared().SetInt("GameVariant", static_cast<int>(GameMode::Contract));
    Restart();
    EXPECT_EQ(GameAccessLayer::GetCurrentGame(), GameType::Single);
    EXPECT_EQ(GameAccessLayer::GetCurrentGameMode(), GameMode::ThreePlayers);
}

TEST_F(GameChoiceTest, AStoredTypeWinsOverTheSavedGamesType) {
    SaveABoard(GameMode::Standard, GameType::Single);
    GameAccessLayer::UpdateCurrentGame(GameType::Online);
    GameAccessLayer::UpdateCurrentGameMode(GameMode::Contract);
    // The fallback 9 would show a missing key. Online and Contract are both stored as 2, each
    // under its own key.
    EXPECT_EQ(KeyValueStore::Shared().GetInt("GameType", 9), 2);
    EXPECT_EQ(KeyValueStore::Shared().GetInt("GameVariant", 9), 2);
    Restart();
    // Type and mode have opposite precedence. The stored type Online beats the board's Single,
    // while the board's Standard beats the stored mode Contract.
    EXPECT_EQ(GameAccessLayer::GetCurrentGame(), GameType::Online);
    EXPECT_EQ(GameAccessLayer::GetCurrentGameMode(), GameMode::Standard);
}

TEST_F(GameChoiceTest, StoredChoicesThatNameNoMemberAreIgnored) {
    // One choice is a number outside the enumeration, the other a text where a number belongs.
    // With no saved board to supply either, the results are Standard and None.
    KeyValueStore::Shared().SetInt("GameVariant", 7);
    KeyValueStore::Shared().SetString("GameType", "Single");
    Restart();
    EXPECT_EQ(GameAccessLayer::GetCurrentGameMode(), GameMode::Standard);
    EXPECT_EQ(GameAccessLayer::GetCurrentGame(), GameType::None);
}

TEST_F(GameChoiceTest, InitializeLoadsOnceAndCallsTheHandlerEachTime) {
    int handled = 0;
    GameAccessLayer::Initialize([&handled]() { ++handled; });
    KeyValueStore::Shared().SetInt("GameType", 0);  // written behind its back: not re-read
    GameAccessLayer::Initialize([&handled]() { ++handled; });
    // The second call skips loading but still runs its handler, so a caller may rely on being
    // called back however often Initialize has run.
    EXPECT_EQ(handled, 2);
    EXPECT_EQ(GameAccessLayer::GetCurrentGame(), GameType::None);
    GameAccessLayer::UpdateLoadSavedGame(false);
    GameAccessLayer::SetIsFirstSession(true);
    EXPECT_FALSE(GameAccessLayer::GetLoadSavedGame());
    EXPECT_TRUE(GameAccessLayer::IsFirstSession());
    GameAccessLayer::ClearGameOfType(GameType::Single);
    EXPECT_EQ(GameAccessLayer::SavedGame(GameType::Tutorial), nullptr);
}

}  // namespace

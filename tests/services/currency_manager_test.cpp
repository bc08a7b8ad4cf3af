/*
 * Checks coin, chip and joker balances, unlock flags, theme purchases and bet levels through
 * CurrencyManager's static functions. A fixture test starts on a fresh store and looks at a change
 * from several sides: the balance returned, the amount PlayFabManager holds pending under a
 * currency code, and the count of notifications received. The store, the observers and the theme
 * and level tables are shared by the whole process, so what a test registers or loads has to be
 * undone before the next one runs.
 */
#include "services/currency_manager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>

#include "board_fixtures.h"
#include "services/notification_manager.h"
#include "services/play_fab_manager.h"
#include "services/player_manager.h"
#include "services/statistics_access_layer.h"
#include "services/storage_manager.h"
#include "services/theme_table.h"

namespace {

using Json = StorageManager::Json;

class CurrencyManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The store is renewed before the observers exist, so nothing posted while it is set up
        // can enter the counts.
        ServicesTest::FreshStore();
        for (const char* name : {CurrencyManager::BALANCE_NOTIFICATION, CurrencyManager::POWERUP_BALANCE_NOTIFICATION,
                                 CurrencyManager::CURRENCY_UNLOCKED_NOTIFICATION}) {
            NotificationManager::AddObserver(name, this, [this](const Notification& notification) {
                ++posts[notification.name];
                EXPECT_EQ(notification.sender, nullptr);
            });
        }
        ThemeConfiguration free;
        free.id = "Western";
        ThemeConfiguration priced;
        priced.id = "Ocean";
        priced.cost = 100;
        ThemeTable::Load({free, priced});
    }
    void TearDown() override {
        // The callbacks hold a pointer to this fixture, which googletest destroys after the test;
        // one left behind would write into a dead map.
        NotificationManager::RemoveObserver(this);
        ThemeTable::Reset();
    }

    // Counts by notification name. Looking up a name with [] adds it with 0, so a test can expect
    // 0 for one never posted, but empty() is meaningful only before such a look-up.
    std::map<std::string, int> posts;
};

TEST_F(CurrencyManagerTest, AFreshStoreReadsZeroAndLockedAndWritesThoseDefaults) {
    // This has to come before the first balance is read, because reading a missing value stores
    // its default.
    EXPECT_TRUE(StorageManager::LocalValue("coinBalance").is_null());
    EXPECT_EQ(CurrencyManager::CurrentBalance(), 0);
    EXPECT_EQ(CurrencyManager::CurrentChipsBalance(), 0);
    EXPECT_EQ(CurrencyManager::CurrentJokerBalance(), 0);
    EXPECT_FALSE(CurrencyManager::IsCurrencyUnlocked());
    EXPECT_FALSE(CurrencyManager::IsChipsCurrencyUnlocked());
    EXPECT_FALSE(CurrencyManager::IsJokerUnlocked());
    for (const char* name : {"coinBalance", "chipsBalance", "jokerBalance"}) {
        EXPECT_EQ(StorageManager::LocalValue(name), 0) << name;
    }
    for (const char* name : {"currencyUnlocked", "chipsCurrencyUnlocked"}) {
        EXPECT_EQ(StorageManager::LocalValue(name), false) << name;
    }
    // The joker flag is not read while coins are locked.
    EXPECT_TRUE(StorageManager::LocalValue("jokerUnlocked").is_null());
    EXPECT_TRUE(posts.empty());
}

TEST_F(CurrencyManagerTest, AddingAndSpendingMoveTheBalanceAndTheOutboxTogether) {
    EXPECT_EQ(CurrencyManager::AddChips(900, true), 900);
    EXPECT_EQ(PlayFabManager::PendingCurrency("CH"), 900);
    EXPECT_EQ(posts[CurrencyManager::BALANCE_NOTIFICATION], 1);

    EXPECT_EQ(CurrencyManager::SetCurrency(99), 99);
    EXPECT_EQ(PlayFabManager::PendingCurrency("CO"), 0);  // setting is not published
    // One coin short: the spend is refused whole, the balance of 99 comes back and nothing is made
    // pending.
    EXPECT_EQ(CurrencyManager::SpendCurrency(100, false), 99);
    EXPECT_EQ(PlayFabManager::PendingCurrency("CO"), 0);
    // A spend of the exact balance passes: 99 - 99 = 0. Pending becomes -99, not 0, because the 99
    // coins were set rather than added.
    EXPECT_EQ(CurrencyManager::SpendCurrency(99, false), 0);
    EXPECT_EQ(PlayFabManager::PendingCurrency("CO"), -99);
    EXPECT_FALSE(CurrencyManager::HasSufficientFunds(1));
    EXPECT_TRUE(CurrencyManager::HasSufficientFunds(0));

    EXPECT_EQ(CurrencyManager::SpendChips(200, false), 700);
    EXPECT_TRUE(CurrencyManager::HasSufficientChips(700));
    EXPECT_EQ(PlayFabManager::PendingCurrency("CH"), 700);
    EXPECT_EQ(posts[CurrencyManager::BALANCE_NOTIFICATION], 4);  // add, set, spend, spend
}

TEST_F(CurrencyManagerTest, JokersAreSpentWhileAnyAreLeftAndAnnouncedApart) {
    EXPECT_FALSE(CurrencyManager::HasJokersAvailable());
    EXPECT_EQ(CurrencyManager::SpendJokers(1), 0);
    EXPECT_EQ(CurrencyManager::AddJokers(2, false), 2);
    EXPECT_TRUE(CurrencyManager::HasJokersAvailable());
    EXPECT_EQ(CurrencyManager::SpendJokers(1), 1);
    EXPECT_EQ(PlayFabManager::PendingCurrency("JK"), 1);
    EXPECT_EQ(CurrencyManager::SetJokerBalance(5), 5);
    // Add, spend and set post once each; the refused spend on the empty balance does not.
    EXPECT_EQ(posts[CurrencyManager::POWERUP_BALANCE_NOTIFICATION], 3);
    EXPECT_EQ(posts[CurrencyManager::BALANCE_NOTIFICATION], 0);
}

TEST_F(CurrencyManagerTest, AJokerSpendTheBalanceCannotCoverIsRefused) {
    CurrencyManager::SetJokerBalance(1);
    // SetJokerBalance posts too, so its count is dropped to let the refusal be seen as 0.
    posts.clear();
    EXPECT_EQ(CurrencyManager::SpendJokers(2), 1);
    EXPECT_EQ(CurrencyManager::CurrentJokerBalance(), 1);
    EXPECT_EQ(PlayFabManager::PendingCurrency("JK"), 0);
    EXPECT_EQ(posts[CurrencyManager::POWERUP_BALANCE_NOTIFICATION], 0);
    EXPECT_TRUE(CurrencyManager::HasJokersAvailable());
    // The whole balance may be spent, and nothing more after it.
    CurrencyManager::SetJokerBalance(3);
    EXPECT_EQ(CurrencyManager::SpendJokers(3), 0);
    EXPECT_EQ(CurrencyManager::SpendJokers(1), 0);
    // Only the accepted spend of 3 counts; the balances set directly and the refused spends leave
    // pending alone.
    EXPECT_EQ(PlayFabManager::PendingCurrency("JK"), -3);
    EXPECT_EQ(StorageManager::LocalValue("jokerBalance"), 0);
}

TEST_F(CurrencyManagerTest, JokersStayLockedWhileCoinsAreLocked) {
    CurrencyManager::SetIsJokerUnlocked(true);
    EXPECT_EQ(posts[CurrencyManager::CURRENCY_UNLOCKED_NOTIFICATION], 0);
    EXPECT_EQ(StorageManager::LocalValue("jokerUnlocked"), true);
    // The stored flag is already true, but the answer also depends on the coin flag.
    EXPECT_FALSE(CurrencyManager::IsJokerUnlocked());
    CurrencyManager::SetIsCurrencyUnlocked(true);
    EXPECT_TRUE(CurrencyManager::IsJokerUnlocked());
    CurrencyManager::SetIsChipsCurrencyUnlocked(true);
    EXPECT_EQ(posts[CurrencyManager::CURRENCY_UNLOCKED_NOTIFICATION], 2);
    // Setting a flag to the value it has announces nothing; a change either way does.
    CurrencyManager::SetIsCurrencyUnlocked(true);
    CurrencyManager::SetIsChipsCurrencyUnlocked(true);
    EXPECT_EQ(posts[CurrencyManager::CURRENCY_UNLOCKED_NOTIFICATION], 2);
    // Across a restart.
    StorageManager::Shutdown();
    StorageManager::Start();
    EXPECT_TRUE(CurrencyManager::IsChipsCurrencyUnlocked());
    EXPECT_TRUE(CurrencyManager::IsJokerUnlocked());
}

TEST_F(CurrencyManagerTest, ThemesAreBoughtOnlyWithEnoughCoins) {
    CurrencyManager::SetCurrency(99);
    EXPECT_FALSE(CurrencyManager::UnlockTheme("Ocean", true));
    EXPECT_EQ(CurrencyManager::CurrentBalance(), 99);
    EXPECT_FALSE(CurrencyManager::IsThemeUnlocked("Ocean"));
    EXPECT_FALSE(StorageManager::PlayfabObject().contains("Unlocks"));

    CurrencyManager::SetCurrency(150);
    EXPECT_TRUE(CurrencyManager::UnlockTheme("Ocean", true));
    EXPECT_EQ(CurrencyManager::CurrentBalance(), 50);
    // Only the price is pending, since setting the balance to 150 was not published.
    EXPECT_EQ(PlayFabManager::PendingCurrency("CO"), -100);
    EXPECT_TRUE(CurrencyManager::IsThemeUnlocked("Ocean"));
    // The purchase creates this member but leaves it empty, so ownership of the theme is not read
    // from here.
    EXPECT_EQ(StorageManager::PlayfabObject()["Unlocks"], Json::array());
    StorageManager::Shutdown();
    StorageManager::Start();
    EXPECT_TRUE(CurrencyManager::IsThemeUnlocked("Ocean"));

    EXPECT_TRUE(CurrencyManager::UnlockTheme("Western", false));  // free
    EXPECT_EQ(CurrencyManager::CurrentBalance(), 50);
    EXPECT_FALSE(CurrencyManager::UnlockTheme("NoSuchTheme", false));
    EXPECT_FALSE(CurrencyManager::IsThemeUnlocked("NoSuchTheme"));
}

TEST_F(CurrencyManagerTest, DamagedStoredBalancesReadLenientlyAndNeverOverflowIntoACrash) {
    // Leading digits are taken and the rest is dropped. The array below reads as 0 even though it
    // contains a 1.
    StorageManager::SetLocalValue("coinBalance", "250 coins");
    EXPECT_EQ(CurrencyManager::CurrentBalance(), 250);
    StorageManager::SetLocalValue("chipsBalance", Json::array({1}));
    EXPECT_EQ(CurrencyManager::CurrentChipsBalance(), 0);
    StorageManager::SetLocalValue("currencyUnlocked", "yes");
    EXPECT_FALSE(CurrencyManager::IsCurrencyUnlocked());
    CurrencyManager::SetJokerBalance(std::numeric_limits<std::int64_t>::max());
    // Balances are not checked for overflow: the sum wraps (and the sanitizer build
    // shows that it is not undefined).
    EXPECT_EQ(CurrencyManager::AddJokers(1, false), std::numeric_limits<std::int64_t>::min());
}

TEST_F(CurrencyManagerTest, ANewLevelAnnouncesTheCoinUnlockOnce) {
    // Each entry gives a level, the experience it starts at and its coin prize.
    PlayerManager::SetLevels({{1, 0, 500}, {2, 100, 200}, {3, 300, 300}});
    auto player = std::make_unique<PlayerManager>();
    PlayerManager::Initialize();
    ASSERT_FALSE(CurrencyManager::IsCurrencyUnlocked());
    // Level 1 -> 3: the experience update and the level's prize both unlock the coins.
    Vantrel::StatisticsAccessLayer::RecordExperience(350);
    EXPECT_TRUE(CurrencyManager::IsCurrencyUnlocked());
    // Experience 350 passes the thresholds 100 and 300, yet only the prize of the level reached is
    // paid: 300, not 200 + 300.
    EXPECT_EQ(CurrencyManager::CurrentBalance(), 300);
    EXPECT_EQ(posts[CurrencyManager::CURRENCY_UNLOCKED_NOTIFICATION], 1);
    // A later level pays its prize and announces no second unlock.
    Vantrel::StatisticsAccessLayer::RecordExperience(2000);
    const int level = PlayerManager::GetCurrentLevel();
    // The total of 2350 leads past the last entry of the table, so the prize is asked for by level
    // instead of being written down.
    EXPECT_GT(level, 3);
    EXPECT_EQ(CurrencyManager::CurrentBalance(), 300 + PlayerManager::GetCoinsForLevel(level));
    EXPECT_EQ(posts[CurrencyManager::CURRENCY_UNLOCKED_NOTIFICATION], 1);
    player.reset();
    // TearDown resets the themes but not the levels, so this test puts the level table back
    // itself.
    PlayerManager::ResetLevels();
}

TEST(CurrencyBetLevelTest, StakesAndPrizesPerBetLevel) {
    // Levels outside 0 to 2 are held to the nearest end: -3 gets the stake and prize of level 0,
    // 200 and 350, and 9 those of level 2, 2500 and 4750.
    const struct {
        int level;
        std::int64_t stake;
        std::int64_t prize;
    } cases[] = {{-3, 200, 350}, {0, 200, 350}, {1, 500, 900}, {2, 2500, 4750}, {9, 2500, 4750}};
    for (const auto& c : cases) {
        EXPECT_EQ(CurrencyManager::ChipsBetForLevel(c.level), c.stake) << c.level;
        EXPECT_EQ(CurrencyManager::ChipsWinningsForLevel(c.level), c.prize) << c.level;
    }
}

}  // namespace

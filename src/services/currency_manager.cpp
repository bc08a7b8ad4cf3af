/*
 * Runs the three balances through one set of helpers, each told by a Balance record which entry to
 * touch. Adding or spending reads the stored amount, writes the new one, posts the notification
 * and then publishes the signed change, while the Set methods stop after the notification. Nothing
 * is cached here, so each query goes back to the store. Buying a theme builds on the coin methods
 * and records the unlock once the coins are paid.
 */
#include "services/currency_manager.h"

#include "platform/log.h"
#include "services/json_tags.h"
#include "services/notification_manager.h"
#include "services/play_fab_manager.h"
#include "services/storage_manager.h"
#include "services/theme_table.h"
#include "services/wrapping_arithmetic.h"

namespace {

using Json = StorageManager::Json;

// Ties a balance to its storage key, its outbox code and the notification posted after a write.
// Coins and chips share one notification, so its listeners cannot tell from the name which of the
// two changed.
struct Balance {
    const char* key;
    const char* code;
    const char* notification;
};

constexpr Balance kCoins{CurrencyManager::COIN_BALANCE_KEY, CurrencyManager::COIN_CODE,
                         CurrencyManager::BALANCE_NOTIFICATION};
constexpr Balance kChips{CurrencyManager::CHIPS_BALANCE_KEY, CurrencyManager::CHIPS_CODE,
                         CurrencyManager::BALANCE_NOTIFICATION};
constexpr Balance kJokers{CurrencyManager::JOKER_BALANCE_KEY, CurrencyManager::JOKER_CODE,
                          CurrencyManager::POWERUP_BALANCE_NOTIFICATION};

std::int64_t Read(const Balance& balance) {
    const Json stored = StorageManager::LocalValue(balance.key);
    if (stored.is_null()) {
        // Stores the zero directly rather than through Write, so that merely reading a balance
        // posts no notification.
        StorageManager::SetLocalValue(balance.key, std::int64_t{0});
        return 0;
    }
    return JsonTags::ToInteger(stored, 0);
}

std::int64_t Write(const Balance& balance, std::int64_t amount) {
    // The amount is stored before the notification goes out, so a listener that reads the balance
    // finds the new one.
    StorageManager::SetLocalValue(balance.key, amount);
    NotificationManager::PostNotification(nullptr, balance.notification);
    return amount;
}

std::int64_t Add(const Balance& balance, std::int64_t amount, bool publishNow) {
    // The outbox gets the change, not the total: with 100 stored and 20 added, 120 is written and
    // 20 published.
    const std::int64_t value = Write(balance, WrappingAdd(Read(balance), amount));
    PlayFabManager::PublishCurrencyUpdate(balance.code, amount, publishNow);
    return value;
}

std::int64_t Spend(const Balance& balance, std::int64_t amount, bool publishNow) {
    const std::int64_t current = Read(balance);
    // With 50 stored, spending 80 returns 50 and writes, posts and publishes nothing; spending 30
    // writes 20 and publishes -30. The result alone does not say whether the spend took place, so
    // a caller that must know checks the funds first.
    if (current < amount) return current;
    const std::int64_t value = Write(balance, WrappingSubtract(current, amount));
    PlayFabManager::PublishCurrencyUpdate(balance.code, WrappingSubtract(0, amount), publishNow);
    return value;
}

// A stored flag read leniently; an absent one (null) is false.
bool FlagValue(const Json& stored) {
    if (stored.is_null()) return false;
    // A value that is not a boolean goes through ToInteger and counts as true unless that gives 0.
    return stored.is_boolean() ? stored.get<bool>() : JsonTags::ToInteger(stored, 0) != 0;
}

bool ReadFlag(const char* key) {
    const Json stored = StorageManager::LocalValue(key);
    if (stored.is_null()) StorageManager::SetLocalValue(key, false);
    return FlagValue(stored);
}

// Stores the flag; an announced flag posts its notification only when the stored value
// changes, so one unlock is announced once however many paths set it (a new level sets
// it both through the experience update and through the level's prize).
void WriteFlag(const char* key, bool value, bool announce) {
    // The old value has to be read before the write replaces it. An absent flag counts as false,
    // so storing false for the first time announces nothing, while storing true does.
    const bool changed = FlagValue(StorageManager::LocalValue(key)) != value;
    StorageManager::SetLocalValue(key, value);
    if (announce && changed) {
        NotificationManager::PostNotification(nullptr, CurrencyManager::CURRENCY_UNLOCKED_NOTIFICATION);
    }
}

}  // namespace

std::int64_t CurrencyManager::CurrentBalance() { return Read(kCoins); }
std::int64_t CurrencyManager::CurrentChipsBalance() { return Read(kChips); }
std::int64_t CurrencyManager::CurrentJokerBalance() { return Read(kJokers); }

bool CurrencyManager::IsCurrencyUnlocked() { return ReadFlag(COIN_UNLOCKED_KEY); }
void CurrencyManager::SetIsCurrencyUnlocked(bool unlocked) { WriteFlag(COIN_UNLOCKED_KEY, unlocked, true); }
bool CurrencyManager::IsChipsCurrencyUnlocked() { return ReadFlag(CHIPS_UNLOCKED_KEY); }
void CurrencyManager::SetIsChipsCurrencyUnlocked(bool unlocked) { WriteFlag(CHIPS_UNLOCKED_KEY, unlocked, true); }
bool CurrencyManager::IsJokerUnlocked() {
    // Returning here leaves the stored joker flag untouched, so a joker unlocked earlier shows as
    // soon as the coins are unlocked too.
    if (!IsCurrencyUnlocked()) return false;
    return ReadFlag(JOKER_UNLOCKED_KEY);
}
void CurrencyManager::SetIsJokerUnlocked(bool unlocked) { WriteFlag(JOKER_UNLOCKED_KEY, unlocked, false); }

std::int64_t CurrencyManager::AddCurrency(std::int64_t amount, bool publishNow) { return Add(kCoins, amount, publishNow); }
std::int64_t CurrencyManager::AddChips(std::int64_t amount, bool publishNow) { return Add(kChips, amount, publishNow); }
std::int64_t CurrencyManager::AddJokers(std::int64_t amount, bool publishNow) { return Add(kJokers, amount, publishNow); }

std::int64_t CurrencyManager::SpendCurrency(std::int64_t amount, bool publishNow) {
    return Spend(kCoins, amount, publishNow);
}
std::int64_t CurrencyManager::SpendChips(std::int64_t amount, bool publishNow) {
    return Spend(kChips, amount, publishNow);
}

std::int64_t CurrencyManager::SpendJokers(std::int64_t amount) {
    // Like every other spend, one the balance cannot cover is refused: the balance never
    // goes below zero.
    const std::int64_t current = Read(kJokers);
    // Spend alone would accept an amount of 0 at a balance of 0, since 0 is not less than 0, and
    // would post and publish it. This check ends the call first.
    if (current <= 0) return current;
    return Spend(kJokers, amount, true);
}

std::int64_t CurrencyManager::SetCurrency(std::int64_t amount) { return Write(kCoins, amount); }
std::int64_t CurrencyManager::SetChips(std::int64_t amount) { return Write(kChips, amount); }
std::int64_t CurrencyManager::SetJokerBalance(std::int64_t amount) { return Write(kJokers, amount); }

bool CurrencyManager::HasSufficientFunds(std::int64_t amount) { return CurrentBalance() >= amount; }
bool CurrencyManager::HasSufficientChips(std::int64_t amount) { return CurrentChipsBalance() >= amount; }
bool CurrencyManager::HasJokersAvailable() { return CurrentJokerBalance() > 0; }

bool CurrencyManager::IsThemeUnlocked(const std::string& themeId) {
    // Only the presence of the key counts; the value stored under it is not looked at.
    return StorageManager::UnlocksObject().contains(themeId);
}

bool CurrencyManager::UnlockTheme(const std::string& themeId, bool publishNow) {
    const ThemeConfiguration* theme = ThemeTable::GetConfigurationForTheme(themeId);
    if (theme == nullptr) {
        Platform::Log::Warning("Cannot unlock unknown theme \"" + themeId + "\"");
        return false;
    }
    const std::int64_t cost = theme->Cost();
    // This check has to come before SpendCurrency, whose result does not reveal a refusal. Coins
    // exactly equal to the cost are enough.
    if (CurrentBalance() < cost) return false;
    // The spend is passed on with publishNow false; the caller's own choice goes with the theme
    // unlock published below.
    SpendCurrency(cost, false);
    StorageManager::UnlocksObject()[themeId] = true;
    PlayFabManager::PublishThemeUnlock(themeId, publishNow);
    StorageManager::UnlocksUpdated();
    return true;
}

// Levels below 0 fall into the first tier and those above 2 into the last, so every int has a
// stake. ChipsWinningsForLevel uses the same limits, and the two must change together to keep
// stake and prize paired.
std::int64_t CurrencyManager::ChipsBetForLevel(int level) {
    if (level <= 0) return 200;
    if (level == 1) return 500;
    return 2500;
}

std::int64_t CurrencyManager::ChipsWinningsForLevel(int level) {
    if (level <= 0) return 350;
    if (level == 1) return 900;
    return 4750;
}

void CurrencyManager::StartDailyBonusCountDown() {}

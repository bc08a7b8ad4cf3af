#pragma once
// The player's three balances: coins (level prizes, spent on themes), chips (the stake
// of bet games) and jokers (the joker powerup), each with an "unlocked" flag that decides
// whether the panels show it. All state is in the local settings of the store; every
// change also goes into the outbox and is announced by a notification. Also records
// which themes were bought with coins.
#include <cstdint>
#include <string>

class CurrencyManager {
public:
    static constexpr const char* BALANCE_NOTIFICATION = "cmBalanceUpdated";
    static constexpr const char* POWERUP_BALANCE_NOTIFICATION = "cmPowerupBalanceUpdated";
    static constexpr const char* CURRENCY_UNLOCKED_NOTIFICATION = "cmCurrencyUnlocked";

    static constexpr const char* COIN_BALANCE_KEY = "coinBalance";
    static constexpr const char* CHIPS_BALANCE_KEY = "chipsBalance";
    static constexpr const char* JOKER_BALANCE_KEY = "jokerBalance";
    static constexpr const char* COIN_UNLOCKED_KEY = "currencyUnlocked";
    static constexpr const char* CHIPS_UNLOCKED_KEY = "chipsCurrencyUnlocked";
    static constexpr const char* JOKER_UNLOCKED_KEY = "jokerUnlocked";

    /// Outbox codes of the balances.
    static constexpr const char* COIN_CODE = "CO";
    static constexpr const char* CHIPS_CODE = "CH";
    static constexpr const char* JOKER_CODE = "JK";

    /// The stored balances; an absent balance is first stored as 0.
    static std::int64_t CurrentBalance();
    static std::int64_t CurrentChipsBalance();
    static std::int64_t CurrentJokerBalance();

    /// The stored flags; an absent flag is first stored as false. Setting the coin or
    /// chips flag to a new value posts "cmCurrencyUnlocked"; setting it to the value it
    /// has posts nothing, so each unlock is announced once.
    static bool IsCurrencyUnlocked();
    static void SetIsCurrencyUnlocked(bool unlocked);
    static bool IsChipsCurrencyUnlocked();
    static void SetIsChipsCurrencyUnlocked(bool unlocked);
    /// False while the coin currency is locked, whatever is stored.
    static bool IsJokerUnlocked();
    static void SetIsJokerUnlocked(bool unlocked);

    /// balance += amount, outbox += amount; the new balance.
    static std::int64_t AddCurrency(std::int64_t amount, bool publishNow);
    static std::int64_t AddChips(std::int64_t amount, bool publishNow);
    static std::int64_t AddJokers(std::int64_t amount, bool publishNow);
    /// Only when the balance is at least `amount`: balance -= amount, outbox -= amount.
    /// Returns the balance (unchanged when it was too small).
    static std::int64_t SpendCurrency(std::int64_t amount, bool publishNow);
    static std::int64_t SpendChips(std::int64_t amount, bool publishNow);
    /// Only when the joker balance is above 0 and at least `amount`: balance -= amount,
    /// outbox -= amount, published at once. Returns the balance.
    static std::int64_t SpendJokers(std::int64_t amount);
    /// balance = amount, nothing in the outbox; the balance.
    static std::int64_t SetCurrency(std::int64_t amount);
    static std::int64_t SetChips(std::int64_t amount);
    static std::int64_t SetJokerBalance(std::int64_t amount);

    static bool HasSufficientFunds(std::int64_t amount);
    static bool HasSufficientChips(std::int64_t amount);
    static bool HasJokersAvailable();

    /// Whether the theme was bought (the app state's "unlocks" map holds it).
    static bool IsThemeUnlocked(const std::string& themeId);
    /// Buys a theme with coins at the cost of its configuration; false when the theme is
    /// unknown or the coins do not suffice (nothing changes then).
    static bool UnlockTheme(const std::string& themeId, bool publishNow);

    /// Stake and prize of an online bet level: 200/350 at 0 or below, 500/900 at 1,
    /// 2500/4750 at 2 or above.
    static std::int64_t ChipsBetForLevel(int level);
    static std::int64_t ChipsWinningsForLevel(int level);

    /// Does nothing: there is no daily bonus.
    static void StartDailyBonusCountDown();
};

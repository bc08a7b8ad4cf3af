#pragma once
// The local outbox: running totals of every statistic, currency and unlock change, kept
// under the app state's "playfab" map for a later synchronisation with an online
// service. Nothing in the app sends them anywhere; `publishNow` is accepted and ignored.
#include <cstdint>
#include <string>

#include "rules/rummy_enums.h"

class PlayFabManager {
public:
    static constexpr const char* STATISTICS_KEY = "Statistics";
    static constexpr const char* CURRENCIES_KEY = "Currencies";
    static constexpr const char* UNLOCKS_KEY = "Unlocks";
    static constexpr const char* RESET_KEY = "Reset";

    /// Adds `value` to the named entry of "Statistics"; writes the app state.
    static void PublishStatisticsUpdate(const std::string& name, std::int64_t value, bool publishNow);
    /// Adds `value` to the named entry of "Currencies"; writes the app state.
    static void PublishCurrencyUpdate(const std::string& name, std::int64_t value, bool publishNow);
    /// Makes sure an "Unlocks" list exists; adds nothing and writes nothing.
    static void PublishThemeUnlock(const std::string& theme, bool publishNow);
    /// Remove "Statistics" or "Currencies"; write the app state.
    static void ClearStatisticsCache();
    static void ClearCurrencyCache();

    /// The running total of an outbox entry (0 when absent).
    static std::int64_t PendingStatistic(const std::string& name);
    static std::int64_t PendingCurrency(const std::string& name);

    /// "Experience" for the type Experience; otherwise mode, type and difficulty names
    /// joined by "." (Contract.Loss.Hard).
    static std::string CreateStatisticName(Vantrel::GameMode variant, Vantrel::Difficulty difficulty,
                                           Vantrel::StatisticType type);
};

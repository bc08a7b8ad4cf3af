/*
 * Turns game results and experience into named counts, kept in StorageManager's app state and
 * mirrored in PlayFabManager's outbox. Readers and recorders build names with the same functions,
 * so both meet at the same entry. A recorder changes the counts in memory first and then asks
 * StorageManager once to write them. Experience also runs the registered callbacks and can lead to
 * a coin payment, while winnings go to the outbox alone.
 */
#include "services/statistics_access_layer.h"

#include <ctime>
#include <string>

#include "platform/clock.h"
#include "services/currency_manager.h"
#include "services/json_tags.h"
#include "services/play_fab_manager.h"
#include "services/player_manager.h"
#include "services/storage_manager.h"

namespace Vantrel {
namespace {

using Json = StorageManager::Json;

// The prefixes are part of the stored names, so changing one would leave counts already saved
// under the old name unread.
std::string ModePrefix(GameMode variant) {
    switch (variant) {
        case GameMode::ThreePlayers: return "ThreePlayers.";
        case GameMode::Contract: return "Contract.";
        default: return "Standard.";
    }
}

// Experience falls to the empty text here, which is why both name functions return its fixed name
// before calling this.
std::string TypeName(StatisticType type) {
    switch (type) {
        case StatisticType::GameCount: return "GameCount";
        case StatisticType::Victory: return "Victory";
        case StatisticType::Loss: return "Loss";
        default: return "";
    }
}

std::string DifficultySuffix(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Easy: return ".Easy";
        case Difficulty::Medium: return ".Medium";
        case Difficulty::Hard: return ".Hard";
        case Difficulty::Expert: return ".Expert";
    }
    return "";
}

int ReadCount(const std::string& name) {
    const Json& statistics = StorageManager::StatisticsObject();
    // Looks up with find rather than [], so reading a missing count adds no entry to the map.
    auto found = statistics.find(name);
    if (found == statistics.end()) return 0;
    return static_cast<int>(JsonTags::ToInteger(*found, 0));
}

// Adds to a stored count (kept as decimal text) and to the outbox entry of the same name.
void AddToCount(const std::string& name, int amount) {
    const std::int64_t value = std::int64_t{ReadCount(name)} + amount;
    StorageManager::StatisticsObject()[name] = std::to_string(value);
    // The outbox gets the amount added, not the new total: a count going from 7 to 8 publishes 1.
    PlayFabManager::PublishStatisticsUpdate(name, amount, false);
}

}  // namespace

std::string StatisticsAccessLayer::StatisticName(GameMode variant, StatisticType type, Difficulty difficulty) {
    if (type == StatisticType::Experience) return EXPERIENCE_STATISTIC;
    return ModePrefix(variant) + TypeName(type) + DifficultySuffix(difficulty);
}

std::string StatisticsAccessLayer::OnlineStatisticName(GameMode variant, StatisticType type) {
    if (type == StatisticType::Experience) return EXPERIENCE_STATISTIC;
    return ModePrefix(variant) + TypeName(type) + ".Online";
}

int StatisticsAccessLayer::GetStatistic(GameMode variant, StatisticType type, Difficulty difficulty) {
    return ReadCount(StatisticName(variant, type, difficulty));
}

int StatisticsAccessLayer::GetOnlineStatistic(GameMode variant, StatisticType type) {
    return ReadCount(OnlineStatisticName(variant, type));
}

int StatisticsAccessLayer::GetExperience() { return ReadCount(EXPERIENCE_STATISTIC); }

void StatisticsAccessLayer::RecordGameStatistics(GameMode variant, Difficulty difficulty, bool won, int) {
    AddToCount(StatisticName(variant, StatisticType::GameCount, difficulty), 1);
    AddToCount(StatisticName(variant, won ? StatisticType::Victory : StatisticType::Loss, difficulty), 1);
    // One write covers both counts; a won easy standard game has by now raised
    // Standard.GameCount.Easy and Standard.Victory.Easy.
    StorageManager::StatisticsUpdated();
}

void StatisticsAccessLayer::RecordExperience(int experience) {
    // Must be read before the experience is added, or the rise in level could not be seen below.
    const int levelBefore = PlayerManager::GetCurrentLevel();
    AddToCount(EXPERIENCE_STATISTIC, experience);
    StorageManager::StatisticsUpdated();
    // Listeners run before the level is read again, so whatever they refresh is already in place
    // for the comparison.
    PlayerExperienceUpdated().Invoke();
    const int levelAfter = PlayerManager::GetCurrentLevel();
    if (levelAfter > levelBefore) {
        // A jump from level 3 to 5 asks for the coins of level 5 only.
        const int coins = PlayerManager::GetCoinsForLevel(levelAfter);
        CurrencyManager::SetIsCurrencyUnlocked(true);
        CurrencyManager::AddCurrency(coins, true);
    }
}

void StatisticsAccessLayer::RecordWinnings(double winnings) {
    CheckWeeklyReset();
    // The cast drops the fraction, so winnings of 12.9 are published as 12.
    PlayFabManager::PublishStatisticsUpdate(WEEKLY_TOURNAMENT_STATISTIC, static_cast<std::int64_t>(winnings), false);
    StorageManager::AppStateUpdated();
}

void StatisticsAccessLayer::CheckWeeklyReset() {
    if (PlayerManager::GetAccountType() == PlayerManager::AccountType::Facebook) return;
    const std::time_t now = std::chrono::system_clock::to_time_t(Platform::Clock::UtcNow());
    const Json stored = StorageManager::LocalValue(WEEKLY_RESET_TIME_KEY);
    if (!stored.is_null()) {
        const std::int64_t resetAt = JsonTags::ToInteger(stored, 0);
        if (static_cast<std::int64_t>(now) < resetAt) return;
    }
    // The coming Sunday midnight in local time (a week ahead when today is Sunday).
    std::tm local = Platform::Clock::ToLocalCalendar(Platform::Clock::UtcNow());
    // tm_wday counts from Sunday as 0: Wednesday adds 7 - 3 = 4 days, Sunday adds 7. A day past
    // the end of the month is fine, as mktime carries it into the next.
    local.tm_mday += 7 - local.tm_wday;
    local.tm_hour = 0;
    local.tm_min = 0;
    local.tm_sec = 0;
    // Lets mktime work out whether daylight saving applies on the target day, which may differ
    // from today.
    local.tm_isdst = -1;
    const std::time_t next = std::mktime(&local);
    StorageManager::SetLocalValue(WEEKLY_RESET_TIME_KEY, std::to_string(static_cast<std::int64_t>(next)));
}

CallbackList& StatisticsAccessLayer::PlayerExperienceUpdated() {
    thread_local CallbackList callbacks;  // per thread, like the statistics it follows
    return callbacks;
}

}  // namespace Vantrel

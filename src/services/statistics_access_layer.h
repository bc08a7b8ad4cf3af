#pragma once
// The player's results: games, victories and losses per game mode and difficulty, and
// the total experience, kept as decimal texts in the app state's "statistics" map. Every
// change is also added to the local outbox (PlayFabManager).
#include <string>

#include "rules/rummy_enums.h"
#include "services/callback_list.h"

namespace Vantrel {

class StatisticsAccessLayer {
public:
    static constexpr const char* EXPERIENCE_STATISTIC = "Experience";
    static constexpr const char* WEEKLY_TOURNAMENT_STATISTIC = "Tournament.Weekly";
    /// Local setting holding the next weekly reset moment (decimal text, seconds since
    /// 1970-01-01 UTC).
    static constexpr const char* WEEKLY_RESET_TIME_KEY = "StatisticsAccessLayer.WeeklyResetTime";

    /// The stored count of one mode, type and difficulty; 0 when absent.
    static int GetStatistic(GameMode variant, StatisticType type, Difficulty difficulty);
    /// The stored count of online games of a mode; nothing writes them, so 0 unless set.
    static int GetOnlineStatistic(GameMode variant, StatisticType type);
    /// The stored total experience; 0 when absent.
    static int GetExperience();

    /// Counts a finished game (its GameCount, then its Victory or Loss), in the store and
    /// in the outbox. `score` is not used.
    static void RecordGameStatistics(GameMode variant, Difficulty difficulty, bool won, int score);
    /// Adds experience, tells PlayerExperienceUpdated, and pays the coins of the new level
    /// when the level rose (several levels at once pay only the last one's prize).
    static void RecordExperience(int experience);
    /// Adds bet winnings to the weekly tournament total of the outbox.
    static void RecordWinnings(double winnings);
    /// Stores the next weekly reset moment (the coming Sunday midnight, local time) unless
    /// one is stored that is still ahead. Clears no statistic.
    static void CheckWeeklyReset();

    /// Called after the experience changed; PlayerManager and the menu cards register.
    static CallbackList& PlayerExperienceUpdated();

    /// The store name of a statistic: "Experience", or mode prefix, type and difficulty
    /// suffix (Standard.GameCount.Easy); an out-of-range difficulty gives no suffix.
    static std::string StatisticName(GameMode variant, StatisticType type, Difficulty difficulty);
    /// The store name of an online statistic (ThreePlayers.Victory.Online).
    static std::string OnlineStatisticName(GameMode variant, StatisticType type);
};

}  // namespace Vantrel

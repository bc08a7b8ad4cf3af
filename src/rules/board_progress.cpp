/*
 * Forwards game results and earned experience to StatisticsAccessLayer and asks PlayerManager for
 * level thresholds, or, when those services are absent at compile time, logs a warning for each
 * record and answers 0, so callers need no condition of their own.
 */
#include "rules/board_progress.h"

#include "platform/log.h"

#if __has_include("services/statistics_access_layer.h") && __has_include("services/player_manager.h")
// Set only when both headers are found, because the forwarding bodies below need both.
#define RUMMY_BOARD_HAS_PROGRESS 1
#include "services/player_manager.h"
#include "services/statistics_access_layer.h"
#endif

namespace Vantrel::BoardProgress {

#ifdef RUMMY_BOARD_HAS_PROGRESS

void RecordGameStatistics(GameMode variant, Difficulty difficulty, bool won, int score) {
    StatisticsAccessLayer::RecordGameStatistics(variant, difficulty, won, score);
}

void RecordExperience(int experience) { StatisticsAccessLayer::RecordExperience(experience); }

int ExperienceForLevel(int level) { return PlayerManager::ExperienceForLevel(level); }

#else

// The statistics services are not part of this build: results are logged only.
void RecordGameStatistics(GameMode variant, Difficulty difficulty, bool won, int) {
    Platform::Log::Warning("Statistics unavailable: game " + Enums::Name(variant) + "." + Enums::Name(difficulty) +
                           (won ? " won" : " lost") + " not recorded");
}

void RecordExperience(int experience) {
    Platform::Log::Warning("Statistics unavailable: " + std::to_string(experience) + " experience not recorded");
}

// With no level table every level starts at 0, so the difference between two levels is 0 and
// cannot be a divisor.
int ExperienceForLevel(int) { return 0; }

#endif

}  // namespace Vantrel::BoardProgress

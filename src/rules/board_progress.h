#pragma once
// BoardProgress: the board's narrow door to the statistics and the level table: the
// result of a finished game and the experience it earns. Internal to the rules engine.
#include "rules/rummy_enums.h"

namespace Vantrel::BoardProgress {

/// Counts a finished game of this mode and difficulty as won or lost.
void RecordGameStatistics(GameMode variant, Difficulty difficulty, bool won, int score);
/// Adds experience points to the player's total.
void RecordExperience(int experience);
/// The experience at which a level starts.
int ExperienceForLevel(int level);

}  // namespace Vantrel::BoardProgress

#include "dialogs/level_up_alert.h"

#include <string>

#include "engine/text_label.h"
#include "services/player_manager.h"
#include "services/sound_manager.h"

void LevelUpAlert::Start() {
    SoundManager::PlaySound(Sounds::LevelUp);
    const int level = PlayerManager::GetCurrentLevel();
    const int coins = PlayerManager::GetCoinsForLevel(level);
    if (levelLabel) levelLabel->SetText(std::to_string(level));
    if (currencyLabel) currencyLabel->SetText("+" + std::to_string(coins));
}

void LevelUpAlert::ContinueSelected() {
    Close();
}


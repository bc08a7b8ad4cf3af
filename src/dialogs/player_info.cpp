#include "dialogs/player_info.h"

#include <string>

#include "engine/game_object.h"
#include "engine/text_label.h"
#include "rules/player.h"

void PlayerInfo::LoadPlayer(const Vantrel::Player& player) {
    if (playerName) playerName->SetText(player.Name());
}

void PlayerInfo::UpdateScore(int score) {
    if (scoreLabel) scoreLabel->SetText(std::to_string(score));
}

void PlayerInfo::SetMeld(int meld) {
    if (meldLabel) meldLabel->SetText(std::to_string(meld));
}

void PlayerInfo::SetDeadwood(int deadwood) {
    if (deadwoodLabel) deadwoodLabel->SetText(deadwood == 0 ? "0" : "-" + std::to_string(deadwood));
}

void PlayerInfo::UpdateGoal(int goal) {
    if (goalLabel) goalLabel->SetText("/ " + std::to_string(goal));
}

void PlayerInfo::ClearGoal() {
    if (goalLabel) goalLabel->SetText("Score");
}

void PlayerInfo::SetCurrent(bool value) {
    current = value;
    if (highlight) highlight->SetActive(value);
}

#include "dialogs/player_info_node.h"

#include <string>

#include "engine/game_object.h"
#include "engine/text_label.h"
#include "engine/tween.h"
#include "services/currency_manager.h"
#include "services/notification_manager.h"
#include "services/player_manager.h"

namespace {
/// What the header calls a player whose account gives no name.
constexpr const char* kDefaultName = "Me";
}  // namespace

void PlayerInfoNode::Start() {
    if (applyUpdatesAutomatically) {
        UpdatePlayerInfo(false);
        UpdateCurrency();
        PlayerManager::PlayerInfoUpdated().Add(this, [this] { UpdatePlayerInfo(animatedUpdates); });
    }
    NotificationManager::AddObserver(CurrencyManager::BALANCE_NOTIFICATION, this,
                                     [this](const Notification& notification) { UpdateCurrency(notification); });
}

void PlayerInfoNode::OnDestroy() {
    PlayerManager::PlayerInfoUpdated().Remove(this);
    NotificationManager::RemoveObserver(this);
}

void PlayerInfoNode::UpdateCurrency(const Notification&) { UpdateCurrency(); }

void PlayerInfoNode::UpdateCurrency() {
    if (currencyElement) {
        currencyElement->SetActive(CurrencyManager::IsCurrencyUnlocked());
        if (currencyLabel) currencyLabel->SetText(std::to_string(CurrencyManager::CurrentBalance()));
    }
    if (chipsElement && chipsLabel) chipsLabel->SetText(std::to_string(CurrencyManager::CurrentChipsBalance()));
}

void PlayerInfoNode::UpdatePlayerInfo(bool animated) {
    if (!nameLabel || PlayerManager::GetCurrentState() != PlayerManager::State::Started) return;
    nameLabel->SetText("Loading...");
    if (overlayImage) overlayImage->SetActive(true);
    // The handler shows what the ready service holds; it must not ask again, or a
    // service that answers at once would be asked without end.
    PlayerManager::Initialize([this, animated] { ShowPlayerInfo(animated); });
}

void PlayerInfoNode::ShowPlayerInfo(bool animated) {
    if (nameLabel) nameLabel->SetText(PlayerManager::GetPlayerName().value_or(kDefaultName));
    if (levelLabel) levelLabel->SetText("Level " + std::to_string(PlayerManager::GetCurrentLevel()));
    if (overlayImage) overlayImage->SetActive(false);
    if (animated) {
        AnimateProgress();
    } else {
        SetFill(PlayerManager::GetLevelCompletionPercent());
    }
}

void PlayerInfoNode::ShowLevel(int level, float fill) {
    if (levelLabel) levelLabel->SetText("Level " + std::to_string(level));
    SetFill(fill);
}

void PlayerInfoNode::SetFill(float fill) {
    if (!fillImage) return;
    Engine::Vector3 scale = fillImage->LocalScale();
    fillImage->SetLocalScale({fill, scale.y, scale.z});
}

Platform::Sequence PlayerInfoNode::AnimateToFill(float fill) {
    if (fillImage) {
        Engine::Vector3 scale = fillImage->LocalScale();
        Engine::TweenManager::Current().ScaleLocal(fillImage, {fill, scale.y, scale.z}, FILL_SECONDS);
    }
    co_await Platform::WaitForSeconds(FILL_SECONDS);
}

Platform::Sequence PlayerInfoNode::AnimateLevelUp() {
    co_await AnimateToFill(1);
    if (levelLabel) levelLabel->SetText("Level " + std::to_string(PlayerManager::GetCurrentLevel()));
    PlayerInfoLevelUp.Invoke();
    if (fillImage) fillImage->SetLocalScale({EMPTY_FILL, 1, 1});
    co_await AnimateToFill(PlayerManager::GetLevelCompletionPercent());
}

void PlayerInfoNode::StartLevelUp() { StartSequence(AnimateLevelUp()); }

void PlayerInfoNode::AnimateProgress() { StartSequence(AnimateToFill(PlayerManager::GetLevelCompletionPercent())); }

void PlayerInfoNode::PlayerInfoTapped() {
    PlayerInfoSelected.Invoke();
}

#pragma once
// PlayerInfoNode: the person's header: name, level, a level progress bar, the coin and
// chip balances, and a button on the name. It keeps its balances current by itself,
// follows the player service's updates when its template lets it, and can play the
// level-up of its bar (fill up, show the new level, start again from empty and grow to
// the progress within the new level).
#include "engine/component.h"
#include "engine/event.h"
#include "engine/math_types.h"
#include "platform/subscription.h"

namespace Engine {
class GameObject;
class TextLabel;
}  // namespace Engine
struct Notification;

class PlayerInfoNode : public Engine::Component {
public:
    /// Seconds the bar takes to grow or shrink to a new fill.
    static constexpr float FILL_SECONDS = 1;
    /// The bar's scale at the start of a new level: never quite empty.
    static constexpr float EMPTY_FILL = 0.01f;

    // Template values; the labels and groups marked so may be absent.
    Engine::GameObject* playerImage = nullptr;
    Engine::TextLabel* nameLabel = nullptr;  // may be absent
    Engine::TextLabel* levelLabel = nullptr;
    /// The bar; its horizontal scale is the fraction of the level completed.
    Engine::GameObject* fillImage = nullptr;
    /// Shown while the player data is loading.
    Engine::GameObject* overlayImage = nullptr;
    Engine::GameObject* currencyElement = nullptr;  // may be absent
    Engine::TextLabel* currencyLabel = nullptr;      // may be absent
    Engine::GameObject* chipsElement = nullptr;      // may be absent
    Engine::TextLabel* chipsLabel = nullptr;
    /// Updates that follow a change of the player data are animated.
    bool animatedUpdates = false;
    /// Follow the player service by itself (a screen that drives the bar clears it).
    bool applyUpdatesAutomatically = true;

    /// The level-up sequence has reached the new level.
    Engine::Event PlayerInfoLevelUp;
    /// The name was tapped.
    Engine::Event PlayerInfoSelected;

    /// Asks the player service to be ready and then shows name, level and bar (the bar
    /// grows to its fill when `animated`). Nothing without a name label or while the
    /// service is not started. Showing never asks the service again.
    void UpdatePlayerInfo(bool animated);
    /// Shows a level and a fill of the bar as given (the level before a game, say).
    void ShowLevel(int level, float fill);
    /// The observer of "cmBalanceUpdated"; the notification's content is not read.
    void UpdateCurrency(const Notification& notification);
    void UpdateCurrency();
    /// Fill up, new level, empty, grow to the new progress: a sequence its owner runs.
    Platform::Sequence AnimateLevelUp();
    /// The bar grows or shrinks to `fill` in one second.
    Platform::Sequence AnimateToFill(float fill);
    /// Starts AnimateLevelUp on this component.
    void StartLevelUp();
    /// Starts AnimateToFill with the player's current progress on this component.
    void AnimateProgress();
    void PlayerInfoTapped();

    /// The person's header centred at `centre` under `parent`: name, level and bar, and with
    /// `balances` a row with the coins and the chips below.
    static PlayerInfoNode* Make(Engine::GameObject* parent, Engine::Vector2 centre, bool balances);

    void Start() override;

private:
    /// Name, level label and bar from the ready player service.
    void ShowPlayerInfo(bool animated);
    void SetFill(float fill);

    Platform::Subscription playerUpdates;
    Platform::Subscription balanceUpdates;
};

#pragma once
// JokerButton: the count on the joker powerup button, the number of jokers the player
// owns. It shows the balance whenever its object becomes active and follows every
// "cmPowerupBalanceUpdated" while it is active: it subscribes on each activation and
// unsubscribes on each deactivation, so a button shown again never shows a stale count
// and never listens twice.
#include <functional>

#include "engine/component.h"
#include "engine/math_types.h"
#include "platform/subscription.h"

namespace Engine {
class GameObject;
class TextLabel;
}  // namespace Engine
struct Notification;

class JokerButton : public Engine::Component {
public:
    // Template value.
    Engine::TextLabel* countLabel = nullptr;

    /// The joker powerup button centred at `centre` under `parent`, with its count; a tap plays
    /// ButtonTap and calls `onClick`.
    static JokerButton* Make(Engine::GameObject* parent, Engine::Vector2 centre, std::function<void()> onClick);

    /// The observer of "cmPowerupBalanceUpdated"; the notification's content is not read.
    void PowerupBalanceUpdated(const Notification& notification);

    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowBalance();

    /// Held while the object is active.
    Platform::Subscription balanceUpdates;
};

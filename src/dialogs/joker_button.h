#pragma once
// JokerButton: the count on the joker powerup button, the number of jokers the player
// owns. It shows the balance whenever its object becomes active and follows every
// "cmPowerupBalanceUpdated" while it is active: it subscribes on each activation and
// unsubscribes on each deactivation, so a button shown again never shows a stale count
// and never listens twice.
#include "engine/component.h"

namespace Engine {
class TextLabel;
}
struct Notification;

class JokerButton : public Engine::Component {
public:
    // Template value.
    Engine::TextLabel* countLabel = nullptr;

    /// The observer of "cmPowerupBalanceUpdated"; the notification's content is not read.
    void PowerupBalanceUpdated(const Notification& notification);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowBalance();
};

#include "dialogs/joker_button.h"

#include <string>

#include "engine/text_label.h"
#include "services/currency_manager.h"
#include "services/notification_manager.h"

void JokerButton::OnEnable() {
    ShowBalance();
    // One registration per activation: OnDisable removes it again.
    NotificationManager::AddObserver(CurrencyManager::POWERUP_BALANCE_NOTIFICATION, this,
                                     [this](const Notification& notification) { PowerupBalanceUpdated(notification); });
}

void JokerButton::OnDisable() { NotificationManager::RemoveObserver(this); }

void JokerButton::OnDestroy() { NotificationManager::RemoveObserver(this); }

void JokerButton::PowerupBalanceUpdated(const Notification&) { ShowBalance(); }

void JokerButton::ShowBalance() {
    if (countLabel) countLabel->SetText(std::to_string(CurrencyManager::CurrentJokerBalance()));
}

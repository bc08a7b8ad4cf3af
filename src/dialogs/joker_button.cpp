/*
 * Builds the round joker button and keeps the number in its badge equal to the balance
 * CurrencyManager reports. Make lays out the parts, hands over the count label and activates the
 * object last. From then on activation and each balance notification both go through ShowBalance,
 * which asks for the balance anew.
 */
#include "dialogs/joker_button.h"

#include <string>

#include "dialogs/dialog_look.h"
#include "dialogs/dialog_pictures.h"
#include "dialogs/panel_layouts.h"
#include "engine/button.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/text_label.h"
#include "widgets/widget_factory.h"
#include "services/currency_manager.h"
#include "services/notification_manager.h"

void JokerButton::OnEnable() {
    ShowBalance();
    // One registration per activation: OnDisable drops it again.
    balanceUpdates = NotificationManager::Subscribe(
        CurrencyManager::POWERUP_BALANCE_NOTIFICATION,
        [this](const Notification& notification) { PowerupBalanceUpdated(notification); });
}

// The callback captures a bare `this`, so the registration must not outlast the component.
void JokerButton::OnDisable() { balanceUpdates.Cancel(); }

void JokerButton::PowerupBalanceUpdated(const Notification&) { ShowBalance(); }

void JokerButton::ShowBalance() {
    if (countLabel) countLabel->SetText(std::to_string(CurrencyManager::CurrentJokerBalance()));
}

JokerButton* JokerButton::Make(Engine::GameObject* parent, Engine::Vector2 centre, std::function<void()> onClick) {
    using JokerButtonLayout::Id;
    LayoutObjects<Id> objects = BuildLayout(JokerButtonLayout::kTable, parent);
    Engine::GameObject* button = objects.Root();
    button->SetLocalPosition({centre.x, centre.y, 0});
    // Round, and inactive until complete, so that the count shows the balance at once.
    button->SetActive(false);
    // The button's box is square (150 by 150), so its width alone sizes the disc; the same holds
    // for the 60 by 60 badge.
    button->GetComponent<Engine::Image>()->SetPicture(
        DialogPictures::Disc(button->Size().x, Palette::kMainButton, DialogLook::kGold));
    Engine::GameObject* badge = objects[Id::Badge];
    badge->AddComponent<Engine::Image>(DialogPictures::Disc(badge->Size().x, DialogLook::kChip, Engine::Color::White()));
    badge->SetAsLastSibling();
    DialogLook::Bold(objects.Label(Id::Caption));
    // An empty function is not added, because calling one throws std::bad_function_call.
    if (onClick) objects.Button(Id::Button)->OnClick().Add(std::move(onClick));
    // The object is inactive here, so OnEnable waits for SetActive(true), when countLabel is set.
    auto* count = button->AddComponent<JokerButton>();
    count->countLabel = DialogLook::Bold(objects.Label(Id::Count));
    button->SetActive(true);
    return count;
}

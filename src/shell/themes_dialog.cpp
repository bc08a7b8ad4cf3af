/*
 * Builds the themes screen and carries a tap through to the stored setting. The template's setup
 * fills the card slots from the theme table and routes each card's tap to ThemeTapped, which buys
 * if needed, stores the choice and refreshes the cards and the balance.
 */
#include "shell/themes_dialog.h"

#include "dialogs/dialog_look.h"
#include "engine/game_object.h"
#include "engine/text_label.h"
#include "services/currency_manager.h"
#include "services/settings_access_layer.h"
#include "services/theme_table.h"
#include "shell/theme_button.h"
#include "shell/theme_menu_card.h"
#include "shell/themes_layout.h"
#include "widgets/dialog_template.h"

Engine::ObjectTemplate ThemesDialog::Template() {
    using ThemesLayout::Id;
    return DialogTemplate::Make<ThemesDialog, Id>(
        "ThemesDialog", ThemesLayout::kTable, [](ThemesDialog& dialog, const LayoutObjects<Id>& objects) {
            // The panel takes the felt of each theme chosen on it.
            DialogLook::FinishInTheme(ThemesLayout::kTable, objects);
            objects.Root()->AddComponent<ThemeButton>()->role = ThemeButton::Role::Dialog;
            dialog.balanceLabel = objects.Label(Id::Balance);
            dialog.messageLabel = objects.Label(Id::Message);
            const std::vector<ThemeConfiguration> themes = ThemeTable::Themes();
            std::size_t slot = 0;
            for (const ThemeConfiguration& theme : themes) {
                // Themes beyond the last slot get no card: with four slots, a fifth theme is left
                // out. With fewer themes the remaining slots stay empty.
                if (slot == std::size(ThemesLayout::kCardSlots)) break;
                auto* card = objects[ThemesLayout::kCardSlots[slot++]]->AddComponent<ThemeMenuCard>();
                card->LoadTheme(theme);
                // The handler refers to the dialog, so its subscription is kept in the dialog and
                // goes with it.
                dialog.cardTaps.push_back(
                    card->Tapped.Subscribe([&dialog](const std::string& themeId) { dialog.ThemeTapped(themeId); }));
                dialog.cards.push_back(card);
            }
            objects.OnClick(Id::CloseButton, [&dialog] { dialog.DismissSelected(); });
        });
}

void ThemesDialog::Start() { Refresh(); }

void ThemesDialog::ThemeTapped(const std::string& themeId) {
    const ThemeConfiguration* theme = ThemeTable::GetConfigurationForTheme(themeId);
    // A tap that arrives while the dialog is closing must not spend coins or change the theme.
    if (!theme || Closing()) return;
    const bool owned = theme->Cost() == 0 || CurrencyManager::IsThemeUnlocked(themeId);
    // UnlockTheme is tried only for a theme not yet owned; when it fails, the setting stays as it
    // was.
    if (!owned && !CurrencyManager::UnlockTheme(themeId, true)) {
        if (messageLabel) messageLabel->SetText(NOT_ENOUGH_COINS);
        return;
    }
    if (messageLabel) messageLabel->SetText("");
    // The setting is stored before the refresh, because the cards read their selection from it.
    Vantrel::SettingsAccessLayer::UpdateTheme(themeId);
    Refresh();
}

void ThemesDialog::Refresh() {
    // A choice changes two cards, the one chosen and the one given up, so they are all updated.
    for (ThemeMenuCard* card : cards) card->UpdateCurrentTheme();
    if (balanceLabel) balanceLabel->SetText("Coins: " + std::to_string(CurrencyManager::CurrentBalance()));
}

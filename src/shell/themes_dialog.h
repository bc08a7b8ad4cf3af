#pragma once
// ThemesDialog: the themes screen. It shows a card for each theme of the theme table
// (ThemeMenuCard) and the coin balance. Tapping an owned theme's card chooses it;
// tapping one not yet owned buys it with coins (CurrencyManager::UnlockTheme) and
// chooses it, or says that the coins do not reach. Choosing stores the theme setting,
// which posts the change: the card backs on screen follow at once. Its one event is
// DialogDone (widgets/simple_dialog.h); the owner destroys it.
#include <string>
#include <vector>

#include "engine/object_template.h"
#include "platform/subscription.h"
#include "widgets/simple_dialog.h"

namespace Engine {
class TextLabel;
}
class ThemeMenuCard;

class ThemesDialog : public SimpleDialog {
public:
    /// The text shown when a theme costs more coins than the balance holds.
    static constexpr const char* NOT_ENOUGH_COINS = "Not enough coins for this theme";

    static Engine::ObjectTemplate Template();

    // Template values.
    std::vector<ThemeMenuCard*> cards;
    Engine::TextLabel* balanceLabel = nullptr;
    Engine::TextLabel* messageLabel = nullptr;

    /// A theme's card was tapped: choose it, buying it first when it is not owned.
    void ThemeTapped(const std::string& themeId);

    void Start() override;

private:
    void Refresh();
    std::vector<Platform::Subscription> cardTaps;
};

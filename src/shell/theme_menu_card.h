#pragma once
// ThemeMenuCard: one theme on the themes screen: a button in the theme's colour showing
// its card back, icon and name, its price while it is not owned, and a mark while it is
// the chosen theme. The selected theme's card cannot be tapped; a free theme counts as
// owned and never shows a price.
#include <string>

#include "engine/component.h"
#include "engine/event.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class TextLabel;
}  // namespace Engine
class ThemeConfiguration;

class ThemeMenuCard : public Engine::Component {
public:
    /// Raised with the theme's identifier when the card is tapped (after ButtonTap).
    Engine::EventOf<const std::string&> Tapped;

    // The card's parts, made by LoadTheme.
    Engine::Image* cardImage = nullptr;
    Engine::Image* iconImage = nullptr;
    Engine::TextLabel* themeName = nullptr;
    Engine::TextLabel* costLabel = nullptr;
    Engine::GameObject* costTransform = nullptr;
    Engine::GameObject* selectedTransform = nullptr;
    Engine::Button* tapButton = nullptr;

    /// Makes the card's parts for `theme` over its object's box, then UpdateCurrentTheme.
    void LoadTheme(const ThemeConfiguration& theme);
    /// Shows the price, ownership and selection as the settings and balances now are.
    void UpdateCurrentTheme();

    const std::string& ThemeId() const { return themeId; }
    bool IsPurchased() const { return isPurchased; }
    bool IsSelected() const;

private:
    std::string themeId;
    bool isPurchased = false;
};

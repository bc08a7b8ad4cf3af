/*
 * Builds the parts of one theme card and afterwards only switches them on or off. LoadTheme
 * creates the parts and remembers the theme's identifier; UpdateCurrentTheme then looks everything
 * up again by that identifier, in the theme table, the purchases and the settings, so it can be
 * repeated after a change without making the parts anew. A tap only passes the identifier on to
 * the subscribers: buying and choosing happen outside the card.
 */
#include "shell/theme_menu_card.h"

#include "engine/assets.h"
#include "engine/button.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/text_label.h"
#include "services/currency_manager.h"
#include "services/settings_access_layer.h"
#include "services/theme_table.h"
#include "table/theme_card_back.h"
#include "widgets/palette.h"
#include "widgets/widget_factory.h"

using Engine::GameObject;
using Engine::Image;

namespace {

// A picture of the theme folder, or the painted back of the theme when the file is
// missing (the asset loader logs which).
Engine::PicturePtr ThemePicture(const ThemeConfiguration& theme, const std::string& element) {
    auto path = theme.GetImagePath(element);
    Engine::PicturePtr picture = path ? Engine::Assets::LoadPicture(*path) : nullptr;
    // Only the card back has a painted substitute; another picture that is missing stays null, and
    // MakeImage then hides it.
    if (!picture && element == "cardBack") picture = ThemeCardBack::Serve(theme.Id());
    return picture;
}

Image* MakeImage(const char* name, GameObject* parent, Engine::Box box, Engine::PicturePtr picture) {
    GameObject* object = GameObject::Create(name, parent);
    object->SetLocalPosition({box.centerX, box.centerY, 0});
    object->SetSize({box.width, box.height});
    auto* image = object->AddComponent<Image>(std::move(picture));
    // The picture lies over the card's button, so it must leave the taps to the button.
    image->SetRaycastTarget(false);
    // Without a picture the image is switched off but still returned, so the caller's pointer is
    // not null.
    image->SetEnabled(image->GetPicture() != nullptr);
    return image;
}

}  // namespace

void ThemeMenuCard::LoadTheme(const ThemeConfiguration& theme) {
    themeId = theme.Id();
    const ThemeColor c = theme.Color();
    const Engine::Color colour = Engine::Color::FromBytes(c.r, c.g, c.b);
    const Engine::Vector2 size = Object()->Size();
    tapButton = WidgetFactory::MakeButton("Button " + theme.Name(), Object(), {0, 0, size.x, size.y}, "", 30, colour,
                                          [this] { Tapped.Invoke(themeId); });
    GameObject* face = tapButton->Object();
    cardImage = MakeImage("Card back", face, {0, 45, 200, 280}, ThemePicture(theme, "cardBack"));
    // The icon spans x from -161 to -89. On a card 360 wide the "Selected" label, 250 wide around
    // 45, begins at -80 and so clears it.
    iconImage = MakeImage("Icon", face, {-125, 195, 72, 72}, ThemePicture(theme, "icon"));
    const Engine::Color ink = WidgetFactory::InkFor(colour);
    themeName = WidgetFactory::MakeLabel("Name", face, theme.Name(), 34, {0, -140, size.x - 20, 44}, ink);
    // The price has an object of its own, so that switching it off hides the label inside it.
    costTransform = GameObject::Create("Price", face);
    costTransform->SetLocalPosition({0, -200, 0});
    costLabel = WidgetFactory::MakeLabel("Cost", costTransform, std::to_string(theme.Cost()) + " coins", 30,
                                         {0, 0, size.x - 20, 40}, ink);
    // The mark stands in the top row, right of the icon: a theme worn before it was
    // bought shows its price below as well.
    selectedTransform = WidgetFactory::MakeLabel("Selected", face, "\u2714 Selected", 30,
                                                 {45, 215, size.x - 110, 40}, ink)
                            ->Object();
    UpdateCurrentTheme();
}

bool ThemeMenuCard::IsSelected() const { return Vantrel::SettingsAccessLayer::GetTheme() == themeId; }

void ThemeMenuCard::UpdateCurrentTheme() {
    const ThemeConfiguration* theme = ThemeTable::GetConfigurationForTheme(themeId);
    // A theme that has left the table counts as free, so its card shows no price.
    const bool free = !theme || theme->Cost() == 0;
    isPurchased = free || CurrencyManager::IsThemeUnlocked(themeId);
    const bool selected = IsSelected();
    if (costTransform) costTransform->SetActive(!isPurchased);
    if (selectedTransform) selectedTransform->SetActive(selected);
    if (tapButton) tapButton->SetInteractable(!selected);
}

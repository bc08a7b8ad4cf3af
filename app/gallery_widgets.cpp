/*
 * Builds widgets as game objects: a panel is a sized object with a rounded picture, a label one
 * with text, and a button is a panel with a click handler and a label as its child. A box's centre
 * is a position local to the parent, so a button's caption sits at 0, 0.
 */
#include "gallery_widgets.h"

#include "engine/button.h"
#include "engine/image.h"
#include "services/sound_manager.h"

namespace GalleryWidgets {

using Engine::GameObject;

GameObject* MakePanel(const std::string& name, GameObject* parent, GalleryLayout::Box box, Engine::Color color,
                      GalleryPictures::PictureCache& pictures) {
    GameObject* panel = GameObject::Create(name, parent);
    panel->SetLocalPosition({box.centerX, box.centerY, 0});
    panel->SetSize({box.width, box.height});
    panel->AddComponent<Engine::Image>(pictures.RoundedRectangle({box.width, box.height}, color));
    return panel;
}

Engine::TextLabel* MakeLabel(const std::string& name, GameObject* parent, const std::string& text, int fontSize,
                             GalleryLayout::Box box, Engine::Color color) {
    GameObject* object = GameObject::Create(name, parent);
    object->SetLocalPosition({box.centerX, box.centerY, 0});
    object->SetSize({box.width, box.height});
    return object->AddComponent<Engine::TextLabel>(text, fontSize, color);
}

GameObject* MakeButton(const std::string& caption, GameObject* parent, Engine::Vector2 centre,
                       GalleryPictures::PictureCache& pictures, std::function<void()> onClick, bool tapSound) {
    // The self-test finds buttons by names of this form, such as "Button Close", so the prefix
    // must agree with it.
    GameObject* button = MakePanel("Button " + caption, parent,
                                   {centre.x, centre.y, GalleryLayout::kButtonSize.x, GalleryLayout::kButtonSize.y},
                                   GalleryLayout::kButtonColor, pictures);
    // The handler takes over `onClick` and calls it without a test, so it must not be empty: an
    // empty std::function throws when called.
    button->AddComponent<Engine::Button>()->OnClick().Add([onClick = std::move(onClick), tapSound] {
        if (tapSound) SoundManager::PlaySound(Sounds::ButtonTap);
        onClick();
    });
    MakeLabel("Caption", button, caption, 24, {0, 0, GalleryLayout::kButtonSize.x, GalleryLayout::kButtonSize.y},
              Engine::Color{0.12f, 0.08f, 0.02f, 1});
    return button;
}

}  // namespace GalleryWidgets

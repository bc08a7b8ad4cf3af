/*
 * Turns a box into a ready scene object, with each richer maker built on a simpler one. MakeBox
 * creates and places the object, MakePanel gives it a painted picture and MakeLabel a text
 * component; MakeButton joins a panel, a tap handler and a caption. No state is kept here: the
 * parent receives the new object and the caller gets a plain pointer to it or to its label.
 */
#include "dialogs/dialog_widgets.h"

#include "dialogs/dialog_pictures.h"
#include "engine/button.h"
#include "engine/image.h"
#include "services/sound_manager.h"

namespace DialogWidgets {

using Engine::GameObject;

GameObject* MakeBox(const std::string& name, GameObject* parent, DialogLayout::Box box, Engine::PicturePtr picture) {
    GameObject* object = GameObject::Create(name, parent);
    object->SetLocalPosition({box.centerX, box.centerY, 0});
    object->SetSize({box.width, box.height});
    // Without a picture the object gets no Image component at all, so code that looks one up on a
    // bare box must be ready for null.
    if (picture) object->AddComponent<Engine::Image>(std::move(picture));
    return object;
}

GameObject* MakePanel(const std::string& name, GameObject* parent, DialogLayout::Box box, DialogPictures& pictures,
                      Engine::Color fill, Engine::Color frame, float radius) {
    return MakeBox(name, parent, box, pictures.Panel({box.width, box.height}, fill, frame, radius));
}

Engine::TextLabel* MakeLabel(const std::string& name, GameObject* parent, const std::string& text, int fontSize,
                             DialogLayout::Box box, Engine::Color color, const char* font, bool wrap) {
    GameObject* object = MakeBox(name, parent, box);
    auto* label = object->AddComponent<Engine::TextLabel>(text, fontSize, color, font);
    if (wrap) label->SetWrap(true);
    return label;
}

void MakeTappable(GameObject* object, std::function<void()> onClick, bool quiet) {
    // The handler is moved into the lambda, which keeps it for as long as the button's click event
    // does; whatever it captures must live that long too.
    object->AddComponent<Engine::Button>()->OnClick().Add([onClick = std::move(onClick), quiet] {
        if (!quiet) SoundManager::PlaySound(Sounds::ButtonTap);
        // An empty std::function would throw when called, so a button made without a handler just
        // plays its sound.
        if (onClick) onClick();
    });
}

GameObject* MakeButton(const std::string& caption, GameObject* parent, DialogLayout::Box box, DialogPictures& pictures,
                       std::function<void()> onClick, bool quiet) {
    using namespace DialogLayout;
    GameObject* button = MakePanel("Button " + caption, parent, box, pictures, Colors::kButton,
                                   Engine::Color{1, 0.92f, 0.7f, 0.9f});
    MakeTappable(button, std::move(onClick), quiet);
    // The caption is a child of the button, so its box is centred on 0, 0 whatever the button's
    // own place: a button box of {200, -150, 320, 96} gives a caption box of {0, 0, 320, 96}.
    MakeLabel("Caption", button, caption, kButtonTextSize, {0, 0, box.width, box.height}, Colors::kButtonText,
              kBoldFont);
    return button;
}

}  // namespace DialogWidgets

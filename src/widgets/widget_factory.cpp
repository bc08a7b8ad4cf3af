/*
 * Builds panels, labels and buttons as engine objects, each hung under the parent passed in. The
 * makers stack: MakeObject places a bare object, MakePanel gives it a picture, and MakeButton adds
 * click handling and a caption child to a panel. MakePart picks among them for one row of a layout
 * table. Nothing is remembered between calls.
 */
#include "widgets/widget_factory.h"

#include "engine/image.h"
#include "services/sound_manager.h"
#include "widgets/picture_cache.h"

using Engine::GameObject;

namespace {

GameObject* MakeObject(const std::string& name, GameObject* parent, Engine::Box box) {
    GameObject* object = GameObject::Create(name, parent);
    object->SetLocalPosition({box.centerX, box.centerY, 0});
    object->SetSize(box.Size());
    return object;
}

// Caption text takes at most this share of a button's height when no size is given.
constexpr float kCaptionShare = 0.4f;

}  // namespace

GameObject* WidgetFactory::MakePanel(const std::string& name, GameObject* parent, Engine::Box box,
                                     Engine::Color color) {
    GameObject* panel = MakeObject(name, parent, box);
    // The picture is usually far smaller than the box (39 x 39 pixels for one of 300 x 80), so it
    // has to be drawn sliced to keep its corners round.
    panel->AddComponent<Engine::Image>(PictureCache::RoundedRectangle(box.Size(), color))->SetSliced(true);
    return panel;
}

Engine::TextLabel* WidgetFactory::MakeLabel(const std::string& name, GameObject* parent, const std::string& text,
                                            int fontSize, Engine::Box box, Engine::Color color, bool wrap) {
    auto* label = MakeObject(name, parent, box)->AddComponent<Engine::TextLabel>(text, fontSize, color);
    if (wrap) label->SetWrap(true);
    return label;
}

Engine::Button* WidgetFactory::MakeButton(const std::string& name, GameObject* parent, Engine::Box box,
                                          const std::string& caption, int fontSize, Engine::Color color,
                                          std::function<void()> onClick, bool tapSound) {
    GameObject* object = MakePanel(name, parent, box, color);
    auto* button = object->AddComponent<Engine::Button>();
    // Added first, so it runs before every handler the screen adds.
    if (tapSound) button->OnClick().Add([] { SoundManager::PlaySound(Sounds::ButtonTap); });
    // Calling an empty std::function throws, so one is never added.
    if (onClick) button->OnClick().Add(std::move(onClick));
    // Zero or less asks for a size from the height, rounded down: a box 96 high gives 38.
    if (fontSize <= 0) fontSize = static_cast<int>(box.height * kCaptionShare);
    // LayoutObjects::Caption finds this child by its name, so the two must match. Its box is
    // centred on the button, not on the screen.
    MakeLabel("Caption", object, caption, fontSize, {0, 0, box.width, box.height}, InkFor(color));
    return button;
}

GameObject* WidgetFactory::MakePart(PartKind kind, const std::string& name, GameObject* parent, Engine::Box box,
                                    const std::string& text, int fontSize, Engine::Color color) {
    switch (kind) {
        case PartKind::Group: return MakeObject(name, parent, box);
        case PartKind::Panel: return MakePanel(name, parent, box, color);
        case PartKind::Label: return MakeLabel(name, parent, text, fontSize, box, color)->Object();
        case PartKind::WrappedLabel: return MakeLabel(name, parent, text, fontSize, box, color, true)->Object();
        case PartKind::Button: return MakeButton(name, parent, box, text, fontSize, color)->Object();
        case PartKind::QuietButton: return MakeButton(name, parent, box, text, fontSize, color, {}, false)->Object();
    }
    // Reached only by a value without a case above, which gets a bare object as Group does.
    return MakeObject(name, parent, box);
}

Engine::Color WidgetFactory::InkFor(Engine::Color fill) {
    // Relative luminance of the fill (sRGB weights, near enough for a choice of ink).
    const float luminance = 0.2126f * fill.r + 0.7152f * fill.g + 0.0722f * fill.b;
    // Palette's kMainButton comes to about 0.64 and gets dark ink, kWarningButton to about 0.31
    // and gets white. Alpha plays no part.
    return luminance > 0.5f ? Engine::Color{0.12f, 0.08f, 0.02f, 1} : Engine::Color::White();
}

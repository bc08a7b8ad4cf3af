/*
 * The steps that Make runs around the layout: MakeShade creates the dialog's object, DressTitles
 * restyles the finished labels, and Connect ties the Pop to the controller.
 */
#include "widgets/dialog_template.h"

#include <vector>

#include "engine/canvas_group.h"
#include "engine/graphic.h"
#include "engine/image.h"
#include "engine/text_label.h"
#include "widgets/palette.h"

namespace {
// The shade's size until it first follows the canvas: the reference canvas.
constexpr float kReferenceWidth = 1920;
constexpr float kReferenceHeight = 1080;
}  // namespace

Engine::GameObject* DialogTemplate::MakeShade(const std::string& name, Engine::GameObject* parent, Motion motion) {
    Engine::GameObject* shade = Engine::GameObject::Create(name, parent);
    // Stays inactive while components and children are added; Make activates it once the tree is
    // complete.
    shade->SetActive(false);
    shade->SetSize({kReferenceWidth, kReferenceHeight});
    shade->AddComponent<Engine::CanvasGroup>(0.f);
    if (motion.shadeAlpha > 0) {
        shade->AddComponent<Engine::Image>(nullptr, Engine::Color{0, 0, 0, motion.shadeAlpha});
    } else {
        // Nothing drawn, but the pointer still stops here.
        shade->AddComponent<Engine::HitArea>();
    }
    return shade;
}

void DialogTemplate::DressTitles(Engine::GameObject* panel) {
    if (!panel) return;
    std::vector<Engine::TextLabel*> labels;
    panel->GetComponentsInChildren(labels);
    for (Engine::TextLabel* label : labels) {
        // Matched by the object's name, not by its text; other labels keep the font and colour
        // they have.
        if (label->Object()->Name() != "Title") continue;
        label->SetFont(WidgetFactory::kBoldFont);
        label->SetColor(Palette::kGold);
    }
}

void DialogTemplate::Connect(Dialog& controller, Engine::GameObject* panel, Motion motion) {
    Engine::GameObject* shade = controller.Object();
    auto* pop = shade->AddComponent<Pop>();
    // Only the panel is moved; the fade is given the whole shade, whose opacity group starts at 0.
    pop->bumpTransform = panel;
    pop->fadeTransform = shade;
    pop->scrollInDirection = motion.in;
    pop->scrollOutDirection = motion.out;
    // The reference stays usable because the controller and the Pop sit on the same object.
    pop->bumpInComplete.Add([&controller] { controller.EntryAnimationDone(); });
    pop->bumpOutComplete.Add([&controller] { controller.DismissAnimationDone(); });
    // Without this the controller's Close would find no Pop and dismiss at once, skipping the
    // exit.
    controller.SetPop(pop);
}

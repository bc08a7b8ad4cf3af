/*
 * Paints panels and labels and sets up card fans on objects that are already built. FinishInTheme
 * in the header runs Repaint over the parts through WearTheme, then Finish on the root, which uses
 * Frame and Bold. A null object or label is passed over in each function.
 */
#include "dialogs/dialog_look.h"

#include <vector>

#include "engine/image.h"
#include "table/card_fan_controller.h"
#include "widgets/picture_cache.h"

namespace DialogLook {

void Frame(Engine::GameObject* panel, Engine::Color fill, Engine::Color frame, float radius) {
    if (!panel) return;
    // A frame colour with alpha 0 gets width 0, which asks for a panel without a border.
    auto picture = PictureCache::Panel(panel->Size(), fill, frame, frame.a > 0 ? kFrameWidth : 0, radius);
    auto* image = panel->GetComponent<Engine::Image>();
    if (image) {
        image->SetPicture(picture);
    } else {
        image = panel->AddComponent<Engine::Image>(picture);
    }
    image->SetSliced(true);
}

void Finish(Engine::GameObject* panel, Engine::Color fill) {
    if (!panel) return;
    Frame(panel, fill);
    std::vector<Engine::TextLabel*> labels;
    // Reaches only labels that exist at this moment; one added later, or not named "Caption", has
    // to be given to Bold separately.
    panel->GetComponentsInChildren(labels);
    for (Engine::TextLabel* label : labels) {
        const std::string& name = label->Object()->Name();
        if (name == "Caption") Bold(label);
    }
}

void Repaint(Engine::GameObject* part, PartKind kind, Engine::Color madeIn, Engine::Color color) {
    if (!part || color == madeIn) return;
    if (kind == PartKind::Panel) {
        if (auto* image = part->GetComponent<Engine::Image>()) {
            // This picture takes no frame colour, so repainting a panel after Frame would drop its
            // border.
            image->SetPicture(PictureCache::RoundedRectangle(part->Size(), color));
            image->SetSliced(true);
        }
    } else if (kind == PartKind::Label || kind == PartKind::WrappedLabel) {
        if (auto* label = part->GetComponent<Engine::TextLabel>()) label->SetColor(color);
    }
}

Engine::TextLabel* Bold(Engine::TextLabel* label) {
    if (label) label->SetFont(kBoldFont);
    return label;
}

void AddFan(Engine::GameObject* anchor, float cardScale, float spacing) {
    if (!anchor) return;
    auto* fan = anchor->AddComponent<CardFanController>();
    fan->alignment = CardAlignment::Center;
    fan->cardScale = cardScale;
    fan->spacing = spacing;
    fan->compactToFit = true;
}

}  // namespace DialogLook

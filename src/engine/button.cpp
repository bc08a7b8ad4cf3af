/*
 * Darkens the object's image during a press and turns a click into onClick, both only while the
 * button and the groups on its object and ancestors are interactable.
 */
#include "engine/button.h"

#include "engine/canvas_group.h"
#include "engine/game_object.h"
#include "engine/image.h"

namespace Engine {
namespace {
constexpr float kPressedShade = 0.78f;  // how dark a pressed button's picture gets
}

bool Button::Interactable() const {
    if (!interactable) return false;
    for (const GameObject* o = Object(); o; o = o->Parent()) {
        if (auto* group = o->GetComponent<CanvasGroup>(); group && !group->Interactable()) return false;
    }
    return true;
}

// Interactable is not asked here, so a non-interactable button still takes the press and click
// instead of passing them to an ancestor.
bool Button::HandlesPointer(PointerEventKind kind) const {
    return kind == PointerEventKind::Down || kind == PointerEventKind::Up || kind == PointerEventKind::Click ||
           kind == PointerEventKind::Exit;
}

// The untinted colour is not stored: release multiplies by the reciprocal, so 1 goes to 0.78 and
// back to about 1. The early return keeps a repeated call from scaling twice.
void Button::Tint(bool down) {
    if (pressed == down) return;
    pressed = down;
    if (auto* image = Object()->GetComponent<Image>()) {
        Color c = image->GetColor();
        float f = down ? kPressedShade : 1 / kPressedShade;
        image->SetColor({c.r * f, c.g * f, c.b * f, c.a});
    }
}

void Button::OnPointerDown(const PointerEventData&) {
    if (Interactable()) Tint(true);
}
void Button::OnPointerUp(const PointerEventData&) { Tint(false); }
void Button::OnPointerExit(const PointerEventData&) { Tint(false); }
void Button::OnDisable() { Tint(false); }

void Button::OnPointerClick(const PointerEventData&) {
    if (Interactable() && IsActiveAndEnabled()) onClick.Invoke();
}

}  // namespace Engine

/*
 * Scales relative to the size captured in Awake(), so repeated enters do not compound; pointer
 * exit and Disable() both write that captured size back.
 */
#include "effects/hover_behavior.h"

#include "engine/game_object.h"

using namespace Engine;

void HoverBehavior::Awake() { initialScale = Object()->LocalScale(); }

bool HoverBehavior::HandlesPointer(PointerEventKind kind) const {
    return kind == PointerEventKind::Enter || kind == PointerEventKind::Exit;
}

void HoverBehavior::OnPointerEnter(const PointerEventData&) { Object()->SetLocalScale(initialScale * hoverScale); }

void HoverBehavior::OnPointerExit(const PointerEventData&) { Disable(); }

void HoverBehavior::Disable() { Object()->SetLocalScale(initialScale); }

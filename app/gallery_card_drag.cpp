#include "gallery_card_drag.h"

#include "engine/event_system.h"
#include "engine/game_object.h"
#include "engine/tween.h"
#include "services/sound_manager.h"
#include "table/card_controller.h"
#include "table/card_fan_controller.h"

namespace {
// A dragged card is lifted a little, so that it reads as held above the others.
constexpr float kLiftedScale = 1.1f;
constexpr float kLiftSeconds = 0.1f;
}  // namespace

bool GalleryCardDrag::HandlesPointer(Engine::PointerEventKind kind) const {
    using Kind = Engine::PointerEventKind;
    return kind == Kind::BeginDrag || kind == Kind::Drag || kind == Kind::EndDrag || kind == Kind::Click;
}

bool GalleryCardDrag::PointerInPlayArea(const Engine::PointerEventData& eventData, Engine::Vector2* point) const {
    Engine::GameObject* playArea = Object()->Parent();
    return playArea && Engine::EventSystem::ScreenPointToLocalPointInRectangle(playArea, eventData.position, point);
}

void GalleryCardDrag::OnBeginDrag(const Engine::PointerEventData& eventData) {
    Engine::Vector2 pointer;
    if (!PointerInPlayArea(eventData, &pointer)) return;
    auto* card = Object()->GetComponent<CardController>();
    if (!card) return;
    dragging = true;
    Engine::Vector3 position = Object()->LocalPosition();
    grabOffset = Engine::Vector2(position.x, position.y) - pointer;
    // The card's slide back into the fan, if one still runs, gives way to the pointer.
    Engine::TweenManager::Current().CancelAll(Object());
    card->BringToFront();
    Engine::TweenManager::Current().ScaleLocal(Object(), {kLiftedScale * fan->cardScale, kLiftedScale * fan->cardScale, 1},
                                               kLiftSeconds);
    SoundManager::PlaySound(Sounds::CardSlide);
}

void GalleryCardDrag::OnDrag(const Engine::PointerEventData& eventData) {
    Engine::Vector2 pointer;
    if (!dragging || !PointerInPlayArea(eventData, &pointer)) return;
    Engine::Vector2 centre = pointer + grabOffset;
    Object()->SetLocalPosition({centre.x, centre.y, Object()->LocalPosition().z});
}

void GalleryCardDrag::OnEndDrag(const Engine::PointerEventData&) {
    if (!dragging) return;
    dragging = false;
    auto* card = Object()->GetComponent<CardController>();
    if (!card) return;
    // A lift still under way would leave the card enlarged in the fan.
    Engine::TweenManager::Current().CancelAll(Object());
    // Wherever it was let go, the card goes back into the fan at the place its
    // horizontal position gives it among the others; the others make room.
    fan->InsertCardAtLocation(card);
    SoundManager::PlaySound(Sounds::PieceMove);
}

void GalleryCardDrag::OnPointerClick(const Engine::PointerEventData&) {
    auto* card = Object()->GetComponent<CardController>();
    if (!card) return;
    card->Flip();
    SoundManager::PlaySound(Sounds::CardFlip);
}

#pragma once
// Drag and drop of a card of the gallery's fan: the card follows the pointer above the
// others, and when it is let go the fan takes it back at the place where it was
// dropped (the cards re-arrange by their horizontal positions). A tap flips the card.
#include "engine/component.h"
#include "engine/math_types.h"
#include "engine/pointer_handler.h"

class CardController;
class CardFanController;

class GalleryCardDrag : public Engine::Component, public Engine::PointerHandler {
public:
    explicit GalleryCardDrag(CardFanController* fan) : fan(fan) {}

    bool HandlesPointer(Engine::PointerEventKind kind) const override;
    void OnBeginDrag(const Engine::PointerEventData& eventData) override;
    void OnDrag(const Engine::PointerEventData& eventData) override;
    void OnEndDrag(const Engine::PointerEventData& eventData) override;
    void OnPointerClick(const Engine::PointerEventData& eventData) override;

private:
    /// The pointer in the coordinates of the card's parent (the play area).
    bool PointerInPlayArea(const Engine::PointerEventData& eventData, Engine::Vector2* point) const;

    CardFanController* fan;
    /// From the pointer to the card's centre, kept while dragging.
    Engine::Vector2 grabOffset;
    bool dragging = false;
};

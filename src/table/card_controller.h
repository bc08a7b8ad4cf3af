#pragma once
// CardController: one card on the table, bound to one PlayingCard of the model. It shows
// the card's face or its back, flips and bounces as timed sequences, can be tinted as
// selected, grows under the pointer while hover highlighting is on, and knows its own
// frame for hit and overlap tests. The card object is made by the card factory; its
// children, from the bottom up, are the face shadow, the white front, the group marker,
// the back and the face object. Frames are in the coordinates of the card's parent (the
// play area).
#include <cstdint>
#include <memory>

#include "cards/playing_card.h"
#include "platform/subscription.h"
#include "engine/component.h"
#include "engine/math_types.h"
#include "table/rectangle.h"

namespace Engine {
class GameObject;
class HitArea;
class Image;
}  // namespace Engine
class HoverBehavior;

class CardController : public Engine::Component {
public:
    // Scene data of the card template, wired by the card factory.
    /// The back.
    Engine::Image* cardBack = nullptr;
    /// The white front.
    Engine::Image* cardFront = nullptr;
    /// The shadow under the face, chosen per suit by the card factory.
    Engine::Image* cardFaceShadow = nullptr;
    /// The group marker: which player laid the card on the table.
    Engine::Image* groupShadow = nullptr;
    /// The face object, a child of the card (see SetCardFace).
    Engine::GameObject* cardFace = nullptr;
    /// The tint of a selected card.
    Engine::Color selectedColor{0.608f, 0.757f, 0.78f, 1};

    /// Seconds of each half of a flip and of each leg of a bounce.
    static constexpr float FLIP_HALF_SECONDS = 0.25f;
    static constexpr float BOUNCE_DELAY_SECONDS = 0.1f;
    static constexpr float BOUNCE_LEG_SECONDS = 0.3f;
    static constexpr float BOUNCE_HEIGHT = 60;

    const std::shared_ptr<CardLibrary::PlayingCard>& Card() const { return card; }
    /// Binds the card, turns the object to its back (180 degrees about the vertical
    /// axis) when the card is face down and to its front (0 degrees) when face up, and
    /// refreshes what is shown.
    void SetCard(std::shared_ptr<CardLibrary::PlayingCard> value);
    /// Destroys the previous face object, makes `face` (may be null) a child of the
    /// card and refreshes what is shown.
    void SetCardFace(Engine::GameObject* face);

    /// True while the front is tinted (its colour is not white).
    bool Selected() const;
    /// Tints the front, face shadow, group marker and every picture of the face with
    /// selectedColor, or sets them back to white.
    void SetSelected(bool value);

    /// Whether the card grows under the pointer (a HoverBehavior is attached).
    bool HilightOnHover() const;
    void SetHilightOnHover(bool value);

    /// Whether the card's hit area takes pointer events.
    bool userInteractionEnabled() const;
    void SetUserInteractionEnabled(bool value);

    /// Whether a bounce is running.
    bool IsAnimating() const { return isAnimating; }

    /// Turns the card over in 0.75 s: its state toggles at once, the object turns
    /// edge-on, the shown side changes, and it turns on to its new side.
    void Flip();
    /// Hops 60 units up and back: after 0.1 s it rises for 0.3 s and comes down for
    /// 0.3 s. Ignored while a bounce runs.
    void BounceUp();
    /// Face down at once (writes the model card's state) unless it already is.
    void HideCard();
    /// Face up at once (writes the model card's state) unless it already is.
    void RevealCard();
    /// Face down: only the back shows. Face up: the front, face shadow, group marker
    /// (when the card has a group) and every picture of the face show.
    void RefreshCardState();
    /// A new face object for what the card now is (a joker with a value shows the face
    /// of the card it stands for).
    void UpdateCardFace();
    /// The group marker shows the picture of the card's group; visible only for a group
    /// above 0.
    void UpdateCardFront();
    /// Makes the card the last child of its parent: drawn above its siblings.
    void BringToFront();
    /// The object's rectangle times its local scale, centred on its local position.
    CardLibrary::Rectangle ComputeFrame() const;
    /// Whether the frame contains a point of the parent's coordinates (edges included).
    bool ContainsPoint(Engine::Vector2 point) const;
    /// Destroys the card object.
    void Destroy();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Sequence FlipSequence();
    Platform::Sequence BounceSequence();
    /// Turns the object to show the side of the card's current state.
    void FaceSideToViewer();
    void ShowSide(bool faceUp);
    void TintFront(Engine::Color color);

    std::shared_ptr<CardLibrary::PlayingCard> card;
    /// The card's own hit area, taken when the card is created.
    Engine::HitArea* boxCollider = nullptr;
    /// Present while HilightOnHover is on.
    HoverBehavior* hoverBehavior = nullptr;
    bool isAnimating = false;
    /// The last value given to SetSelected; a card selected before it starts is tinted then.
    bool selected = false;
    /// The subscription to the card factory's CardBackUpdated while enabled.
    Platform::Subscription backSubscription;
    /// The subscription to the card factory's CardFacesUpdated while enabled.
    Platform::Subscription facesSubscription;
};

/*
 * Keeps the images of a card object in step with the model card bound to it. The model's face-up
 * or face-down state is the source: FaceSideToViewer and the flip derive the rotation from it, and
 * ShowSide derives which images are enabled. Methods that change the state, the face or a picture
 * therefore end in a refresh. While enabled, the controller also listens to the card factory for a
 * new back or new faces. The tint is separate, remembered in a flag so that it can be put on a
 * replaced face.
 */
#include "table/card_controller.h"

#include <cmath>

#include "effects/hover_behavior.h"
#include "engine/game_object.h"
#include "engine/graphic.h"
#include "engine/image.h"
#include "engine/tween.h"
#include "table/card_factory.h"

using CardLibrary::CardState;
using Engine::Color;
using Engine::Image;

namespace {

constexpr float FACE_UP_DEGREES = 0;
constexpr float FACE_DOWN_DEGREES = 180;
constexpr float EDGE_ON_DEGREES = 90;

// A missing card counts as face up, so a controller with nothing bound shows its front.
bool IsFaceDown(const std::shared_ptr<CardLibrary::PlayingCard>& card) {
    return card && card->CurrentState() == CardState::FaceDown;
}

/// Every image of the face object (its pictures), the object's own included.
std::vector<Image*> FaceImages(Engine::GameObject* face) {
    std::vector<Image*> images;
    if (face && !face->IsDestroyed()) face->GetComponentsInChildren<Image>(images, true);
    return images;
}

}  // namespace

// The hit area must already be on the object. Without one, userInteractionEnabled reports false
// and its setter does nothing.
void CardController::Awake() { boxCollider = Object()->GetComponent<Engine::HitArea>(); }

void CardController::Start() {
    if (selected) SetSelected(true);
}

void CardController::OnEnable() {
    // A card hidden while the theme changed (deep in the deck) comes back with the new back.
    CardFactory* factory = CardFactory::Shared();
    if (factory && cardBack && factory->spriteForCardBack() &&
        (!cardBack->GetPicture() || cardBack->GetPicture()->texture != factory->spriteForCardBack()->texture)) {
        // Textures are compared, not picture pointers, so two picture objects on the same texture
        // count as the same back.
        cardBack->SetPicture(factory->spriteForCardBack());
    }
    // A new theme's back reaches the cards already on the table.
    backSubscription = CardFactory::CardBackUpdated().Subscribe([this](const Engine::PicturePtr& back) {
        if (!cardBack) return;
        cardBack->SetPicture(back);
        // Refreshed because a back that had no picture was disabled by ShowSide and has to appear
        // now that it has one.
        RefreshCardState();
    });
    // Faces drawn anew (the four-colour deck) reach them too.
    facesSubscription = CardFactory::CardFacesUpdated().Subscribe([this] {
        CardFactory* factory = CardFactory::Shared();
        if (!card || !factory) return;
        UpdateCardFace();
        if (cardFaceShadow) cardFaceShadow->SetPicture(factory->shadowForCard(card));
        // SetCardFace has already refreshed, but with the old shadow picture; this pass decides
        // the shadow's visibility by the new one.
        RefreshCardState();
    });
}

// Both callbacks hold a bare this, so they must not stay subscribed once the card is disabled.
void CardController::OnDisable() {
    backSubscription.Cancel();
    facesSubscription.Cancel();
}

// Turns the card without animation. The face object, shadow and marker are left as they are; the
// caller sets them for the new card, as CardFactory::controllerForCard does.
void CardController::SetCard(std::shared_ptr<CardLibrary::PlayingCard> value) {
    card = std::move(value);
    FaceSideToViewer();
    RefreshCardState();
}

void CardController::SetCardFace(Engine::GameObject* face) {
    // Handing in the face already held must not destroy it, hence the comparison.
    if (cardFace && cardFace != face) Engine::GameObject::Destroy(cardFace);
    cardFace = face;
    if (cardFace) {
        cardFace->SetParent(Object());
        cardFace->SetLocalPosition({0, 0, 0});
        cardFace->SetLocalScale(Engine::Vector3::One());
        cardFace->SetLocalRotation(Engine::Quaternion::Identity());
    }
    // The new face's images do not know which side is up; without this a face-down card could show
    // them.
    RefreshCardState();
}

// Reads the colour, not the selected flag: without a front image this is false even after
// SetSelected(true).
bool CardController::Selected() const { return cardFront && cardFront->GetColor() != Color::White(); }

void CardController::SetSelected(bool value) {
    selected = value;
    TintFront(value ? selectedColor : Color::White());
}

// The back is left out, so a selected card that lies face down looks like the others.
void CardController::TintFront(Color color) {
    for (Image* image : {cardFront, cardFaceShadow, groupShadow}) {
        if (image) image->SetColor(color);
    }
    for (Image* image : FaceImages(cardFace)) image->SetColor(color);
}

bool CardController::HilightOnHover() const { return hoverBehavior != nullptr; }

void CardController::SetHilightOnHover(bool value) {
    if (value && !hoverBehavior) {
        hoverBehavior = Object()->AddComponent<HoverBehavior>();
    } else if (!value && hoverBehavior) {
        // The pointer is cleared along with the component, since HilightOnHover tests it and a
        // later switch-on creates a new behaviour only when it is null.
        hoverBehavior->Disable();
        Object()->RemoveComponent(hoverBehavior);
        hoverBehavior = nullptr;
    }
}

bool CardController::userInteractionEnabled() const { return boxCollider && boxCollider->Enabled(); }

void CardController::SetUserInteractionEnabled(bool value) {
    if (boxCollider) boxCollider->SetEnabled(value);
}

void CardController::Flip() { StartSequence(FlipSequence()); }

Platform::Sequence CardController::FlipSequence() {
    if (!card) co_return;
    // The state changes before the first turn, so after the wait IsFaceDown already names the side
    // to end on. A face-up card turns from 0 to 90 degrees, swaps its images while edge-on, then
    // turns on to 180.
    card->SetCurrentState(IsFaceDown(card) ? CardState::FaceUp : CardState::FaceDown);
    auto& tweens = Engine::TweenManager::Current();
    tweens.RotateLocal(Object(), Engine::Vector3{0, EDGE_ON_DEGREES, 0}, FLIP_HALF_SECONDS);
    co_await Platform::WaitForSeconds(FLIP_HALF_SECONDS);
    RefreshCardState();
    // Read again after the wait, so a state changed meanwhile decides the final angle.
    float side = IsFaceDown(card) ? FACE_DOWN_DEGREES : FACE_UP_DEGREES;
    tweens.RotateLocal(Object(), Engine::Vector3{0, side, 0}, FLIP_HALF_SECONDS);
}

void CardController::BounceUp() {
    if (isAnimating) return;
    StartSequence(BounceSequence());
}

Platform::Sequence CardController::BounceSequence() {
    // Holds off further bounces until the card is down again, 0.1 + 0.3 + 0.3 = 0.7 s later.
    isAnimating = true;
    co_await Platform::WaitForSeconds(BOUNCE_DELAY_SECONDS);
    // Taken after the delay, so a card moved during it hops from its new place and returns there.
    Engine::Vector3 home = Object()->LocalPosition();
    auto& tweens = Engine::TweenManager::Current();
    tweens.MoveLocal(Object(), home + Engine::Vector3{0, BOUNCE_HEIGHT, 0}, BOUNCE_LEG_SECONDS);
    co_await Platform::WaitForSeconds(BOUNCE_LEG_SECONDS);
    tweens.MoveLocal(Object(), home, BOUNCE_LEG_SECONDS);
    co_await Platform::WaitForSeconds(BOUNCE_LEG_SECONDS);
    isAnimating = false;
}

void CardController::HideCard() {
    if (!card || IsFaceDown(card)) return;
    card->SetCurrentState(CardState::FaceDown);
    FaceSideToViewer();
    RefreshCardState();
}

void CardController::RevealCard() {
    if (!card || !IsFaceDown(card)) return;
    card->SetCurrentState(CardState::FaceUp);
    FaceSideToViewer();
    RefreshCardState();
}

void CardController::FaceSideToViewer() {
    Object()->SetLocalEulerAngles({0, IsFaceDown(card) ? FACE_DOWN_DEGREES : FACE_UP_DEGREES, 0});
}

void CardController::RefreshCardState() { ShowSide(!IsFaceDown(card)); }

void CardController::ShowSide(bool faceUp) {
    // An image without a picture would draw a plain rectangle: a missing back, shadow
    // or marker stays hidden instead.
    auto show = [](Image* image, bool visible) {
        if (image) image->SetEnabled(visible && image->GetPicture() != nullptr);
    };
    show(cardBack, !faceUp);
    show(cardFront, faceUp);
    show(cardFaceShadow, faceUp);
    // Needs a group as well as a picture; a marker left from an earlier group stays hidden once
    // the group is 0.
    show(groupShadow, faceUp && card && card->Group() > 0);
    for (Image* image : FaceImages(cardFace)) image->SetEnabled(faceUp);
}

void CardController::UpdateCardFace() {
    if (!card) return;
    SetCardFace(CardFactory::spriteForPlayingCard(card));
    // The new face's images come untinted, so a selected card needs its tint put on again.
    if (selected) SetSelected(true);
}

void CardController::UpdateCardFront() {
    if (!groupShadow) return;
    CardFactory* factory = CardFactory::Shared();
    Engine::PicturePtr marker = factory && card ? factory->spriteForCardGroup(card) : nullptr;
    // A null marker is stored as well: it clears the old picture, and the refresh then hides the
    // image.
    groupShadow->SetPicture(marker);
    RefreshCardState();
}

void CardController::BringToFront() { Object()->SetAsLastSibling(); }

// Rotation is ignored, so a card in mid-flip keeps its full frame, and abs keeps a mirrored scale
// from giving a negative size. A 160 by 224 card at scale 0.5 and position (100, 50) gives 80 by
// 112 from corner (60, -6).
CardLibrary::Rectangle CardController::ComputeFrame() const {
    Engine::Vector2 size = Object()->Size();
    Engine::Vector3 scale = Object()->LocalScale();
    Engine::Vector3 position = Object()->LocalPosition();
    double width = static_cast<double>(size.x) * std::abs(scale.x);
    double height = static_cast<double>(size.y) * std::abs(scale.y);
    return {position.x - width / 2, position.y - height / 2, width, height};
}

bool CardController::ContainsPoint(Engine::Vector2 point) const { return ComputeFrame().ContainsPoint(point.x, point.y); }

void CardController::Destroy() { Engine::GameObject::Destroy(Object()); }

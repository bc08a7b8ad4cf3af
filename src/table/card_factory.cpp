/*
 * Supplies card objects and their pictures from one CardArt and the current theme's back. Awake
 * claims the shared slot, fills the picture lists and subscribes to the theme and four-colour
 * settings; the static functions then work through that shared factory. Shadows and group markers
 * are fetched up front, while faces are painted when a card first asks for them. A settings change
 * replaces the stored pictures first and then raises a static event, on which enabled cards update
 * themselves.
 */
#include "table/card_factory.h"

#include "engine/game_object.h"
#include "engine/graphic.h"
#include "engine/image.h"
#include "services/notification_manager.h"
#include "services/settings_access_layer.h"
#include "table/card_art.h"
#include "table/card_controller.h"
#include "table/joker_painter.h"
#include "table/theme_card_back.h"

using CardLibrary::CardType;
using CardLibrary::PlayingCard;
using CardLibrary::PlayingCardSuit;
using Engine::GameObject;
using Engine::Image;
using Engine::PicturePtr;

namespace {

// Returns a reference so that Awake and OnDestroy can write the slot itself.
CardFactory*& SharedSlot() {
    static CardFactory* shared = nullptr;
    return shared;
}

// The picture may be null, as for the shadow and marker of a fresh card; the controller keeps such
// an image disabled. Layers do not take the pointer, which leaves it to the card's hit area.
Image* AddPicture(GameObject* card, const char* name, PicturePtr picture, Engine::Vector2 size) {
    GameObject* layer = GameObject::Create(name, card);
    layer->SetSize(size);
    auto* image = layer->AddComponent<Image>(std::move(picture));
    image->SetRaycastTarget(false);
    return image;
}

/// The card itself; for a joker that stands for a card, the joker underneath.
std::shared_ptr<PlayingCard> OwnCard(std::shared_ptr<PlayingCard> card) {
    while (card && (card->Type() == CardType::Wild || card->Type() == CardType::Commited)) card = card->PreviousState();
    // Null when the card was null or the chain of earlier states ends without another type, so
    // callers test the result.
    return card;
}

}  // namespace

// An art object exists from the start because the methods use it without a null check. The picture
// lists stay empty until Awake.
CardFactory::CardFactory() : art(std::make_unique<CardArt>()) {}
CardFactory::~CardFactory() = default;

CardFactory* CardFactory::Shared() { return SharedSlot(); }

// The event belongs to no single factory, so cards can subscribe when there is none, and their
// subscriptions carry over to the next one.
Engine::EventOf<const PicturePtr&>& CardFactory::CardBackUpdated() {
    static Engine::EventOf<const PicturePtr&> event;
    return event;
}

Engine::Event& CardFactory::CardFacesUpdated() {
    static Engine::Event event;
    return event;
}

void CardFactory::Awake() {
    using Vantrel::SettingsAccessLayer;
    // The factory that wakes last holds the slot, which is why OnDestroy empties it only if it
    // still points to itself.
    SharedSlot() = this;
    art = std::make_unique<CardArt>(SettingsAccessLayer::GetFourColourDeck());
    FillFromArt();
    UpdateCurrentTheme();
    // The handlers hold a bare this; OnDestroy must cancel both subscriptions.
    themeSubscription = NotificationManager::Subscribe(SettingsAccessLayer::THEME_NOTIFICATION,
                                                                [this](const Notification&) { UpdateCurrentTheme(); });
    fourColourSubscription = NotificationManager::Subscribe(
        SettingsAccessLayer::FOUR_COLOUR_DECK_NOTIFICATION,
        [this](const Notification&) { SetFourColourDeck(SettingsAccessLayer::GetFourColourDeck()); });
}

void CardFactory::OnDestroy() {
    themeSubscription.Cancel();
    fourColourSubscription.Cancel();
    if (SharedSlot() == this) SharedSlot() = nullptr;
}

void CardFactory::FillFromArt() {
    cardGroupFronts.clear();
    for (int group = 1; group <= CardArt::GROUP_COUNT; ++group) cardGroupFronts.push_back(art->GroupMarker(group));
    // The order hearts, diamonds, spades, clubs is relied on by the indices 0 to 3 in
    // shadowForCard; change both together.
    cardShadows = {art->SuitShadow(PlayingCardSuit::Hearts), art->SuitShadow(PlayingCardSuit::Diamonds),
                   art->SuitShadow(PlayingCardSuit::Spades), art->SuitShadow(PlayingCardSuit::Clubs)};
    jokerShadows.clear();
    for (int rank = 0; rank < CardArt::JOKER_RANKS; ++rank) jokerShadows.push_back(art->JokerShadow(rank));
    // Resets the faces to empty templates, which drops those of the previous art and makes
    // FaceTemplate paint them again on demand. A pointer got from FaceTemplate should not be kept
    // across this.
    for (auto* faces : {&heartsFaces, &spadesFaces, &diamondFaces, &clubsFaces}) faces->assign(13, {});
    jokerFaces.assign(CardArt::JOKER_RANKS, {});
}

bool CardFactory::FourColourDeck() const { return art->FourColourDeck(); }

void CardFactory::SetFourColourDeck(bool value) {
    // An unchanged value must not throw away the painted faces or make the cards rebuild theirs.
    if (value == art->FourColourDeck()) return;
    art = std::make_unique<CardArt>(value);
    FillFromArt();
    // Raised last, since listeners fetch their new pictures at once. They fetch them from
    // Shared(), so a factory that is not the shared one stays silent.
    if (SharedSlot() == this) CardFacesUpdated().Invoke();
}

const CardFaceTemplate* CardFactory::FaceTemplate(PlayingCardSuit suit, int rank) {
    std::vector<CardFaceTemplate>* faces = nullptr;
    // Suited ranks start at 1 and jokers at 0: an ace is index 0 and a king index 12, while joker
    // rank 2 is index 2. A suited rank 0 gives -1 and is turned away by the range check.
    int index = rank - 1;
    switch (suit) {
        case PlayingCardSuit::Clubs: faces = &clubsFaces; break;
        case PlayingCardSuit::Diamonds: faces = &diamondFaces; break;
        case PlayingCardSuit::Spades: faces = &spadesFaces; break;
        case PlayingCardSuit::Hearts: faces = &heartsFaces; break;
        case PlayingCardSuit::Jokers:
            faces = &jokerFaces;
            index = rank;
            break;
        default: return nullptr;
    }
    if (index < 0 || index >= static_cast<int>(faces->size())) return nullptr;
    CardFaceTemplate& face = (*faces)[index];
    if (face.Empty()) {
        PicturePtr picture = art->Face(suit, rank);
        // The template stays empty when no picture could be had, so the next request tries again.
        if (!picture) return nullptr;
        face.pictures.push_back(std::move(picture));
    }
    return &face;
}

GameObject* CardFactory::spriteForCard(const std::shared_ptr<PlayingCard>& card) {
    if (!card) return nullptr;
    // Suit and rank are those the card has now, so a joker standing for a card gets that card's
    // face.
    const CardFaceTemplate* face = FaceTemplate(card->Suit(), card->Rank());
    GameObject* sprite = face ? face->Instantiate() : nullptr;
    const std::shared_ptr<PlayingCard> own = OwnCard(card);
    // A plain joker is its own card and gets no mark; only one that stands for something else
    // does.
    if (sprite && own && own != card && own->Suit() == PlayingCardSuit::Jokers) {
        // The face of the card a joker stands for, marked as the joker's: a player sees
        // which cards of a meld are jokers, and so which of them a natural card can take.
        const float size = JokerPainter::MARK_SIZE;
        Image* mark = AddPicture(sprite, "JokerMark", art->JokerMark(own->Rank()), {size, size});
        // Converts card pixels, counted from the upper-left corner with y down, to an offset from
        // the card's centre with y up: 17 - 80 = -63 and 112 - 80 = 32.
        mark->Object()->SetLocalPosition({CardArt::JOKER_MARK_X - CardArt::CARD_WIDTH / 2.f,
                                          CardArt::CARD_HEIGHT / 2.f - CardArt::JOKER_MARK_Y, 0});
    }
    return sprite;
}

PicturePtr CardFactory::shadowForCard(const std::shared_ptr<PlayingCard>& card) const {
    // The shadow follows the joker underneath, unlike the face: a joker standing for a heart shows
    // a heart's face over a joker's shadow.
    const std::shared_ptr<PlayingCard> own = OwnCard(card);
    if (!own) return nullptr;
    auto pick = [](const std::vector<PicturePtr>& pictures, int index) -> PicturePtr {
        return index >= 0 && index < static_cast<int>(pictures.size()) ? pictures[index] : nullptr;
    };
    switch (own->Suit()) {
        case PlayingCardSuit::Clubs: return pick(cardShadows, 3);
        case PlayingCardSuit::Diamonds: return pick(cardShadows, 1);
        case PlayingCardSuit::Spades: return pick(cardShadows, 2);
        case PlayingCardSuit::Hearts: return pick(cardShadows, 0);
        case PlayingCardSuit::Jokers: return pick(jokerShadows, own->Rank());
        default: return nullptr;
    }
}

PicturePtr CardFactory::spriteForCardGroup(const std::shared_ptr<PlayingCard>& card) const {
    // Groups count from 1 and the list from 0, so group 2 takes entry 1. Group 0, or one beyond
    // the list, has no marker.
    if (!card || card->Group() < 1 || card->Group() > static_cast<int>(cardGroupFronts.size())) return nullptr;
    return cardGroupFronts[card->Group() - 1];
}

void CardFactory::UpdateCardBack(PicturePtr back) {
    // Stored before the event, so cards made or enabled later find the same back that the present
    // ones are sent.
    cardBackSprite = std::move(back);
    CardBackUpdated().Invoke(cardBackSprite);
}

void CardFactory::UpdateCurrentTheme() { UpdateCardBack(ThemeCardBack::GetSpriteForImage("cardBack")); }

CardController* CardFactory::CopyCardTemplate(GameObject* parent) const {
    const Engine::Vector2 size{static_cast<float>(CardArt::CARD_WIDTH), static_cast<float>(CardArt::CARD_HEIGHT)};
    // The soft edge is added on both sides: 160 + 28 = 188 by 224 + 28 = 252.
    const Engine::Vector2 shadowSize = size + Engine::Vector2{2.f * CardArt::SHADOW_MARGIN, 2.f * CardArt::SHADOW_MARGIN};
    GameObject* object = GameObject::Create("PlayingCard", parent);
    object->SetSize(size);
    // Added before the controller, whose Awake looks it up.
    object->AddComponent<Engine::HitArea>();
    // The layers are drawn in the order they are created here, from the shadow at the bottom to
    // the back; the face object joins above them later.
    Image* shadow = AddPicture(object, "FaceShadow", nullptr, shadowSize);
    shadow->Object()->SetLocalPosition({CardArt::SHADOW_OFFSET_X, CardArt::SHADOW_OFFSET_Y, 0});
    Image* front = AddPicture(object, "Front", art->Front(), size);
    Image* group = AddPicture(object, "GroupMarker", nullptr, size);
    Image* back = AddPicture(object, "Back", cardBackSprite, size);
    // The back faces the other way: seen on a card turned face down (180 degrees about
    // the vertical axis) it reads the right way round.
    back->Object()->SetLocalEulerAngles({0, 180, 0});
    auto* controller = object->AddComponent<CardController>();
    controller->cardBack = back;
    controller->cardFront = front;
    controller->cardFaceShadow = shadow;
    controller->groupShadow = group;
    return controller;
}

CardController* CardFactory::controllerForCard(const std::shared_ptr<PlayingCard>& card, GameObject* parent) {
    CardFactory* factory = Shared();
    if (!factory || !card) return nullptr;
    CardController* controller = factory->CopyCardTemplate(parent);
    controller->SetCard(card);
    controller->SetCardFace(factory->spriteForCard(card));
    // Must come before UpdateCardFront: SetCard hid the shadow for want of a picture, and the
    // refresh in UpdateCardFront is what enables it again on a face-up card.
    controller->cardFaceShadow->SetPicture(factory->shadowForCard(card));
    controller->UpdateCardFront();
    controller->BringToFront();
    return controller;
}

// Lets a controller get a new face without holding a factory. The result is a scene root that the
// caller has to take over, as SetCardFace does.
GameObject* CardFactory::spriteForPlayingCard(const std::shared_ptr<PlayingCard>& card) {
    CardFactory* factory = Shared();
    return factory ? factory->spriteForCard(card) : nullptr;
}

#pragma once
// CardFactory: the one place that makes card objects. It picks each card's face, the
// shadow under the face, the group marker and the card back of the current theme. The
// factory is one scene object: when it wakes it becomes the shared instance and takes
// the theme's back; it lives as long as its scene. The pictures are drawn by the game
// itself (CardArt, ThemeCardBack), each face on first use.
//
//   auto* factory = Engine::GameObject::Create("CardFactory")->AddComponent<CardFactory>();
//   CardController* card = CardFactory::controllerForCard(PlayingCard::FromString("QH"), playArea);
#include <memory>
#include <vector>

#include "cards/playing_card.h"
#include "engine/component.h"
#include "engine/event.h"
#include "engine/picture.h"
#include "platform/subscription.h"
#include "table/card_face_template.h"

namespace Engine {
class GameObject;
}
class CardArt;
class CardController;

class CardFactory : public Engine::Component {
public:
    // Scene data, filled from the game's own card art when the factory wakes.
    /// Group markers, index = group - 1.
    std::vector<Engine::PicturePtr> cardGroupFronts;
    /// The shadows of the four suits: hearts, diamonds, spades, clubs.
    std::vector<Engine::PicturePtr> cardShadows;
    /// The shadows of the jokers by joker rank (0, 1 and the powerup joker's 2).
    std::vector<Engine::PicturePtr> jokerShadows;
    /// Face templates by rank - 1 (13 each); drawn on first use.
    std::vector<CardFaceTemplate> heartsFaces, spadesFaces, diamondFaces, clubsFaces;
    /// Face templates by joker rank (three).
    std::vector<CardFaceTemplate> jokerFaces;

    CardFactory();
    ~CardFactory() override;

    /// The factory of the running scene, or null.
    static CardFactory* Shared();
    /// Raised with the new back whenever the factory takes a card back. Class-wide, so
    /// that cards can unsubscribe safely whichever outlives the other.
    static Engine::EventOf<const Engine::PicturePtr&>& CardBackUpdated();
    /// Raised when the faces are drawn anew (the four-colour switch): cards on screen
    /// take new faces and shadows. Class-wide like CardBackUpdated.
    static Engine::Event& CardFacesUpdated();

    /// A new card object for `card` under `parent` (a scene root when null): bound to
    /// the card, with its face, face shadow and the current back, brought to the front.
    /// Null when no factory is awake or the card is null.
    static CardController* controllerForCard(const std::shared_ptr<CardLibrary::PlayingCard>& card,
                                             Engine::GameObject* parent = nullptr);
    /// The shared factory's spriteForCard; null without a factory.
    static Engine::GameObject* spriteForPlayingCard(const std::shared_ptr<CardLibrary::PlayingCard>& card);

    /// A new face object (a scene root until a card takes it) for what the card now is:
    /// the four suits by rank 1..13, jokers by rank 0..2 (a joker standing for another
    /// card shows that card's face). Null for anything else: such a card has no face.
    Engine::GameObject* spriteForCard(const std::shared_ptr<CardLibrary::PlayingCard>& card);
    /// Paints the face of a suit and rank now, so that no later card waits for it (faces
    /// are otherwise painted on first use). Unknown faces are ignored.
    void PrepareFace(CardLibrary::PlayingCardSuit suit, int rank) { FaceTemplate(suit, rank); }
    /// The shadow under the card's own face (a joker standing for another card keeps
    /// the joker's shadow); null for a card outside the five suits.
    Engine::PicturePtr shadowForCard(const std::shared_ptr<CardLibrary::PlayingCard>& card) const;
    /// The group marker of the card's group; null below group 1.
    Engine::PicturePtr spriteForCardGroup(const std::shared_ptr<CardLibrary::PlayingCard>& card) const;
    /// The current card back (null when the theme has none).
    Engine::PicturePtr spriteForCardBack() const { return cardBackSprite; }
    /// Takes `back` as the card back and raises CardBackUpdated.
    void UpdateCardBack(Engine::PicturePtr back);
    /// Takes the current theme's back through the theme picture lookup.
    void UpdateCurrentTheme();

    /// Whether diamonds are blue and clubs green (the factory follows the setting from
    /// when it wakes). Changing it redraws the faces and raises CardFacesUpdated, so
    /// that cards on screen change at once.
    bool FourColourDeck() const;
    void SetFourColourDeck(bool value);

    void Awake() override;
    void OnDestroy() override;

private:
    /// A copy of the card template: the card object with its pictures and controller.
    CardController* CopyCardTemplate(Engine::GameObject* parent) const;
    /// The face template of a suit and rank, its picture drawn on first use; null when
    /// there is none.
    const CardFaceTemplate* FaceTemplate(CardLibrary::PlayingCardSuit suit, int rank);
    void FillFromArt();

    std::unique_ptr<CardArt> art;
    /// The current card back.
    Engine::PicturePtr cardBackSprite;
    /// The theme and four-colour settings, followed while the factory is awake.
    Platform::Subscription themeSubscription;
    Platform::Subscription fourColourSubscription;
};

#pragma once
// DeckHandler: a decorative stack of card backs whose height follows the number of
// cards in a pile (the deck, the discard pile). It draws at most maxPileSize backs,
// each a step further along deckDirection and tilted a little for a messy look, over a
// dark shadow that grows with the stack. The pictures are children of its object.
#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/math_types.h"
#include "engine/picture.h"

namespace Engine {
class GameObject;
}

class DeckHandler : public Engine::Component {
public:
    // Settings.
    /// The back drawn; the card factory's current back when none is set.
    Engine::PicturePtr cardBackImage;
    /// The number of cards of a full pile.
    float deckSize = 54;
    /// The cards now in the pile.
    int pileSize = 0;
    /// The most card pictures drawn (a full pile).
    int maxPileSize = 10;
    /// The step between neighbouring pictures.
    Engine::Vector2 deckDirection{0, 2};
    /// How far the shadow reaches below the stack per picture.
    int shadowScale = 2;
    /// The largest random tilt of a picture, in degrees (exclusive).
    int messyDeck = 4;

    /// The name of the shadow and of each card picture.
    static constexpr const char* SHADOW_NAME = "Shadow";
    static constexpr const char* CARD_NAME = "PlayingCard";

    /// Adds n (negative: removes) cards and redraws, only while the pile holds cards
    /// and not more than a full deck.
    void ModifyDeck(int n);
    /// Redraws the stack for pileSize: pileSize * maxPileSize / deckSize pictures (a
    /// fraction counts as a whole picture, at least one while the pile holds cards).
    void RefreshDeck();

    /// The number of pictures the last refresh drew for (a fraction: 2.5 draws three).
    float CardsToDisplay() const { return cardsToDisplay; }
    /// The tilts of the first maxPileSize pictures, in degrees.
    const std::vector<float>& MessyRotations() const { return messyRotations; }
    /// The pictures drawn now: the shadow first, then the cards from the bottom up.
    std::vector<Engine::GameObject*> Pictures() const;

    void OnEnable() override;

private:
    /// Alternating random tilts, from minus.
    void PrepareTilts();
    Engine::GameObject* AddPicture(const char* name, const Engine::PicturePtr& back);

    std::vector<float> messyRotations;
    float cardsToDisplay = 0;
    Engine::Vector2 deckPosition;
    std::vector<std::weak_ptr<Engine::GameObject>> pictures;
};

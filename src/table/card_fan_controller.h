#pragma once
// CardFanController: an ordered list of card objects laid out along a line (from the
// left, around the centre, from the right, from the top or from the bottom) or as a
// deck pile. It lays its cards out at once or as slides, finds the card under a point
// and tests overlaps for drag and drop. The fan's own rectangle, centred on its local
// position, is its frame. Positions, frames and points are in the coordinates of the
// fan's parent: its cards are expected under that same parent (the play area, or a
// meld's card surface placed where the fan is). A fan is a layout list: a card may be
// listed by several fans, and the one that arranges it last places it. Later cards of
// the list are drawn on top.
#include <memory>
#include <string>
#include <vector>

#include "cards/card_collection.h"
#include "cards/playing_card.h"
#include "engine/component.h"
#include "engine/math_types.h"
#include "table/card_alignment.h"
#include "table/rectangle.h"

namespace Engine {
class GameObject;
}
class CardController;

class CardFanController : public Engine::Component {
public:
    // Settings of the fan in its scene.
    CardAlignment alignment = CardAlignment::Center;
    /// The step between the lowest cards of a Deck fan.
    Engine::Vector2 deckSpacing{-4, 6};
    /// The distance between neighbouring cards.
    float spacing = 40;
    /// Left, Right, Top, Bottom: only the last maxCardCount cards are spread, the ones
    /// before pile up on the first place; Deck: the number of offset cards. -1: no limit.
    int maxCardCount = -1;
    /// The uniform scale of the fan's cards.
    float cardScale = 1;
    /// Shrinks the spacing of a line so that the cards fit the fan's frame.
    bool compactToFit = false;
    /// Keeps the fan's own layout pictures visible.
    bool debugModeEnabled = false;
    /// Seconds of a card's slide when the fan is arranged with animation.
    float cardSpeed = 0.5f;
    /// Turns every arranged card face up.
    bool debugShowCards = false;

    /// The fan's cards in order (destroyed card objects are dropped from the list).
    std::vector<CardController*> Cards();
    std::size_t Count();

    /// Appends the card unless it is listed and gives it the fan's card scale.
    void Add(CardController* card);
    /// Drops the card from the list (the object stays).
    void Remove(CardController* card);
    /// Drops every card from the list (the objects stay).
    void RemoveAllCards();
    /// Destroys every card object and empties the list.
    void Clear();
    bool Contains(CardController* card);
    /// Whether the fan's frame contains the point (edges included).
    bool ContainsPoint(Engine::Vector2 point) const;
    /// The first card bound to a card of the same unique id, or null.
    CardController* ControllerForCard(const std::shared_ptr<CardLibrary::PlayingCard>& card);
    /// The topmost card whose frame contains the point, or null.
    CardController* ControllerForLocation(Engine::Vector2 point);
    /// The last card, or null.
    CardController* LastCard();
    /// Adds the card when absent, orders all cards by their current horizontal
    /// position, slides them to their places and returns the card's index.
    int InsertCardAtLocation(CardController* card);
    /// Where the card at `index` belongs (the fan's z).
    Engine::Vector3 PositionForCardAtIndex(int index);
    /// For each card in order: to the front, the fan's card scale, face up with
    /// debugShowCards, then to its place at once or (animated) in cardSpeed seconds.
    void RearrangeCards(bool animated);
    /// Orders the cards by the index of their card in `collection` (cards not in it
    /// first), then arranges them.
    void SortFromCollection(const CardLibrary::CardCollection& collection, bool animated);
    /// Whether the card's frame overlaps the fan's frame or the frame of another card
    /// of the fan.
    bool OverlapsCard(CardController* card);
    /// Whether at least `threshold` (0..1) of the card's frame lies inside the union of
    /// the fan's frame and the frames of the fan's other cards.
    bool OverlapsCard(CardController* card, double threshold);
    /// The fan's rectangle centred on its local position.
    CardLibrary::Rectangle ComputeFrame() const;
    /// The union of all card frames (empty without cards).
    CardLibrary::Rectangle ComputeCardArea();
    /// "[CardFanController: Cards={0}]" with the cards' short texts joined by ",".
    std::string ToString();

    void Start() override;

private:
    struct Entry {
        std::weak_ptr<Engine::GameObject> object;
        CardController* controller = nullptr;
    };
    /// Drops entries whose card object is gone.
    void Prune();
    /// The spacing of a line after compactToFit for `count` cards of frame size (w, h).
    float EffectiveSpacing(int count, double w, double h) const;

    std::vector<Entry> cards;
};

#pragma once
// DealMove: the deal of a hand, with a copy of the whole shuffled deck taken before any
// card was dealt (so the table view can replay it) and the number of cards per player.
#include <memory>

#include "cards/card_collection.h"
#include "rules/moves/move.h"

namespace Vantrel {

class DealMove : public Move {
public:
    /// Type Deal, seat One, empty deck, handCount 0; used when reading a stored game.
    DealMove();
    /// `player` and `dealer` = player; `deck` = copies of the cards of `c` (same
    /// identities, new objects); handCount 7 for ThreePlayers, else 10.
    DealMove(const CardLibrary::CardCollection& c, Vantrel::PlayerId player, GameMode variant);

    /// Cards each player is dealt in the mode: 7 with three players, 10 otherwise.
    static int HandCountForVariant(GameMode variant);

    Vantrel::PlayerId Dealer() const { return dealer; }
    void SetDealer(Vantrel::PlayerId value) { dealer = value; }
    const std::shared_ptr<CardLibrary::CardCollection>& Deck() const { return deck; }
    void SetDeck(std::shared_ptr<CardLibrary::CardCollection> value) { deck = std::move(value); }
    int HandCount() const { return handCount; }
    void SetHandCount(int value) { handCount = value; }

private:
    /// The seat that deals; equals `player`.
    Vantrel::PlayerId dealer = Vantrel::PlayerId::One;
    /// Copy of the shuffled deck before the deal.
    std::shared_ptr<CardLibrary::CardCollection> deck;
    /// Cards each player receives.
    int handCount = 0;
};

}  // namespace Vantrel

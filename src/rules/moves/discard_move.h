#pragma once
// DiscardMove: ending the turn by putting a card on the discard pile.
#include <memory>
#include <string>

#include "cards/playing_card.h"
#include "rules/moves/move.h"

namespace Vantrel {

class DiscardMove : public Move {
public:
    /// Type Discard, seat One, no card; used when reading a stored game.
    DiscardMove();
    DiscardMove(Vantrel::PlayerId player, std::shared_ptr<CardLibrary::PlayingCard> c);

    const std::shared_ptr<CardLibrary::PlayingCard>& Card() const { return card; }
    void SetCard(std::shared_ptr<CardLibrary::PlayingCard> value) { card = std::move(value); }

    /// "[DiscardMove: Card={0}]" with the card's ToString().
    std::string ToString() const override;

private:
    /// The discarded card.
    std::shared_ptr<CardLibrary::PlayingCard> card;
};

}  // namespace Vantrel

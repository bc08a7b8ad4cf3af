#pragma once
// UpturnMove: the first card turned from the deck onto the discard pile (a move of the
// table itself: its player is None).
#include <memory>

#include "cards/playing_card.h"
#include "rules/moves/move.h"

namespace Vantrel {

class UpturnMove : public Move {
public:
    /// Type Upturn, seat One, no card; used when reading a stored game.
    UpturnMove();
    /// Type Upturn, player None, the card.
    explicit UpturnMove(std::shared_ptr<CardLibrary::PlayingCard> c);

    const std::shared_ptr<CardLibrary::PlayingCard>& Card() const { return card; }
    void SetCard(std::shared_ptr<CardLibrary::PlayingCard> value) { card = std::move(value); }

private:
    /// The card turned up.
    std::shared_ptr<CardLibrary::PlayingCard> card;
};

}  // namespace Vantrel

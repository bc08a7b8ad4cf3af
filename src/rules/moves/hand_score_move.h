#pragma once
// HandScoreMove: a record kind that the board neither produces nor applies; kept so that
// every kind of move can be read and written.
#include <memory>

#include "cards/playing_card.h"
#include "rules/moves/move.h"

namespace Vantrel {

class HandScoreMove : public Move {
public:
    /// Type HandScore, seat One, no card; used when reading a stored game.
    HandScoreMove();
    /// Type HandScore, player None, the card.
    explicit HandScoreMove(std::shared_ptr<CardLibrary::PlayingCard> c);

    const std::shared_ptr<CardLibrary::PlayingCard>& Card() const { return card; }
    void SetCard(std::shared_ptr<CardLibrary::PlayingCard> value) { card = std::move(value); }

private:
    std::shared_ptr<CardLibrary::PlayingCard> card;
};

}  // namespace Vantrel

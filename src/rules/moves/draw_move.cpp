/*
 * Builds draw moves and puts off creating their collection of further cards until it is first
 * read.
 */
#include "rules/moves/draw_move.h"

namespace Vantrel {

DrawMove::DrawMove() : Move(Vantrel::MoveType::Draw, Vantrel::PlayerId::One) {}

DrawMove::DrawMove(Vantrel::PlayerId player, Vantrel::DrawType dt, std::shared_ptr<CardLibrary::PlayingCard> c)
    : Move(Vantrel::MoveType::Draw, player),
      drawType(dt),
      card(std::move(c)) {}

const std::shared_ptr<CardLibrary::CardCollection>& DrawMove::HandCards() const {
    // The flag, not a null test, decides: a null given to SetHandCards is returned as null.
    if (handCardsDue) {
        handCards = std::make_shared<CardLibrary::CardCollection>();
        handCardsDue = false;
    }
    return handCards;
}

}  // namespace Vantrel

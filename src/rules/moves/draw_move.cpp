#include "rules/moves/draw_move.h"

namespace Vantrel {

DrawMove::DrawMove()
    : Move(Vantrel::MoveType::Draw, Vantrel::PlayerId::One),
      handCards(std::make_shared<CardLibrary::CardCollection>()) {}

DrawMove::DrawMove(Vantrel::PlayerId player, Vantrel::DrawType dt, std::shared_ptr<CardLibrary::PlayingCard> c)
    : Move(Vantrel::MoveType::Draw, player),
      drawType(dt),
      card(std::move(c)),
      handCards(std::make_shared<CardLibrary::CardCollection>()) {}

}  // namespace Vantrel

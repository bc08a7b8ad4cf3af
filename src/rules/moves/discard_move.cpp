/*
 * Builds discard moves and describes them as text, with or without a card.
 */
#include "rules/moves/discard_move.h"

namespace Vantrel {

DiscardMove::DiscardMove() : Move(Vantrel::MoveType::Discard, Vantrel::PlayerId::One) {}

DiscardMove::DiscardMove(Vantrel::PlayerId player, std::shared_ptr<CardLibrary::PlayingCard> c)
    : Move(Vantrel::MoveType::Discard, player), card(std::move(c)) {}

std::string DiscardMove::ToString() const {
    // A move without a card prints "[DiscardMove: Card=]" instead of dereferencing null.
    return "[DiscardMove: Card=" + (card ? card->ToString() : std::string()) + "]";
}

}  // namespace Vantrel

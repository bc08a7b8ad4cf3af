/*
 * Builds swap records and their text, which shows a missing card as empty and leaves the joker
 * out.
 */
#include "rules/moves/swap_move.h"

namespace Vantrel {

SwapMove::SwapMove() : Move(Vantrel::MoveType::Swap, Vantrel::PlayerId::One) {}

SwapMove::SwapMove(Vantrel::PlayerId player, int meld) : Move(Vantrel::MoveType::Swap, player), meldId(meld) {}

std::string SwapMove::ToString() const {
    return "[SwapMove: Meld=" + std::to_string(meldId) + ", Card=" + (card ? card->ToString() : std::string()) + "]";
}

}  // namespace Vantrel

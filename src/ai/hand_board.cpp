// The board-facing forms of the hand analysis: the board's table melds and its current
// player are the inputs of the layoff and discard-pile enumerations.
#include "ai/rummy_hand.h"
#include "rules/rummy_board.h"

namespace Vantrel {

RummyHand::MeldMoveList RummyHand::ComputePossibleLayoffs(const RummyBoard& board) const {
    return ComputePossibleLayoffs(board.Melds(), board.CurrentPlayer());
}

std::vector<RummyHand::CardPtr> RummyHand::ComputeDiscardMelds(const CardLibrary::CardCollection& discardPile,
                                                               const RummyBoard& board) const {
    return ComputeDiscardMelds(discardPile, board.Melds(), board.CurrentPlayer());
}

}  // namespace Vantrel

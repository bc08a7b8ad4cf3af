// ComputerPlayer: the person's meld-stage hint, which must never lead into a turn the
// table cannot end.
#include "ai/computer_player.h"
#include "ai/rummy_hand.h"
#include "rules/rummy_board.h"

namespace Vantrel {

namespace {

/// Whether the table refuses the current player's discard: in an unmet contract, melds
/// of the player's own lie on the table.
bool DiscardWaitsForUndo(const RummyBoard& forBoard) {
    const PlayerId player = forBoard.CurrentPlayer();
    return forBoard.Config() && forBoard.Config()->Variant() == GameMode::Contract &&
           forBoard.HasMeldedCards(player) && !forBoard.HasMetContract(player);
}

}  // namespace

Platform::Sequence ComputerPlayer::ComputeMeldHint(BoardPtr forBoard, MeldMoveComputed moveDelegate) {
    std::shared_ptr<Vantrel::Move> move;
    co_await ComputeMeldMove(forBoard, [&](std::shared_ptr<Vantrel::Move> computed) { move = std::move(computed); });
    if (move && move->MoveType() == MoveType::Discard && forBoard && DiscardWaitsForUndo(*forBoard)) {
        MeldMovePtr completion;
        if (const auto& hand = forBoard->HandForPlayer(forBoard->CurrentPlayer())) {
            completion = CheckContractMelds(hand->ComputeMeldsOfOwnCards(), forBoard);
        }
        if (completion) {
            move = TakeBestMeldMove({completion});
        } else {
            move = std::make_shared<UndoMove>(forBoard->CurrentPlayer());
        }
    }
    if (moveDelegate) moveDelegate(move);
}

}  // namespace Vantrel

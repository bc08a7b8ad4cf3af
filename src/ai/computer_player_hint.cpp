// ComputerPlayer: the person's meld-stage hint, which must never lead into a turn the
// table cannot end.
#include "ai/computer_player.h"
#include "ai/rummy_hand.h"
#include "rules/rummy_board.h"

namespace Vantrel {

Platform::Sequence ComputerPlayer::ComputeMeldHint(BoardPtr forBoard, MeldMoveComputed moveDelegate) {
    std::shared_ptr<Vantrel::Move> move;
    co_await ComputeMeldMove(forBoard, [&](std::shared_ptr<Vantrel::Move> computed) { move = std::move(computed); });
    // The table takes no discard while melds short of the contract lie on it.
    if (move && move->MoveType() == MoveType::Discard && forBoard &&
        forBoard->HasMeldsShortOfContract(forBoard->CurrentPlayer())) {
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

#pragma once
// TurnPresenter: what the turn loop asks of the side that shows the game (the table view,
// or the simulator's harness): show each move the board has applied, let the person act,
// show the end of a hand and of the game. Presentations that the loop waits for end with
// one call of TurnLoop::PresentationDone().
#include <memory>

#include "rules/moves/moves.h"

namespace Vantrel {

class TurnPresenter {
public:
    virtual ~TurnPresenter() = default;

    /// Shows a move that the board has already applied: the deal, the upturn, or a move
    /// of a player. Ends with PresentationDone(), except for a joker powerup, after which
    /// the same player simply goes on.
    virtual void PresentMove(const std::shared_ptr<Move>& move) = 0;
    /// The person's turn in the board's Draw or Meld stage: input on. The move comes back
    /// through TurnLoop::MakeMove.
    virtual void EnableLocalMove() = 0;
    /// The hand has ended (stage HandOver): ends with PresentationDone(), and the loop
    /// then scores the hand.
    virtual void PresentHandOver() = 0;
    /// The hand was scored and the game goes on (round-over notice, score card): ends with
    /// PresentationDone(), and the loop deals the next hand.
    virtual void PresentHandSummary() = 0;
    /// The game is over, once per game: by its last hand, or by a forfeit (no round-over
    /// notice then). Nothing of the game follows.
    virtual void PresentGameOver(bool forfeited) = 0;
    /// A suggestion for the person, computed for the turn that is still on.
    virtual void PresentDrawHint(const std::shared_ptr<DrawMove>& /*hint*/) {}
    virtual void PresentMeldHint(const std::shared_ptr<Move>& /*hint*/) {}
};

}  // namespace Vantrel

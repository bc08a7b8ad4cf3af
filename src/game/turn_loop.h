#pragma once
// TurnLoop: the turn loop of one game, without a window. It reads the board's stage and
// starts what belongs to it (the deal, the upturn, the person's turn, a computation of
// the computer player on the frame scheduler, the end of a hand, the end of the game);
// every move goes first to the board and then to the presenter, whose completion makes
// the loop apply the next stage. The table's driver and the simulator both run on it.
//
// It also keeps a finished game finished: once the board is at GameOver (a last hand or a
// forfeit), no computer result, completion or move reaches the board again; a forfeit is
// refused while a hand is being scored or the game is over; a hint that arrives after its
// turn or stage changed is dropped; only one computation runs at a time.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/sequence.h"
#include "rules/moves/moves.h"
#include "rules/rummy_enums.h"

namespace Vantrel {

class ComputerPlayer;
class RummyBoard;
class TurnPresenter;

class TurnLoop {
public:
    using BoardPtr = std::shared_ptr<RummyBoard>;
    using MovePtr = std::shared_ptr<Move>;

    /// What a harness may watch; every member may stay unset.
    struct Hooks {
        /// Just before a computation of a computer move starts (draw: a Draw computation).
        std::function<void(const BoardPtr&, bool draw)> beforeComputation;
        /// The computation's first step has run (it was started).
        std::function<void()> computationStarted;
        /// The computation has delivered its move, which is not applied yet.
        std::function<void()> computationFinished;
        /// A referee that sees every player's move before the board: false keeps the move
        /// from the board and halts the loop.
        std::function<bool(const MovePtr&)> acceptMove;
        /// The loop halted on a fault of the board or the computer player.
        std::function<void(const std::string&)> fault;
    };

    /// A loop for `board` (in any stage) that runs its computations on `scheduler`; both
    /// `scheduler` and `presenter` outlive the loop. It builds the game's computer player.
    TurnLoop(BoardPtr board, Platform::Scheduler& scheduler, TurnPresenter& presenter);
    ~TurnLoop();
    TurnLoop(const TurnLoop&) = delete;
    TurnLoop& operator=(const TurnLoop&) = delete;

    const BoardPtr& Board() const { return board; }
    /// The one computer player of the game: every computer seat and the person's hints.
    ComputerPlayer& Computer() { return *computer; }
    void SetHooks(Hooks value) { hooks = std::move(value); }
    /// The owner of the loop's sequences on the scheduler, which are its computations
    /// (computer moves and hints) and nothing else: a harness times them by it.
    std::weak_ptr<const void> SequenceOwner() const { return lifetime; }
    /// Whether the computer also plays the person's seat (the simulator). Default false.
    void SetComputerPlaysLocalSeat(bool value) { computerPlaysLocalSeat = value; }

    /// The stage dispatch. Does nothing (false) while a presentation or a computer
    /// computation is under way, so a stage is never started twice, and once halted.
    bool ApplyCurrentStage();
    /// The person's move, in the person's turn only: the board applies it, then the
    /// presenter shows it. Refused (false) at any other time, and once the game is over.
    bool MakeMove(const MovePtr& move);
    /// The presenter's end of a presentation the loop waits for; any other call (a late
    /// or second completion, one after the game ended) is dropped.
    void PresentationDone();

    /// Asks the computer player for a suggestion in the person's Draw or Meld turn; the
    /// presenter gets it only if that turn and stage are still on. False when refused
    /// (not the person's turn, or a hint already being computed).
    bool RequestHint();
    /// Whether the joker powerup may be used now: the person's turn, in Draw or Meld,
    /// and the board can take one more joker for that player. The balance is the caller's.
    bool CanUseJokerPowerup() const;
    /// Gives the person a powerup joker (a new 2 of Jokers) through the board and the
    /// presenter; the person goes on in the same stage. False when refused.
    bool UseJokerPowerup();
    /// Whether a forfeit is allowed now: not while a hand is scored, not once it is over.
    bool CanForfeit() const;
    /// Ends the game with `loser` forfeiting: computations stop, the board records the
    /// forfeit, and the presenter shows the game over. False when refused.
    bool Forfeit(PlayerId loser);
    /// Stops every computation and ignores everything afterwards (the scene goes away).
    void Halt();

    bool GameOver() const;
    bool Halted() const { return halted; }
    /// A computer move is being computed.
    bool ComputingMove() const { return waiting == Waiting::ComputerMove; }
    /// A hint is being computed.
    bool ComputingHint() const;
    /// The person's turn is on and the loop waits for the person's move.
    bool AwaitingLocalMove() const { return waiting == Waiting::LocalMove; }
    /// A presentation the loop waits for is under way.
    bool AwaitingPresentation() const { return waiting == Waiting::Presentation || waiting == Waiting::HandOver; }

private:
    enum class Waiting { Nothing, Presentation, HandOver, LocalMove, ComputerMove };

    bool LocalSeatToMove() const;
    void StartComputation(bool draw);
    Platform::Sequence RunComputation(bool draw, std::uint64_t turn);
    Platform::Sequence RunHint(bool draw, std::uint64_t turn);
    /// Referee, board, presenter: the one road of every player's move.
    bool ApplyPlayedMove(const MovePtr& move);
    void PresentGameOver(bool forfeited);
    void StopHint();
    void Fail(const std::string& fault);

    BoardPtr board;
    Platform::Scheduler& scheduler;
    TurnPresenter& presenter;
    std::unique_ptr<ComputerPlayer> computer;
    Hooks hooks;
    bool computerPlaysLocalSeat = false;
    Waiting waiting = Waiting::Nothing;
    /// Counts every change of the board made through the loop; a computation's result
    /// belongs to the turn it was started in and is dropped once this has moved on.
    std::uint64_t turn = 0;
    Platform::Scheduler::SequenceId computationId = 0;
    Platform::Scheduler::SequenceId hintId = 0;
    bool gameOverPresented = false;
    bool halted = false;
    /// Expires with the loop, so that its running sequences stop with it.
    std::shared_ptr<const int> lifetime = std::make_shared<const int>(0);
};

}  // namespace Vantrel

/*
 * Drives a game as a state machine: the board's stage says what comes next, and `waiting` says
 * whose answer the loop expects before it goes on. ApplyCurrentStage starts a stage, a person's or
 * computed move passes through ApplyPlayedMove, and PresentationDone leads back to the dispatch.
 * Presenter and scheduler may answer before their call returns, so `waiting` and `turn` are set
 * before handing over control. Computations carry the turn they began in, which lets a late result
 * be recognised and dropped.
 */
#include "game/turn_loop.h"

#include "ai/computer_player.h"
#include "cards/playing_card.h"
#include "game/turn_presenter.h"
#include "platform/log.h"
#include "rules/rummy_board.h"

namespace Vantrel {

namespace {

bool TurnStage(GameStage stage) { return stage == GameStage::Draw || stage == GameStage::Meld; }

}  // namespace

// The computer player is built from the member `board`, which is declared before `computer` and so
// already holds the pointer moved out of the parameter.
TurnLoop::TurnLoop(BoardPtr gameBoard, Platform::Scheduler& frameScheduler, TurnPresenter& gamePresenter)
    : board(std::move(gameBoard)),
      scheduler(frameScheduler),
      presenter(gamePresenter),
      computer(std::make_unique<ComputerPlayer>(board)) {}

TurnLoop::~TurnLoop() { Halt(); }

bool TurnLoop::GameOver() const { return board->Stage() == GameStage::GameOver; }

bool TurnLoop::ComputingHint() const { return hintId != 0 && scheduler.IsRunning(hintId); }

// When the computer plays the local seat too, this is false for every seat and each turn goes to
// StartComputation.
bool TurnLoop::LocalSeatToMove() const {
    return !computerPlaysLocalSeat && board->CurrentPlayerType() == PlayerType::User;
}

bool TurnLoop::ApplyCurrentStage() {
    // LocalMove is let through: calling again in the person's turn enables the input again and
    // starts nothing twice.
    if (halted || waiting == Waiting::Presentation || waiting == Waiting::HandOver ||
        waiting == Waiting::ComputerMove) {
        return false;
    }
    switch (board->Stage()) {
        case GameStage::Deal: {
            ++turn;
            // Set before the presenter is called, because a completion arriving inside PresentMove
            // would otherwise be dropped by PresentationDone.
            waiting = Waiting::Presentation;
            std::shared_ptr<Move> deal = board->StartNewHand();
            if (!deal) {
                Fail("the board dealt no hand");
                return false;
            }
            presenter.PresentMove(deal);
            return true;
        }
        case GameStage::UpTurn: {
            ++turn;
            waiting = Waiting::Presentation;
            std::shared_ptr<Move> upturn = board->DiscardUpturnCard();
            if (!upturn) {
                Fail("the board turned no upturn card");
                return false;
            }
            presenter.PresentMove(upturn);
            return true;
        }
        case GameStage::Draw:
        case GameStage::Meld:
            if (LocalSeatToMove()) {
                waiting = Waiting::LocalMove;
                presenter.EnableLocalMove();
            } else {
                StartComputation(board->Stage() == GameStage::Draw);
            }
            return true;
        case GameStage::HandOver:
            // Kept apart from Presentation because this completion must score the hand before the
            // next stage is applied.
            waiting = Waiting::HandOver;
            presenter.PresentHandOver();
            return true;
        case GameStage::GameOver:
            PresentGameOver(false);
            return true;
    }
    return false;
}

bool TurnLoop::MakeMove(const MovePtr& move) {
    if (halted || waiting != Waiting::LocalMove || !TurnStage(board->Stage()) || !LocalSeatToMove()) return false;
    // Leaving LocalMove first makes a second MakeMove fail, even one made from the acceptMove
    // hook.
    waiting = Waiting::Nothing;
    return ApplyPlayedMove(move);
}

// The referee sees the board as it was before the move, and its refusal halts the loop without a
// fault report. A null move counts as a fault and halts it too.
bool TurnLoop::ApplyPlayedMove(const MovePtr& move) {
    if (!move) {
        Fail("a player delivered no move");
        return false;
    }
    if (hooks.acceptMove && !hooks.acceptMove(move)) {
        Halt();
        return false;
    }
    StopHint();
    ++turn;
    waiting = Waiting::Presentation;
    board->ApplyMove(move);
    presenter.PresentMove(move);
    return true;
}

void TurnLoop::PresentationDone() {
    if (halted) return;
    if (waiting == Waiting::Presentation) {
        // Cleared first, since ApplyCurrentStage refuses to act while a presentation is awaited.
        waiting = Waiting::Nothing;
        ApplyCurrentStage();
        return;
    }
    if (waiting != Waiting::HandOver) return;
    waiting = Waiting::Nothing;
    // If the board has already left HandOver by itself, EndHand is skipped and its new stage is
    // dispatched.
    if (board->Stage() != GameStage::HandOver) {
        ApplyCurrentStage();
        return;
    }
    ++turn;
    board->EndHand();
    if (board->Stage() == GameStage::GameOver) {
        PresentGameOver(false);
        return;
    }
    // The summary is an ordinary presentation: its completion dispatches whatever stage EndHand
    // left.
    waiting = Waiting::Presentation;
    presenter.PresentHandSummary();
}

void TurnLoop::StartComputation(bool draw) {
    StopHint();
    // The sequence may finish inside Start, and its result is accepted only in this state.
    waiting = Waiting::ComputerMove;
    if (hooks.beforeComputation) hooks.beforeComputation(board, draw);
    const auto id = scheduler.Start(RunComputation(draw, turn), lifetime);
    // A computation that ended at once has already cleared its id (and may have started
    // the next one).
    if (id != 0) computationId = id;
    // For a computation that ended inside Start, this hook comes after computationFinished.
    if (hooks.computationStarted) hooks.computationStarted();
}

// The locals live in the coroutine frame, so the callbacks can write to them by reference across
// the suspension.
Platform::Sequence TurnLoop::RunComputation(bool draw, std::uint64_t startedTurn) {
    MovePtr result;
    int deliveries = 0;
    if (draw) {
        co_await computer->ComputeDrawMove(board, [&](std::shared_ptr<DrawMove> move) {
            result = std::move(move);
            ++deliveries;
        });
    } else {
        co_await computer->ComputeMeldMove(board, [&](MovePtr move) {
            result = std::move(move);
            ++deliveries;
        });
    }
    // Cleared before the hook and the move: either may lead to a stop or to a new computation,
    // whose id a later reset would wipe out.
    computationId = 0;
    if (hooks.computationFinished) hooks.computationFinished();
    // A result for a turn that is gone (a forfeit, a finished game) never reaches the board.
    if (halted || waiting != Waiting::ComputerMove || startedTurn != turn) co_return;
    waiting = Waiting::Nothing;
    if (!TurnStage(board->Stage())) {
        // The board left the turn outside the loop (a forfeit on the board itself): its
        // new stage is what follows.
        ApplyCurrentStage();
        co_return;
    }
    // With no delivery the result is null, and with two the second has overwritten the first, so
    // only a count of 1 is accepted.
    if (deliveries != 1) {
        Fail("the computation called back " + std::to_string(deliveries) + " times");
        co_return;
    }
    ApplyPlayedMove(result);
}

bool TurnLoop::RequestHint() {
    if (halted || waiting != Waiting::LocalMove || !TurnStage(board->Stage()) || ComputingHint()) return false;
    hintId = 0;
    const auto id = scheduler.Start(RunHint(board->Stage() == GameStage::Draw, turn), lifetime);
    if (id != 0) hintId = id;
    return true;
}

Platform::Sequence TurnLoop::RunHint(bool draw, std::uint64_t startedTurn) {
    const GameStage stage = board->Stage();
    // The turn counter sees only changes made through the loop; comparing the stage also catches a
    // board changed from outside.
    auto stale = [&] { return halted || waiting != Waiting::LocalMove || startedTurn != turn || board->Stage() != stage; };
    if (draw) {
        std::shared_ptr<DrawMove> hint;
        co_await computer->ComputeDrawMove(board, [&](std::shared_ptr<DrawMove> move) { hint = std::move(move); });
        hintId = 0;
        if (!stale() && hint) presenter.PresentDrawHint(hint);
    } else {
        MovePtr hint;
        co_await computer->ComputeMeldHint(board, [&](MovePtr move) { hint = std::move(move); });
        hintId = 0;
        if (!stale() && hint) presenter.PresentMeldHint(hint);
    }
}

bool TurnLoop::CanUseJokerPowerup() const {
    return !halted && waiting == Waiting::LocalMove && TurnStage(board->Stage()) && LocalSeatToMove() &&
           board->CanAddJoker(board->CurrentPlayer());
}

// Does not use ApplyPlayedMove, because `waiting` must stay at LocalMove for the person to go on.
bool TurnLoop::UseJokerPowerup() {
    if (!CanUseJokerPowerup()) return false;
    auto move = std::make_shared<PowerupMove>(board->CurrentPlayer(), PowerupType::Joker);
    move->SetCard(std::make_shared<CardLibrary::PlayingCard>(2, CardLibrary::PlayingCardSuit::Jokers));
    if (hooks.acceptMove && !hooks.acceptMove(move)) {
        Halt();
        return false;
    }
    StopHint();
    // A hint begun in turn 7 no longer matches turn 8, so advice for the hand without the joker is
    // not shown.
    ++turn;
    board->ApplyMove(move);
    // No completion follows: the person goes on in the same stage with one more card.
    presenter.PresentMove(move);
    return true;
}

bool TurnLoop::CanForfeit() const {
    return !halted && !gameOverPresented && board->Stage() != GameStage::HandOver &&
           board->Stage() != GameStage::GameOver;
}

// The computation is stopped and the turn raised before the board changes, so no earlier result
// can follow the forfeit. With `waiting` at Nothing, a completion still due from the presenter is
// ignored.
bool TurnLoop::Forfeit(PlayerId loser) {
    if (!CanForfeit()) return false;
    if (computationId != 0) scheduler.Stop(computationId);
    computationId = 0;
    StopHint();
    ++turn;
    waiting = Waiting::Nothing;
    board->ForfeitForPlayer(loser);
    PresentGameOver(true);
    return true;
}

void TurnLoop::PresentGameOver(bool forfeited) {
    waiting = Waiting::Nothing;
    // A last hand and a forfeit both end here, and the flag lets just the first notice through.
    if (gameOverPresented) return;
    gameOverPresented = true;
    presenter.PresentGameOver(forfeited);
}

void TurnLoop::StopHint() {
    if (hintId != 0) scheduler.Stop(hintId);
    hintId = 0;
}

// Final, as `halted` is not reset anywhere. Repeating it does no harm, because the ids are already
// 0.
void TurnLoop::Halt() {
    halted = true;
    waiting = Waiting::Nothing;
    if (computationId != 0) scheduler.Stop(computationId);
    computationId = 0;
    StopHint();
}

void TurnLoop::Fail(const std::string& fault) {
    // Halting first means the fault hook finds a loop that has already stopped.
    Halt();
    Platform::Log::Error("The turn loop stopped: " + fault);
    if (hooks.fault) hooks.fault(fault);
}

}  // namespace Vantrel

#include "sim/computer_game_runner.h"

#include "ai/computer_player.h"
#include "game/turn_loop.h"
#include "game/turn_presenter.h"
#include "platform/clock.h"
#include "platform/key_value_store.h"
#include "platform/sequence.h"
#include "rules/rummy_board.h"
#include "services/game_access_layer.h"
#include "sim/computer_move_check.h"

namespace Vantrel {

namespace {

std::string FaultReport(const std::string& fault, const RummyBoard& board, const std::shared_ptr<Move>& move,
                        int moveNumber) {
    std::string report = "check failed at move " + std::to_string(moveNumber) + ": " + fault + "\n";
    if (move) report += "  move: " + move->ToString() + "\n";
    report += ComputerMoveCheck::Describe(board);
    return report;
}

std::string CardCount(int count) { return std::to_string(count) + (count == 1 ? " card" : " cards"); }

// The runner's side of the turn loop: a move of a player is shown at once, the deal, the
// upturn and the score of a hand take one frame each, as the scene's first answers do.
// It referees every move, counts them, and applies the stop and the safety nets.
class GamePresenter : public TurnPresenter {
public:
    GamePresenter(const ComputerGameSettings& gameSettings, ComputerGameOutcome& gameOutcome, RummyBoard& gameBoard)
        : settings(gameSettings), outcome(gameOutcome), board(gameBoard), firstHand(gameBoard.ScoreCard()->HandCount()) {
        if (settings.check) check.StartFromBoard(board);
    }

    void SetLoop(TurnLoop& turnLoop) { loop = &turnLoop; }
    void NextFrame() { ++frame; }
    /// The game is over (from the frame after its end), stopped, given up or faulty.
    bool Ended() const {
        return (gameOverFrame != 0 && frame >= gameOverFrame) || outcome.stopped || outcome.stalled ||
               !outcome.violation.empty();
    }
    /// Something the runner answers in a later frame: a completion or the end of the game.
    bool AnswerPending() const { return completionFrame != 0 || gameOverFrame != 0; }
    bool CompletionDue() const { return completionFrame != 0 && frame >= completionFrame; }
    int Moves() const { return moves; }

    /// Ends the presentation of the previous frame, unless the game has run out of hands.
    void Complete() {
        completionFrame = 0;
        if (board.Stage() == GameStage::Deal && board.ScoreCard()->HandCount() - firstHand >= settings.maxHands) {
            outcome.stalled = true;
            outcome.result.stall = "no winner after " + std::to_string(settings.maxHands) + " hands";
            return;
        }
        loop->PresentationDone();
    }

    /// The referee's view of a move before the board applies it.
    bool Accept(const std::shared_ptr<Move>& move) {
        if (!settings.check) return true;
        std::string fault = check.BeforeMove(board, move);
        if (fault.empty()) return true;
        Fail(fault, move);
        return false;
    }

    void Fail(const std::string& fault, const std::shared_ptr<Move>& move) {
        if (outcome.violation.empty()) outcome.violation = FaultReport(fault, board, move, moves + 1);
    }

    void PresentMove(const std::shared_ptr<Move>& move) override {
        if (settings.afterMove) settings.afterMove(*move);
        switch (move->MoveType()) {
            case MoveType::Deal: {
                movesInHand = 0;
                std::string fault = settings.check ? check.StartHand(board, static_cast<const DealMove&>(*move)) : "";
                if (!fault.empty()) return Fail(fault + " (after the deal)", move);
                completionFrame = frame + 1;
                return;
            }
            case MoveType::Upturn: {
                std::string fault = settings.check ? check.AfterUpturn(board) : "";
                if (!fault.empty()) return Fail(fault + " (after the upturn)", nullptr);
                completionFrame = frame + 1;
                return;
            }
            default:
                break;
        }
        ++moves;
        if (settings.check) {
            std::string fault = check.AfterMove(board, move);
            if (!fault.empty()) {
                outcome.violation = FaultReport(fault + " (after the move was applied)", board, move, moves);
                return;
            }
        }
        if (settings.stopAfterMoves > 0 && moves >= settings.stopAfterMoves) {
            outcome.stopped = true;
            return;
        }
        if (++movesInHand >= settings.maxMovesPerHand && board.Stage() != GameStage::HandOver) {
            outcome.stalled = true;
            outcome.result.stall = "hand " + std::to_string(board.CurrentRound()) + " still open after " +
                                   std::to_string(movesInHand) + " moves (deck " +
                                   CardCount(board.Deck() ? board.Deck()->Count() : 0) + ", discard pile " +
                                   CardCount(board.DiscardPile() ? board.DiscardPile()->Count() : 0) + ", " +
                                   std::to_string(board.Melds().size()) + " melds on the table)";
            return;
        }
        loop->PresentationDone();
    }
    void EnableLocalMove() override { Fail("the loop waits for a person, but the computer plays every seat", nullptr); }
    void PresentHandOver() override { loop->PresentationDone(); }
    void PresentHandSummary() override { completionFrame = frame + 1; }
    void PresentGameOver(bool /*forfeited*/) override { gameOverFrame = frame + 1; }

private:
    const ComputerGameSettings& settings;
    ComputerGameOutcome& outcome;
    RummyBoard& board;
    TurnLoop* loop = nullptr;
    ComputerMoveCheck check;
    const int firstHand;
    int moves = 0;
    int movesInHand = 0;
    int frame = 0;
    int completionFrame = 0;
    int gameOverFrame = 0;
};

}  // namespace

ComputerGameRunner::ComputerGameRunner(ComputerGameSettings gameSettings) : settings(std::move(gameSettings)) {}

Difficulty ComputerGameRunner::SeatDifficulty(const RummyBoard& board, PlayerId seat) const {
    const auto index = static_cast<std::size_t>(seat);
    if (index < settings.seatDifficulties.size()) return settings.seatDifficulties[index];
    return board.Config() ? board.Config()->Difficulty() : Difficulty::Easy;
}

ComputerGameOutcome ComputerGameRunner::PlayNewGame() {
    if (GameAccessLayer::GetCurrentGame() != GameType::Single) GameAccessLayer::UpdateCurrentGame(GameType::Single);
    if (GameAccessLayer::GetCurrentGameMode() != settings.mode) GameAccessLayer::UpdateCurrentGameMode(settings.mode);
    auto config = std::make_shared<RummyConfiguration>(settings.mode);
    if (config->Type() != GameType::Single) config->SetType(GameType::Single);
    // The configured difficulty is that of the computer opponents (seat Two), which is
    // also what the statistics of the game are recorded under.
    if (settings.seatDifficulties.size() > 1 && config->Difficulty() != settings.seatDifficulties[1]) {
        config->SetDifficulty(settings.seatDifficulties[1]);
    }
    auto board = std::make_shared<RummyBoard>(config);
    board->SetSavingEnabled(settings.saveGames);
    board->SaveGame();
    return PlayOn(board);
}

ComputerGameOutcome ComputerGameRunner::PlayOn(const std::shared_ptr<RummyBoard>& board) {
    ComputerGameOutcome outcome;
    outcome.board = board;
    if (!board || !board->Config() || !board->ScoreCard()) {
        outcome.violation = "the board has no game to play";
        return outcome;
    }
    board->SetSavingEnabled(settings.saveGames);

    Platform::Scheduler scheduler;
    GamePresenter presenter(settings, outcome, *board);
    TurnLoop loop(board, scheduler, presenter);
    presenter.SetLoop(loop);
    loop.SetComputerPlaysLocalSeat(true);
    for (std::size_t seat = 0; seat < settings.seatDifficulties.size(); ++seat) {
        loop.Computer().SetSeatDifficulty(static_cast<PlayerId>(seat), settings.seatDifficulties[seat]);
    }

    // Times each step of the running computation (two clock readings a step) and
    // remembers the slowest with its place, named only when it is the slowest so far.
    bool computationIsDraw = false;
    PlayerId computationSeat = PlayerId::None;
    Difficulty computationDifficulty = Difficulty::Easy;
    auto computationName = [&] {
        return std::string(computationIsDraw ? "Draw" : "Meld") + " computation of " + Enums::Name(computationSeat) +
               " (" + Enums::Name(computationDifficulty) + ")";
    };
    int stepIndex = 0;
    double stepStart = 0;
    bool stepOpen = false;
    auto beginStep = [&] {
        stepStart = settings.stepClock();
        stepOpen = true;
    };
    auto endStep = [&] {
        if (!stepOpen) return;
        stepOpen = false;
        const double elapsed = settings.stepClock() - stepStart;
        if (elapsed > outcome.slowestStepMilliseconds) {
            outcome.slowestStepMilliseconds = elapsed;
            outcome.slowestStep = "hand " + std::to_string(board->CurrentRound()) + ", " + computationName() +
                                  ", step " + std::to_string(stepIndex);
        }
        ++stepIndex;
    };

    TurnLoop::Hooks hooks;
    hooks.beforeComputation = [&](const std::shared_ptr<RummyBoard>& computed, bool draw) {
        if (settings.beforeComputation) settings.beforeComputation(computed, draw);
        stepIndex = 0;
        computationIsDraw = draw;
        computationSeat = board->CurrentPlayer();
        computationDifficulty = SeatDifficulty(*board, computationSeat);
        if (settings.stepClock) beginStep();
    };
    if (settings.stepClock) {
        hooks.computationStarted = endStep;
        hooks.computationFinished = endStep;
    }
    hooks.acceptMove = [&](const std::shared_ptr<Move>& move) { return presenter.Accept(move); };
    hooks.fault = [&](const std::string& fault) { presenter.Fail(fault, nullptr); };
    loop.SetHooks(std::move(hooks));

    // A write the store could not take stops the game where it failed: what the run
    // would report afterwards is no longer what the store holds.
    auto storeFailed = [&outcome] {
        const Platform::KeyValueStore& store = Platform::KeyValueStore::Shared();
        if (store.SavingFailed() && outcome.storeFailure.empty()) outcome.storeFailure = store.SaveFailure();
        return !outcome.storeFailure.empty();
    };

    double now = scheduler.Now();
    bool started = false;
    while (!presenter.Ended() && !storeFailed()) {
        // A frame: the scheduler resumes the computation first, as the engine's update
        // does; a computed move is applied, shown and answered within it.
        now += settings.frameSeconds;
        Platform::Clock::SetTimeSinceStart(now);
        presenter.NextFrame();
        if (settings.stepClock && loop.ComputingMove()) beginStep();
        scheduler.Tick(settings.frameSeconds);
        if (settings.stepClock) endStep();
        ++outcome.frames;
        if (presenter.Ended() || storeFailed()) break;
        // What the scene does later in the frame: the first stage, or the answer to the
        // presentation of the previous frame.
        if (!started) {
            started = true;
            loop.ApplyCurrentStage();
        } else if (presenter.CompletionDue()) {
            presenter.Complete();
        } else if (!presenter.AnswerPending() && !loop.ComputingMove()) {
            // Nothing runs and nothing waits: the loop has halted.
            if (outcome.violation.empty()) outcome.violation = "the turn loop stopped with nothing to do";
            break;
        }
    }
    loop.Halt();
    scheduler.StopAll();
    storeFailed();

    outcome.finished = board->Stage() == GameStage::GameOver;
    outcome.result.winner = outcome.finished ? static_cast<int>(board->Winner()) : -1;
    outcome.result.hands = board->ScoreCard()->HandCount();
    outcome.result.moves = presenter.Moves();
    outcome.result.finalScores = board->PlayerScores();
    for (int seat = 0; seat < board->PlayerCount(); ++seat) {
        outcome.result.seatDifficulties.push_back(Enums::Name(SeatDifficulty(*board, static_cast<PlayerId>(seat))));
    }
    return outcome;
}

}  // namespace Vantrel

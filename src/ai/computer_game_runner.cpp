/*
 * Plays rummy games with the computer in each seat, without a scene, by running its own frame
 * loop. PlayNewGame sets up the configuration and a saved board and hands it to PlayOn, which can
 * also continue a game already under way. Each frame advances the clock, resumes a running
 * computation and, once a move has arrived, applies it; the board's stage then decides what to
 * start next. Faults, stalls and early stops end the loop and are told apart in the returned
 * outcome.
 */
#include "ai/computer_game_runner.h"

#include "ai/computer_move_check.h"
#include "ai/computer_player.h"
#include "platform/clock.h"
#include "platform/sequence.h"
#include "rules/rummy_board.h"
#include "services/game_access_layer.h"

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

}  // namespace

ComputerGameRunner::ComputerGameRunner(ComputerGameSettings gameSettings) : settings(std::move(gameSettings)) {}

// A seat without an entry plays at the board's configured difficulty, the same fallback the
// computer player uses, so the reported level is the one played. A negative seat turns into a huge
// index and takes the fallback too.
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
        // With fewer than two entries in the list the configuration keeps its own difficulty.
        config->SetDifficulty(settings.seatDifficulties[1]);
    }
    auto board = std::make_shared<RummyBoard>(config);
    board->SaveGame();
    return PlayOn(board);
}

ComputerGameOutcome ComputerGameRunner::PlayOn(const std::shared_ptr<RummyBoard>& board) {
    ComputerGameOutcome outcome;
    outcome.board = board;
    // Everything below reads the score card and configuration without testing them again, so this
    // check has to come first.
    if (!board || !board->Config() || !board->ScoreCard()) {
        outcome.violation = "the board has no game to play";
        return outcome;
    }

    Platform::Scheduler scheduler;
    ComputerPlayer player(board);
    for (std::size_t seat = 0; seat < settings.seatDifficulties.size(); ++seat) {
        player.SetSeatDifficulty(static_cast<PlayerId>(seat), settings.seatDifficulties[seat]);
    }
    ComputerMoveCheck check;
    if (settings.check) check.StartFromBoard(*board);

    // The callbacks only store the move and count the call. The loop applies it after the tick has
    // returned, so the board never changes while the computation is still running.
    std::shared_ptr<Move> delivered;
    int deliveries = 0;
    bool computing = false;
    int moves = 0;
    int movesInHand = 0;
    double now = scheduler.Now();
    // The hand limit counts from here: a board that comes in with 3 hands on its score card and a
    // limit of 10 stalls when the card shows 13.
    const int firstHand = board->ScoreCard()->HandCount();

    // The number is moves + 1 because the faulty move has not been counted yet: with 2 moves
    // applied, the report names move 3. Setting the violation also ends the loop at its next test.
    auto fail = [&](const std::string& fault, const std::shared_ptr<Move>& move) {
        outcome.violation = FaultReport(fault, *board, move, moves + 1);
    };

    // Times one step of the running computation and remembers the slowest with its place.
    std::string computationName;
    int stepIndex = 0;
    // Without a clock the work runs untimed and the step number stays at 0. Of equally slow steps
    // the first is kept.
    auto timedStep = [&](const auto& work) {
        if (!settings.stepClock) {
            work();
            return;
        }
        const double start = settings.stepClock();
        work();
        const double elapsed = settings.stepClock() - start;
        if (elapsed > outcome.slowestStepMilliseconds) {
            outcome.slowestStepMilliseconds = elapsed;
            outcome.slowestStep = "hand " + std::to_string(board->CurrentRound()) + ", " + computationName +
                                  ", step " + std::to_string(stepIndex);
        }
        ++stepIndex;
    };

    while (outcome.violation.empty()) {
        // A frame: the scheduler resumes the computation first, as the engine's update
        // does; what the scene does in answer happens later in the same frame.
        now += settings.frameSeconds;
        // The clock is set before the tick so that resumed work reads the time of this frame.
        Platform::Clock::SetTimeSinceStart(now);
        if (computing) {
            timedStep([&] { scheduler.Tick(settings.frameSeconds); });
        } else {
            scheduler.Tick(settings.frameSeconds);
        }
        ++outcome.frames;

        if (computing) {
            // No move yet: skipping the stage switch keeps a second computation from being started
            // for the same turn.
            if (deliveries == 0) continue;
            if (deliveries > 1) {
                fail("the computation called back " + std::to_string(deliveries) + " times", delivered);
                break;
            }
            computing = false;
            deliveries = 0;
            // Moving the pointer out leaves the slot empty, so an old move cannot pass for the
            // result of the next computation.
            std::shared_ptr<Move> move = std::move(delivered);
            if (!move) {
                fail("the computer player delivered no move", move);
                break;
            }
            if (settings.check) {
                // This has to run before ApplyMove, while the board still shows the position the
                // move was chosen for.
                std::string fault = check.BeforeMove(*board, move);
                if (!fault.empty()) {
                    fail(fault, move);
                    break;
                }
            }
            board->ApplyMove(move);
            ++moves;
            if (settings.check) {
                std::string fault = check.AfterMove(*board, move);
                if (!fault.empty()) {
                    // The move is already counted here, so its number is moves itself, where fail
                    // would name the one after it.
                    outcome.violation = FaultReport(fault + " (after the move was applied)", *board, move, moves);
                    break;
                }
            }
            // Zero or less means no limit. This test comes before the stall test, so a move that
            // reaches both limits is reported as stopped.
            if (settings.stopAfterMoves > 0 && moves >= settings.stopAfterMoves) {
                outcome.stopped = true;
                break;
            }
            // The move that reaches the limit may still close the hand: with a limit of 200, move
            // 200 stalls the game only if the hand is not over after it.
            if (++movesInHand >= settings.maxMovesPerHand && board->Stage() != GameStage::HandOver) {
                outcome.stalled = true;
                outcome.result.stall = "hand " + std::to_string(board->CurrentRound()) + " still open after " +
                                       std::to_string(movesInHand) + " moves (deck " +
                                       CardCount(board->Deck() ? board->Deck()->Count() : 0) + ", discard pile " +
                                       CardCount(board->DiscardPile() ? board->DiscardPile()->Count() : 0) + ", " +
                                       std::to_string(board->Melds().size()) + " melds on the table)";
                break;
            }
        }

        // The scene driver's reaction: apply the board's stage.
        switch (board->Stage()) {
            case GameStage::Deal: {
                if (board->ScoreCard()->HandCount() - firstHand >= settings.maxHands) {
                    outcome.stalled = true;
                    outcome.result.stall = "no winner after " + std::to_string(settings.maxHands) + " hands";
                    // This leaves only the switch; the break below it then ends the loop.
                    break;
                }
                movesInHand = 0;
                auto deal = board->StartNewHand();
                if (settings.check) {
                    std::string fault = deal ? check.StartHand(*board, *deal) : "the board dealt no hand";
                    // The continue below returns to the loop condition, which sees the violation
                    // and stops.
                    if (!fault.empty()) fail(fault + " (after the deal)", deal);
                }
                continue;
            }
            case GameStage::UpTurn: {
                board->DiscardUpturnCard();
                if (settings.check) {
                    std::string fault = check.AfterUpturn(*board);
                    if (!fault.empty()) fail(fault + " (after the upturn)", nullptr);
                }
                continue;
            }
            case GameStage::Draw:
            case GameStage::Meld: {
                const bool draw = board->Stage() == GameStage::Draw;
                // The hook runs outside the timed step, so its cost does not count towards the
                // slowest step.
                if (settings.beforeComputation) settings.beforeComputation(board, draw);
                computing = true;
                deliveries = 0;
                stepIndex = 0;
                computationName = std::string(draw ? "Draw" : "Meld") + " computation of " +
                                  Enums::Name(board->CurrentPlayer()) + " (" +
                                  Enums::Name(SeatDifficulty(*board, board->CurrentPlayer())) + ")";
                // Starting the computation is timed as step 0, and the ticks that resume it follow
                // as 1, 2 and so on. A draw waits a frame after each candidate it scores, a meld
                // computation waits once.
                timedStep([&] {
                    if (draw) {
                        scheduler.Start(player.ComputeDrawMove(board,
                                                               [&](std::shared_ptr<DrawMove> move) {
                                                                   delivered = std::move(move);
                                                                   ++deliveries;
                                                               }),
                                        player.Owner());
                    } else {
                        scheduler.Start(player.ComputeMeldMove(board,
                                                               [&](std::shared_ptr<Move> move) {
                                                                   delivered = std::move(move);
                                                                   ++deliveries;
                                                               }),
                                        player.Owner());
                    }
                });
                continue;
            }
            case GameStage::HandOver:
                // The stage that EndHand leaves behind is acted on in the next frame.
                board->EndHand();
                continue;
            case GameStage::GameOver:
                break;
        }
        // Game over, or the safety net of the number of hands.
        break;
    }
    // The callbacks refer to locals of this function, so computations are stopped while those
    // still exist, whichever way the loop ended.
    scheduler.StopAll();

    // Judged by the board, not by how the loop ended: a board passed in at GameOver takes one
    // frame and counts as finished with 0 moves.
    outcome.finished = board->Stage() == GameStage::GameOver;
    if (outcome.finished && settings.recordExperience) board->RecordExperience();
    outcome.result.winner = outcome.finished ? static_cast<int>(board->Winner()) : -1;
    // This is the score card's total, including hands from before this call, while moves counts
    // only those applied here.
    outcome.result.hands = board->ScoreCard()->HandCount();
    outcome.result.moves = moves;
    outcome.result.finalScores = board->PlayerScores();
    for (int seat = 0; seat < board->PlayerCount(); ++seat) {
        outcome.result.seatDifficulties.push_back(Enums::Name(SeatDifficulty(*board, static_cast<PlayerId>(seat))));
    }
    return outcome;
}

}  // namespace Vantrel

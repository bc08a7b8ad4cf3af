#pragma once
// ComputerGameRunner: plays one whole game without a window on the game's own turn loop
// (TurnLoop), frame by frame through a timed-sequence scheduler with a hand-driven clock.
// The loop deals, turns the upturn card, ends hands and has its computer player compute
// every seat's moves, seat One's included; the runner presents each move at once (the
// deal, the upturn and the end of a hand take one frame each) and referees them. Used by
// the simulator, its tests and the benchmarks.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sim/computer_sim_summary.h"
#include "rules/rummy_enums.h"

namespace Vantrel {

class Move;
class RummyBoard;

struct ComputerGameSettings {
    GameMode mode = GameMode::Standard;
    /// One difficulty per seat; empty plays every seat at the configured difficulty.
    std::vector<Difficulty> seatDifficulties;
    /// Referee every move (ComputerMoveCheck) and stop at the first fault.
    bool check = false;
    /// Stop after this many moves of the players (the board stays saved); -1: never.
    int stopAfterMoves = -1;
    /// Safety nets, as a real game has no such limits: a game still without a winner
    /// after this many hands, or a hand still open after this many moves, is given up
    /// as stalled. Computer players can keep a hand open for ever: in an unmet contract
    /// both may keep taking the other's discard while the deck is never emptied.
    int maxHands = 400;
    int maxMovesPerHand = 2000;
    /// Whether the board saves itself after its moves as a real game does; off, the game
    /// is played with the board's saving switched off (nothing is written but the
    /// statistics of its end).
    bool saveGames = true;
    /// The length of one frame of the hand-driven clock.
    double frameSeconds = 1.0 / 30.0;
    /// Called just before each computation starts, with the game's board and whether it
    /// is a draw computation (the benchmarks collect positions here).
    std::function<void(const std::shared_ptr<RummyBoard>&, bool draw)> beforeComputation;
    /// Called with every move once the board has applied it (the deal and the upturn too).
    std::function<void(const Move&)> afterMove;
    /// Reads a monotonic clock in milliseconds (the caller's choice: wall or thread time);
    /// each step of a computation is timed with it. Unset: steps are not timed.
    std::function<double()> stepClock;
};

struct ComputerGameOutcome {
    SimulatedGameResult result;
    /// The game reached its end (a winner).
    bool finished = false;
    /// Stopped by stopAfterMoves.
    bool stopped = false;
    /// Given up by a safety net; result.stall says where.
    bool stalled = false;
    /// The first write the store could not take (the game stops at it); empty when none.
    std::string storeFailure;
    /// The report of the first fault found (empty when none).
    std::string violation;
    std::shared_ptr<RummyBoard> board;
    int frames = 0;
    /// The slowest single step of a computer computation, in milliseconds (by stepClock),
    /// and where it was: "hand 2, Meld computation of Two (Expert), step 1".
    double slowestStepMilliseconds = 0;
    std::string slowestStep;
};

class ComputerGameRunner {
public:
    explicit ComputerGameRunner(ComputerGameSettings settings);

    /// A new game as the game scene starts one: a new board of the mode, saved at once,
    /// then played to its end (or to the stop).
    ComputerGameOutcome PlayNewGame();
    /// Plays on from `board` (a resumed saved game) in its stage.
    ComputerGameOutcome PlayOn(const std::shared_ptr<RummyBoard>& board);

    const ComputerGameSettings& Settings() const { return settings; }

private:
    /// The difficulty a seat plays at: the settings' choice, else the configured one.
    Difficulty SeatDifficulty(const RummyBoard& board, PlayerId seat) const;

    ComputerGameSettings settings;
};

}  // namespace Vantrel

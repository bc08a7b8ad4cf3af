#pragma once
// ComputerSimulation: a run of the game simulator as a library call: installs the store
// of the data folder, seeds each game, plays or resumes the games with ComputerGameRunner
// and tallies them. Without a data folder the games are played in memory with the
// board's saving switched off, on several threads at once. The rummy-sim
// program, its tests and the benchmarks share it. It reads no clock of its own: the
// caller hands in the clocks that time the run and its steps.
#include <functional>
#include <string>
#include <vector>

#include "sim/computer_sim_options.h"
#include "sim/computer_sim_summary.h"

namespace Vantrel {

class Move;

struct ComputerSimulationReport {
    /// A setup failure (data folder, no saved game to resume); empty when the run played.
    std::string error;
    /// The first fault found by --check, with the picture of the board.
    std::string violation;
    /// The first write the store could not take, with the game it stopped; the games
    /// before it are in `games`.
    std::string storeFailure;
    /// The run stopped a game on purpose (--stop-after-moves); its saved game remains.
    bool stoppedInGame = false;
    std::vector<SimulatedGameResult> games;
    ComputerSimSummary summary{{}};
    bool Ok() const { return error.empty() && violation.empty() && storeFailure.empty(); }
};

/// What the caller lends a run besides its options; every member may stay unset.
struct ComputerSimulationHooks {
    /// Called after every game with the number of games done, on any thread, and the
    /// number asked for; one call at a time.
    std::function<void(int done, int total)> progress;
    /// Called with every move of the game `game` (0 based) once the board has applied it,
    /// on the thread that plays the game.
    std::function<void(int game, const Move& move)> afterMove;
    /// A monotonic clock in seconds, for the games per second.
    std::function<double()> wallClock;
    /// A monotonic clock in milliseconds that times each step of a computation (thread
    /// time keeps the time the process was not running out of the slowest step).
    std::function<double()> stepClock;
};

class ComputerSimulation {
public:
    /// Plays the run the options describe. Afterwards the previously shared store is put
    /// back, the random source is unseeded unless it was seeded before, and the time
    /// since start follows the real clock again.
    static ComputerSimulationReport Run(const ComputerSimOptions& options, const ComputerSimulationHooks& hooks = {});

    /// The names of the seats of a game: "One (Expert)", or "One" when seats alternate.
    static std::vector<std::string> SeatLabels(const ComputerSimOptions& options, int playerCount);
};

}  // namespace Vantrel

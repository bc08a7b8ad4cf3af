#pragma once
// Shared ground of the benchmarks: a process set up the way the simulator sets itself up
// (an in-memory store, a seeded random source, quiet logging), and positions taken from
// simulated games, each a full copy of the board at the moment the scene driver started
// a computation of the computer player.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "rules/rummy_enums.h"

namespace Vantrel {
class RummyBoard;
}

namespace ComputerBench {

/// Installs an in-memory store, seeds the random source and keeps only warnings in the
/// log. Safe to call from every benchmark; the work is done once.
void PrepareProcess();

/// Microseconds from `start` to now on the steady clock.
double MicrosecondsSince(std::chrono::steady_clock::time_point start);

/// One position of a simulated game: the board (read back from its saved form, so that
/// card tracking and contracts are those of the game) and the computation it was at.
struct Position {
    std::shared_ptr<Vantrel::RummyBoard> board;
    /// A draw computation (stage Draw), else a meld-phase computation (stage Meld).
    bool draw = false;
    /// Where it came from, for the report of a slow step: "game 3, move 41".
    std::string origin;
};

/// Every position of a few seeded games of `mode`, its seats played at mixed
/// difficulties. Collected on the first call and kept.
const std::vector<Position>& PositionsOfMode(Vantrel::GameMode mode);

}  // namespace ComputerBench

#pragma once
// The command line of the game simulator: what to play, how often, with which seeds and
// data folder, and how to report. Parsing never exits; bad arguments come back as text.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rules/rummy_enums.h"

namespace Vantrel {

struct ComputerSimOptions {
    int games = 100;
    GameMode mode = GameMode::Standard;
    /// --mode was given (a resumed game must then be of that mode).
    bool modeGiven = false;
    /// One difficulty per seat in seat order; empty plays every seat at the stored
    /// difficulty. A single value stands for every seat.
    std::vector<Difficulty> difficulties;
    /// Every game of the run follows from this seed and its number (cards, identifiers,
    /// choices), whichever thread plays it.
    std::uint64_t seed = 1;
    /// The folder of the store, through which the games are saved after every move as
    /// a real game is. Empty: the games are played in memory with the board's saving
    /// switched off.
    std::string dataDir;
    /// Threads that play games at once; 0: one per core. A run with a data folder plays
    /// one game at a time, through its one store.
    int jobs = 0;
    /// Stop the first game after this many moves, leaving its saved game; -1: never.
    int stopAfterMoves = -1;
    /// Continue the saved game of the data folder to its end (then play the rest).
    bool resume = false;
    /// Verify every move and the card conservation after it; stop at the first fault.
    bool check = false;
    /// Swap the difficulties of the seats every second game (rotate them with three
    /// seats), so that each difficulty plays seat One in a share of the games.
    bool alternateSeats = false;
    bool json = false;
    /// Progress bar on standard error; only drawn when it is a terminal.
    bool progress = true;
    bool help = false;
};

struct ComputerSimArguments {
    /// Empty when the arguments were understood.
    std::string error;
    ComputerSimOptions options;
    bool Ok() const { return error.empty(); }
};

/// Reads the arguments that follow the program name.
ComputerSimArguments ParseComputerSimArguments(const std::vector<std::string>& arguments);

/// The usage text printed for --help and after an error.
std::string ComputerSimUsage(const std::string& programName);

/// The threads a run plays its games on: one with a data folder, else --jobs, else one
/// per core.
int ThreadsForRun(const ComputerSimOptions& options);

/// The seed of the game `gameIndex` (0 based) of a run with the seed `runSeed`: games are
/// seeded one by one, so that a game plays the same on any thread and in any order.
std::uint64_t GameSeed(std::uint64_t runSeed, int gameIndex);

/// The difficulty of each seat of a game of `playerCount` seats for the game `gameIndex`
/// of a run (0 based): the options' list, widened from a single value, and rotated for
/// odd games when seats alternate. Empty when the options name no difficulty.
std::vector<Difficulty> SeatDifficultiesForGame(const ComputerSimOptions& options, int playerCount,
                                                int gameIndex);

}  // namespace Vantrel

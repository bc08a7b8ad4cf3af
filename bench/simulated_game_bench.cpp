// Whole simulated games per second of wall time (items_per_second), every seat a
// computer player: with the store in memory, the board saving after every move (saving:1)
// or with its saving switched off as rummy-sim plays without a data folder (saving:0,
// the game's own work), and as rummy-sim plays with a data folder, through the SQLite
// store of a fresh folder, every save on disk.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "sim/computer_game_runner.h"
#include "sim/computer_simulation.h"
#include "computer_bench_positions.h"
#include "platform/random.h"

namespace {

using Vantrel::Difficulty;
using Vantrel::GameMode;

std::vector<Difficulty> Seats(GameMode mode) {
    if (mode == GameMode::ThreePlayers) return {Difficulty::Medium, Difficulty::Hard, Difficulty::Expert};
    return {Difficulty::Hard, Difficulty::Expert};
}

void SimulatedGameInMemory(benchmark::State& state) {
    ComputerBench::PrepareProcess();
    const auto mode = static_cast<GameMode>(state.range(0));
    Platform::Random::Seed(7);
    Vantrel::ComputerGameSettings settings;
    settings.mode = mode;
    settings.seatDifficulties = Seats(mode);
    settings.saveGames = state.range(1) != 0;
    Vantrel::ComputerGameRunner runner(settings);
    int moves = 0;
    int hands = 0;
    for (auto _ : state) {
        auto outcome = runner.PlayNewGame();
        moves += outcome.result.moves;
        hands += outcome.result.hands;
        benchmark::DoNotOptimize(outcome);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["moves_per_game"] = static_cast<double>(moves) / static_cast<double>(state.iterations());
    state.counters["hands_per_second"] = benchmark::Counter(static_cast<double>(hands), benchmark::Counter::kIsRate);
    state.SetLabel(Vantrel::Enums::Name(mode));
}

void SimulatedGameThroughStore(benchmark::State& state) {
    ComputerBench::PrepareProcess();
    const auto mode = static_cast<GameMode>(state.range(0));
    Vantrel::ComputerSimOptions options;
    options.mode = mode;
    options.difficulties = Seats(mode);
    options.games = 1;
    options.progress = false;
    const std::string base = (std::filesystem::temp_directory_path() / "rummy-bench-XXXXXX").string();
    for (auto _ : state) {
        std::string folder = base;
        if (!mkdtemp(folder.data())) {
            state.SkipWithError("no temporary folder");
            return;
        }
        options.dataDir = folder;
        auto report = Vantrel::ComputerSimulation::Run(options);
        ++options.seed;
        benchmark::DoNotOptimize(report);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(Vantrel::Enums::Name(mode));
}

BENCHMARK(SimulatedGameInMemory)
    ->ArgNames({"mode", "saving"})
    ->ArgsProduct({{static_cast<int>(GameMode::Standard), static_cast<int>(GameMode::ThreePlayers),
                    static_cast<int>(GameMode::Contract)},
                   {0, 1}})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(SimulatedGameThroughStore)
    ->ArgName("mode")
    ->Arg(static_cast<int>(GameMode::Standard))
    ->Arg(static_cast<int>(GameMode::ThreePlayers))
    ->Arg(static_cast<int>(GameMode::Contract))
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

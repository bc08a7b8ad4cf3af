// Each step (one frame's work) of the computer player's computations, per mode,
// difficulty and kind of computation, over every position of a few simulated games.
// One iteration is a sweep over all positions; the counters give the mean step and the
// worst step (the slowest position, taken at its fastest of the sweeps so that a
// preempted thread does not count as a slow step), in microseconds, per step index:
//   draw: s0 = difficulty, draw options and the deck draw's score; s1 = the discard
//         draw's score (the look-ahead on a trial board); s2 = the pick
//   meld: s0 = swap and meld decision (contract search included); s1 = the discard
// A step over the budget is named on standard error with the position it came from.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "ai/computer_player.h"
#include "ai/rummy_hand.h"
#include "computer_bench_positions.h"
#include "platform/sequence.h"
#include "rules/rummy_board.h"

namespace {

using Vantrel::ComputerPlayer;
using Vantrel::Difficulty;
using Vantrel::GameMode;
using ComputerBench::MicrosecondsSince;
using SteadyClock = std::chrono::steady_clock;

// One frame's work should stay well under this.
constexpr double kBudgetMicroseconds = 2000;
constexpr int kMaxSteps = 4;

// Runs one computation at `position` with `difficulty` on every seat, frame by frame as
// the scene driver does, and writes the time of each step into `steps`.
int TimeComputation(const ComputerBench::Position& position, Difficulty difficulty, double* steps) {
    ComputerPlayer player(position.board);
    for (int seat = 0; seat < position.board->PlayerCount(); ++seat) {
        player.SetSeatDifficulty(static_cast<Vantrel::PlayerId>(seat), difficulty);
    }
    Platform::Scheduler scheduler;
    bool delivered = false;
    int count = 0;
    auto start = SteadyClock::now();
    if (position.draw) {
        scheduler.Start(player.ComputeDrawMove(position.board,
                                               [&](std::shared_ptr<Vantrel::DrawMove> move) {
                                                   delivered = true;
                                                   benchmark::DoNotOptimize(move);
                                               }),
                        player.Owner());
    } else {
        scheduler.Start(player.ComputeMeldMove(position.board,
                                               [&](std::shared_ptr<Vantrel::Move> move) {
                                                   delivered = true;
                                                   benchmark::DoNotOptimize(move);
                                               }),
                        player.Owner());
    }
    steps[count++] = MicrosecondsSince(start);
    while (!delivered && count < kMaxSteps) {
        start = SteadyClock::now();
        scheduler.Tick(1.0 / 30.0);
        steps[count++] = MicrosecondsSince(start);
    }
    return count;
}

void ComputerSteps(benchmark::State& state, std::string name, GameMode mode, Difficulty difficulty, bool draw) {
    std::vector<const ComputerBench::Position*> positions;
    for (const auto& position : ComputerBench::PositionsOfMode(mode)) {
        if (position.draw == draw) positions.push_back(&position);
    }
    if (positions.empty()) {
        state.SkipWithError("no positions");
        return;
    }
    // Fastest time of each step of each position over the sweeps.
    std::vector<std::array<double, kMaxSteps>> fastest(
        positions.size(), std::array<double, kMaxSteps>{std::numeric_limits<double>::infinity(),
                                                        std::numeric_limits<double>::infinity(),
                                                        std::numeric_limits<double>::infinity(),
                                                        std::numeric_limits<double>::infinity()});
    std::vector<int> stepCounts(positions.size(), 0);
    std::array<double, kMaxSteps> sum{};
    std::array<int, kMaxSteps> samples{};
    double slowestRaw = 0;

    for (auto _ : state) {
        for (std::size_t i = 0; i < positions.size(); ++i) {
            double steps[kMaxSteps] = {};
            int count = TimeComputation(*positions[i], difficulty, steps);
            stepCounts[i] = count;
            for (int step = 0; step < count; ++step) {
                fastest[i][static_cast<std::size_t>(step)] = std::min(fastest[i][static_cast<std::size_t>(step)], steps[step]);
                sum[static_cast<std::size_t>(step)] += steps[step];
                ++samples[static_cast<std::size_t>(step)];
                slowestRaw = std::max(slowestRaw, steps[step]);
            }
        }
    }

    double worst = 0;
    double allSum = 0;
    int allSamples = 0;
    std::size_t worstPosition = 0;
    int worstStep = 0;
    for (int step = 0; step < kMaxSteps; ++step) {
        const auto index = static_cast<std::size_t>(step);
        if (samples[index] == 0) continue;
        double stepWorst = 0;
        for (std::size_t i = 0; i < positions.size(); ++i) {
            if (step >= stepCounts[i]) continue;
            if (fastest[i][index] > stepWorst) stepWorst = fastest[i][index];
            if (fastest[i][index] > worst) {
                worst = fastest[i][index];
                worstPosition = i;
                worstStep = step;
            }
        }
        state.counters["s" + std::to_string(step) + "_mean_us"] = sum[index] / samples[index];
        state.counters["s" + std::to_string(step) + "_worst_us"] = stepWorst;
        allSum += sum[index];
        allSamples += samples[index];
    }
    state.counters["mean_us"] = allSamples ? allSum / allSamples : 0;
    state.counters["worst_us"] = worst;
    state.counters["raw_max_us"] = slowestRaw;
    state.counters["positions"] = static_cast<double>(positions.size());
    if (worst > kBudgetMicroseconds) {
        std::fprintf(stderr, "over budget: %s, step %d took %.0f us at %s\n", name.c_str(), worstStep, worst,
                     positions[worstPosition]->origin.c_str());
    }
}

// The contract search alone, on every meld-phase position of an unmet contract.
void ContractSearch(benchmark::State& state) {
    std::vector<const ComputerBench::Position*> positions;
    for (const auto& position : ComputerBench::PositionsOfMode(GameMode::Contract)) {
        if (!position.draw && !position.board->HasMetContract(position.board->CurrentPlayer())) {
            positions.push_back(&position);
        }
    }
    if (positions.empty()) {
        state.SkipWithError("no positions");
        return;
    }
    std::vector<double> fastest(positions.size(), std::numeric_limits<double>::infinity());
    double sum = 0;
    int samples = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < positions.size(); ++i) {
            const auto& board = positions[i]->board;
            ComputerPlayer player(board);
            auto start = SteadyClock::now();
            auto melds = board->HandForPlayer(board->CurrentPlayer())->ComputePossibleMelds();
            auto move = player.CheckContractMelds(melds, board);
            benchmark::DoNotOptimize(move);
            double elapsed = MicrosecondsSince(start);
            fastest[i] = std::min(fastest[i], elapsed);
            sum += elapsed;
            ++samples;
        }
    }
    state.counters["mean_us"] = sum / samples;
    state.counters["worst_us"] = *std::max_element(fastest.begin(), fastest.end());
    state.counters["positions"] = static_cast<double>(positions.size());
}

// Registers one benchmark per mode, difficulty and kind, named Mode/Difficulty/Kind.
[[maybe_unused]] const bool registered = [] {
    for (GameMode mode : {GameMode::Standard, GameMode::ThreePlayers, GameMode::Contract}) {
        for (Difficulty difficulty : {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard, Difficulty::Expert}) {
            for (bool draw : {true, false}) {
                std::string name = "ComputerStep/" + Vantrel::Enums::Name(mode) + "/" +
                                   Vantrel::Enums::Name(difficulty) + (draw ? "/Draw" : "/Meld");
                benchmark::RegisterBenchmark(name.c_str(), ComputerSteps, name, mode, difficulty, draw)
                    ->Iterations(3)
                    ->Unit(benchmark::kMillisecond);
            }
        }
    }
    benchmark::RegisterBenchmark("ContractSearch", ContractSearch)->Iterations(3)->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace

/*
 * Plays seeded computer games and keeps a copy of the board at each computation, giving the
 * benchmarks repeatable input. PositionsOfMode prepares the process, reseeds the random source for
 * its mode, then lets the game runner's callback fill that mode's list. The lists live in a static
 * map until the process ends, so callers may keep pointers into them.
 */
#include "computer_bench_positions.h"

#include <map>
#include <mutex>

#include "sim/computer_game_runner.h"
#include "platform/key_value_store.h"
#include "platform/log.h"
#include "platform/random.h"
#include "rules/rummy_board.h"
#include "services/game_access_layer.h"
#include "services/saved_game_codec.h"
#include "services/storage_manager.h"

namespace ComputerBench {

using Vantrel::Difficulty;
using Vantrel::GameMode;

namespace {

// Enough games for a few thousand positions per mode, with hands of every length.
constexpr int kGamesPerMode = 8;
constexpr std::uint64_t kPositionSeed = 20261223;

// Seat difficulties of the collecting games, turn by turn, so that every difficulty
// plays every seat and the positions show each style of play.
std::vector<Difficulty> SeatsForGame(GameMode mode, int game) {
    static const Difficulty order[] = {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard, Difficulty::Expert};
    const int seats = mode == GameMode::ThreePlayers ? 3 : 2;
    std::vector<Difficulty> difficulties;
    // Game 1 with three seats gets Medium, Hard, Expert; game 3 with two seats wraps round to
    // Expert, Easy.
    for (int seat = 0; seat < seats; ++seat) difficulties.push_back(order[(game + seat) % 4]);
    return difficulties;
}

}  // namespace

void PrepareProcess() {
    static std::once_flag once;
    // Running this again would replace the shared store and restart the services in the middle of
    // a benchmark run. The in-memory store goes in before the services start.
    std::call_once(once, [] {
        Platform::Log::SetMinimumLevel(Platform::LogLevel::Warning);
        Platform::KeyValueStore::SetShared(Platform::KeyValueStore::OpenInMemory());
        StorageManager::Shutdown();
        Vantrel::GameAccessLayer::Reset();
        StorageManager::Start();
        Vantrel::GameAccessLayer::Initialize();
        Platform::Random::Seed(kPositionSeed);
    });
}

double MicrosecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

const std::vector<Position>& PositionsOfMode(GameMode mode) {
    static std::map<GameMode, std::vector<Position>> collected;
    auto found = collected.find(mode);
    if (found != collected.end()) return found->second;

    PrepareProcess();
    // The same positions whatever ran before.
    Platform::Random::Seed(kPositionSeed + static_cast<std::uint64_t>(mode));
    // Map nodes do not move, so this reference and those already returned stay valid when another
    // mode is added.
    std::vector<Position>& positions = collected[mode];
    for (int game = 0; game < kGamesPerMode; ++game) {
        Vantrel::ComputerGameSettings settings;
        settings.mode = mode;
        settings.seatDifficulties = SeatsForGame(mode, game);
        int computation = 0;
        settings.beforeComputation = [&](const std::shared_ptr<Vantrel::RummyBoard>& board, bool draw) {
            // Counted before the copy is made, so a position that cannot be read back leaves a gap
            // in the numbers instead of shifting later ones.
            ++computation;
            std::string error;
            // The game goes on playing on its own board; going through text gives a separate one
            // that later moves leave alone.
            auto copy = SavedGameCodec::FromText(SavedGameCodec::ToText(*board), error);
            if (!copy) {
                Platform::Log::Error("Benchmark position not readable: " + error);
                return;
            }
            positions.push_back({copy, draw,
                                 "game " + std::to_string(game + 1) + " of " + Vantrel::Enums::Name(mode) +
                                     ", computation " + std::to_string(computation)});
        };
        Vantrel::ComputerGameRunner(settings).PlayNewGame();
    }
    return positions;
}

}  // namespace ComputerBench

#include "sim/computer_simulation.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

#include "sim/computer_game_runner.h"
#include "platform/clock.h"
#include "platform/key_value_store.h"
#include "platform/random.h"
#include "rules/rummy_board.h"
#include "rules/rummy_configuration.h"
#include "rules/rummy_meld.h"
#include "services/game_access_layer.h"
#include "services/notification_manager.h"
#include "services/storage_manager.h"

namespace Vantrel {

namespace {

// Installs the store of a data folder (or an in-memory one) for the run and puts the
// previous store back.
class StoreSession {
public:
    StoreSession() : previous(Platform::KeyValueStore::SharedPointer()) {}
    ~StoreSession() {
        StorageManager::Shutdown();
        GameAccessLayer::Reset();
        if (store) store->Flush();
        store.reset();
        Platform::KeyValueStore::SetShared(previous);
    }
    StoreSession(const StoreSession&) = delete;
    StoreSession& operator=(const StoreSession&) = delete;

    /// Opens the store of `folder`, or an in-memory store when it is empty.
    std::string Open(const std::string& folder) {
        if (folder.empty()) {
            store = Platform::KeyValueStore::OpenInMemory();
        } else {
            store = Platform::KeyValueStore::OpenFile(Platform::StoreFileInFolder(folder));
            if (!store || !store->IsPersistent()) {
                return "cannot open the store in the data folder " + folder + (store ? ": " + store->Problem() : "");
            }
        }
        Platform::KeyValueStore::SetShared(store);
        StorageManager::Shutdown();
        GameAccessLayer::Reset();
        StorageManager::Start();
        GameAccessLayer::Initialize();
        return "";
    }

private:
    std::shared_ptr<Platform::KeyValueStore> previous;
    std::shared_ptr<Platform::KeyValueStore> store;
};

// One game's place in the run, filled by the thread that played it.
struct PlayedGame {
    bool played = false;
    ComputerGameOutcome outcome;
};

// Seeds the shared random source for the run and unseeds it again if it was not seeded.
class SeedSession {
public:
    explicit SeedSession(std::uint64_t seed) : wasSeeded(Platform::Random::IsSeeded()) { Platform::Random::Seed(seed); }
    ~SeedSession() {
        if (!wasSeeded) Platform::Random::Unseed();
        Platform::Clock::UseRealTimeSinceStart();
    }

private:
    bool wasSeeded;
};

}  // namespace

std::vector<std::string> ComputerSimulation::SeatLabels(const ComputerSimOptions& options, int playerCount) {
    std::vector<std::string> labels;
    std::vector<Difficulty> seats = SeatDifficultiesForGame(options, playerCount, 0);
    for (int seat = 0; seat < playerCount; ++seat) {
        std::string label = Enums::Name(static_cast<PlayerId>(seat));
        if (!options.alternateSeats && !seats.empty()) {
            label += " (" + Enums::Name(seats[static_cast<std::size_t>(seat)]) + ")";
        }
        labels.push_back(label);
    }
    return labels;
}

ComputerSimulationReport ComputerSimulation::Run(const ComputerSimOptions& options, const ComputerSimulationHooks& hooks) {
    ComputerSimulationReport report;
    StoreSession storeSession;
    report.error = storeSession.Open(options.dataDir);
    if (!report.error.empty()) return report;
    SeedSession seedSession(options.seed);

    std::shared_ptr<RummyBoard> resumed;
    GameMode mode = options.mode;
    if (options.resume) {
        resumed = GameAccessLayer::SavedGame(GameType::Single);
        if (!resumed || !resumed->Config()) {
            report.error = "there is no saved game in " + options.dataDir + " to resume";
            return report;
        }
        resumed->ResumeGame();
        mode = resumed->Config()->Variant();
        if (options.modeGiven && options.mode != mode) {
            report.error = "the saved game in " + options.dataDir + " is a game of mode " + Enums::Name(mode) +
                           ", not " + Enums::Name(options.mode);
            return report;
        }
    }
    const int playerCount = RummyConfiguration::PlayerCountForMode(mode);
    ComputerSimOptions effective = options;
    effective.mode = mode;
    if (options.difficulties.size() > 1 && static_cast<int>(options.difficulties.size()) != playerCount) {
        report.error = "the saved game has " + std::to_string(playerCount) + " seats but --difficulty names " +
                       std::to_string(options.difficulties.size());
        return report;
    }

    ComputerSimSummary summary(SeatLabels(effective, playerCount));
    std::vector<std::string> difficultyNames;
    for (Difficulty difficulty : options.difficulties) difficultyNames.push_back(Enums::Name(difficulty));
    summary.SetRunInfo(Enums::Name(mode), difficultyNames, options.seed);

    const double start = hooks.wallClock ? hooks.wallClock() : 0;
    std::vector<PlayedGame> played(static_cast<std::size_t>(std::max(options.games, 0)));
    std::atomic<int> nextGame{0};
    int gamesDone = 0;
    std::atomic<bool> stopping{false};
    std::mutex progressLock;
    // Takes the games in their order, one after the other, until none is left or one
    // ends the run; several threads share the order, each game going to one of them.
    auto playGames = [&] {
        while (!stopping) {
            const int game = nextGame++;
            if (game >= options.games) return;
            ComputerGameSettings settings;
            settings.mode = mode;
            settings.seatDifficulties = SeatDifficultiesForGame(effective, playerCount, game);
            settings.check = options.check;
            settings.stopAfterMoves = options.stopAfterMoves;
            settings.saveGames = !options.dataDir.empty();
            settings.stepClock = hooks.stepClock;
            if (hooks.afterMove) settings.afterMove = [&hooks, game](const Move& move) { hooks.afterMove(game, move); };
            // Each game starts as a fresh start of the program would: its own random
            // stream, and meld numbers from zero, whatever its thread played before.
            Platform::Random::Seed(GameSeed(options.seed, game));
            RummyMeld::SetCurrentId(0);
            ComputerGameRunner runner(settings);
            PlayedGame& record = played[static_cast<std::size_t>(game)];
            record.outcome = game == 0 && resumed ? runner.PlayOn(resumed) : runner.PlayNewGame();
            record.outcome.board.reset();
            record.played = true;
            const ComputerGameOutcome& outcome = record.outcome;
            if (!outcome.violation.empty() || !outcome.storeFailure.empty() || outcome.stopped) stopping = true;
            // Counted under the lock, so that the count the progress sees only grows.
            std::lock_guard<std::mutex> hold(progressLock);
            ++gamesDone;
            if (hooks.progress) hooks.progress(gamesDone, options.games);
        }
    };
    const int threads = std::min(ThreadsForRun(options), std::max(options.games, 1));
    if (threads == 1) {
        playGames();
    } else {
        std::vector<std::thread> workers;
        for (int i = 0; i < threads; ++i) {
            workers.emplace_back([&playGames] {
                // The store, the services, the random source and the clock that a game
                // touches are each thread's own: a worker starts its services on a store
                // in memory as the program does at its start.
                {
                    StoreSession threadStore;
                    threadStore.Open("");
                    playGames();
                }
                NotificationManager::DropThreadInstance();
            });
        }
        for (std::thread& worker : workers) worker.join();
    }

    // The tally in the order of the games, up to the first that ended the run, so that
    // it does not depend on how many threads played them.
    for (int game = 0; game < options.games; ++game) {
        const PlayedGame& record = played[static_cast<std::size_t>(game)];
        if (!record.played) break;
        const ComputerGameOutcome& outcome = record.outcome;
        summary.NoteStep(outcome.slowestStepMilliseconds, "game " + std::to_string(game + 1) + ", " + outcome.slowestStep);
        if (!outcome.violation.empty()) {
            report.violation = "game " + std::to_string(game + 1) + ": " + outcome.violation;
            break;
        }
        if (!outcome.storeFailure.empty()) {
            report.storeFailure = "game " + std::to_string(game + 1) + ": " + outcome.storeFailure;
            break;
        }
        report.games.push_back(outcome.result);
        summary.Add(outcome.result);
        if (outcome.stopped) {
            report.stoppedInGame = true;
            break;
        }
    }
    if (hooks.wallClock) summary.SetElapsedSeconds(hooks.wallClock() - start);
    report.summary = summary;
    return report;
}

}  // namespace Vantrel

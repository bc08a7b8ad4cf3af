// Whole frames of the game table at 1920 x 1080 on the headless software renderer (input,
// sequences, updates, tweens, drawing and the frame's end, as App::Step runs them) in the
// busiest moments of a game:
//   Deal/3       the deal and upturn of a three-seat hand, to the first turn;
//   Melds12/N    a resumed table of twelve melds with N seats, ten seconds of play (the
//                computer's turns and the person's, played by the hints through the pointer);
//   ScoreCard    the end of a hand on that table: the computer goes out, the round-over
//                notice and the score card come in;
//   GameOver     the person's forfeit on that table: the game-over screen comes in.
// Each iteration plays its moment afresh on the same app with the same seed, so frame k is
// the same frame every time (the first iteration also paints the card pictures, as the
// first hand of a game does). The time is the mean frame; the counters, in milliseconds:
//   mean       the mean frame;
//   worst      the slowest frame at its fastest over the iterations (a preempted thread
//              does not make a frame slow), worst_any the slowest of any iteration;
//   computer   the most time one frame spent in the computer player (its move and hint
//              computations, not the showing of their moves), at its fastest likewise.
// Frames over 8 ms at their fastest are counted on standard error, the slowest named.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/game_object.h"
#include "game/turn_loop.h"
#include "platform/key_value_store.h"
#include "platform/random.h"
#include "platform/sequence.h"
#include "rules/rummy_board.h"
#include "rules/rummy_configuration.h"
#include "services/game_access_layer.h"
#include "services/player_manager.h"
#include "services/settings_access_layer.h"
#include "services/storage_manager.h"
#include "shell/game_scene.h"
#include "shell/platform_glue.h"
#include "table/game_scene_script.h"
#include "table/hint_autoplayer.h"
#include "table_bench_support.h"

namespace {

using Vantrel::GameMode;
using Vantrel::PlayerId;
using SteadyClock = std::chrono::steady_clock;
using TableBench::TwelveMeldBoard;

constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kIterations = 5;
// No frame should take longer.
constexpr double kWorstBudgetMilliseconds = 8;

double MillisecondsSince(SteadyClock::time_point start) {
    return std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
}

bool SameOwner(const std::weak_ptr<const void>& a, const std::weak_ptr<const void>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

// Times the runs of the turn loop's sequences (its computations), counting a run nested
// in another of them once, and stopping at a computation's delivery of its move: what
// follows in the same run is the table showing that move.
class ComputerTimer : public Platform::Scheduler::ResumeObserver {
public:
    void Watch(const Vantrel::TurnLoop* loop) {
        owner = loop ? loop->SequenceOwner() : std::weak_ptr<const void>{};
    }
    /// The milliseconds of this frame so far; starts the next frame's count.
    double TakeFrame() {
        const double taken = frameMilliseconds;
        frameMilliseconds = 0;
        return taken;
    }
    /// The running computation has delivered its move.
    void Delivered() {
        if (!timing) return;
        frameMilliseconds += MillisecondsSince(start);
        timing = false;
    }

    void BeforeResume(const std::weak_ptr<const void>& runner) override {
        const bool ours = !owner.expired() && SameOwner(runner, owner);
        if (ours && oursOpen == 0) {
            start = SteadyClock::now();
            timing = true;
        }
        runs.push_back(ours);
        if (ours) ++oursOpen;
    }
    void AfterResume(const std::weak_ptr<const void>&) override {
        if (runs.empty()) return;
        const bool ours = runs.back();
        runs.pop_back();
        if (!ours) return;
        if (--oursOpen == 0) Delivered();
    }

private:
    std::weak_ptr<const void> owner;
    std::vector<bool> runs;
    int oursOpen = 0;
    bool timing = false;
    SteadyClock::time_point start;
    double frameMilliseconds = 0;
};

// The game as the program runs it headless: an in-memory store, the services, the game
// scenes registered so that each load of one is watched (and, when asked, played on the
// person's seat by the hints).
class TableSession {
public:
    TableSession() {
        ready = TableBench::OpenHeadlessApp(app);
        if (!ready) return;
        players = std::make_unique<PlayerManager>();
        StorageManager::Start();
        Vantrel::GameAccessLayer::Initialize();
        PlayerManager::Initialize();
        StorageManager::SetLocalFlag(GameSceneScript::GAME_INTRO_FLAG, true);
        Vantrel::GameAccessLayer::UpdateCurrentGame(Vantrel::GameType::Single);
        for (int seats : {2, 3}) {
            app.Scenes().RegisterScene(GameScene::SceneForMode(seats), [this, seats] { Attach(GameScene::Build(seats)); });
        }
        app.Scheduler().SetResumeObserver(&timer);
    }
    ~TableSession() {
        if (!ready) return;
        app.Scheduler().SetResumeObserver(nullptr);
        StorageManager::Shutdown();
        PlatformGlue::Uninstall();
        app.Shutdown();
    }
    bool Ready() const { return ready; }

    /// Loads the scene of `mode` on a new game or on `saved`, with the person's seat
    /// played by the hints or not, and runs the loading frame.
    void Load(GameMode mode, const std::shared_ptr<Vantrel::RummyBoard>& saved, bool autoplay) {
        Platform::Random::Seed(1);
        playPerson = autoplay;
        driver = nullptr;
        Vantrel::GameAccessLayer::UpdateCurrentGameMode(mode);
        if (saved) Vantrel::GameAccessLayer::SaveGame(saved);
        Vantrel::GameAccessLayer::UpdateLoadSavedGame(saved != nullptr);
        app.Scenes().LoadScene(GameScene::SceneForMode(Vantrel::RummyConfiguration::PlayerCountForMode(mode)));
        Step();
    }
    /// One frame: its whole time and the computer player's share, in milliseconds.
    std::pair<double, double> Step() {
        timer.Watch(driver ? driver->Loop() : nullptr);
        WatchDeliveries();
        const auto start = SteadyClock::now();
        app.Step(kFrameSeconds);
        const double frame = MillisecondsSince(start);
        return {frame, timer.TakeFrame()};
    }
    GameSceneScript* Driver() const { return driver; }

private:
    void Attach(GameSceneScript* scene) {
        driver = scene;
        hooked = nullptr;
        driver->leaveGame = [] {};
        if (!playPerson) return;
        auto* player = driver->Object()->AddComponent<HintAutoplayer>();
        player->driver = driver;
        if (Engine::GameObject* playArea = driver->Object()->Parent()->FindChild("PlayArea")) {
            player->hintButton = playArea->FindChild("HintButton");
        }
    }
    void WatchDeliveries() {
        Vantrel::TurnLoop* loop = driver ? driver->Loop() : nullptr;
        if (!loop || loop == hooked) return;
        hooked = loop;
        Vantrel::TurnLoop::Hooks hooks;
        hooks.computationFinished = [this] { timer.Delivered(); };
        loop->SetHooks(std::move(hooks));
    }

    Engine::App app;
    bool ready = false;
    std::unique_ptr<PlayerManager> players;
    ComputerTimer timer;
    GameSceneScript* driver = nullptr;
    Vantrel::TurnLoop* hooked = nullptr;
    bool playPerson = false;
};

// The frames of every iteration, frame by frame; reports them as the header says.
class FrameLog {
public:
    void Add(int frame, double milliseconds, double computerMilliseconds) {
        if (static_cast<int>(fastest.size()) <= frame) {
            fastest.resize(frame + 1, std::numeric_limits<double>::infinity());
            fastestComputer.resize(frame + 1, std::numeric_limits<double>::infinity());
        }
        fastest[frame] = std::min(fastest[frame], milliseconds);
        fastestComputer[frame] = std::min(fastestComputer[frame], computerMilliseconds);
        worstAny = std::max(worstAny, milliseconds);
        total += milliseconds;
        ++frames;
    }
    /// Names on standard error how many frames are over the budget at their fastest,
    /// and the slowest five.
    void NameSlowFrames(const std::string& moment) const {
        std::vector<std::size_t> slow;
        for (std::size_t frame = 0; frame < fastest.size(); ++frame) {
            if (fastest[frame] > kWorstBudgetMilliseconds) slow.push_back(frame);
        }
        if (slow.empty()) return;
        std::sort(slow.begin(), slow.end(), [this](std::size_t a, std::size_t b) { return fastest[a] > fastest[b]; });
        std::string named;
        for (std::size_t i = 0; i < slow.size() && i < 5; ++i) {
            char text[64];
            std::snprintf(text, sizeof text, "%sframe %zu (%.2f ms)", i ? ", " : "", slow[i], fastest[slow[i]]);
            named += text;
        }
        std::fprintf(stderr, "%s: %zu frames over %.0f ms, the slowest %s\n", moment.c_str(), slow.size(),
                     kWorstBudgetMilliseconds, named.c_str());
    }
    void Report(benchmark::State& state, int framesPerIteration) const {
        auto largest = [](const std::vector<double>& values) {
            double best = 0;
            for (double value : values) best = std::max(best, value);
            return best;
        };
        state.counters["frames"] = framesPerIteration;
        state.counters["mean"] = frames ? total / frames : 0;
        state.counters["worst"] = largest(fastest);
        state.counters["worst_any"] = worstAny;
        state.counters["computer"] = largest(fastestComputer);
    }

private:
    std::vector<double> fastest;
    std::vector<double> fastestComputer;
    double worstAny = 0;
    double total = 0;
    long frames = 0;
};

// Runs `prepare` (untimed), then frames until `done` says so or `maxFrames` have run.
void MeasureMoment(benchmark::State& state, const std::string& moment, const std::function<void(TableSession&)>& prepare,
                   const std::function<bool(TableSession&, int frame)>& done, int maxFrames) {
    TableSession session;
    if (!session.Ready()) {
        state.SkipWithError("the headless app did not open");
        return;
    }
    Vantrel::SettingsAccessLayer::UpdateGameSpeed(Vantrel::GameSpeed::Normal);
    FrameLog log;
    int framesPerIteration = 0;
    for (auto _ : state) {
        prepare(session);
        double total = 0;
        int frame = 0;
        for (; frame < maxFrames && !done(session, frame); ++frame) {
            const auto [milliseconds, computer] = session.Step();
            log.Add(frame, milliseconds, computer);
            total += milliseconds;
        }
        framesPerIteration = frame;
        state.SetIterationTime(frame ? total / frame / 1000 : 0);
    }
    log.Report(state, framesPerIteration);
    log.NameSlowFrames(moment);
}

void Deal(benchmark::State& state) {
    MeasureMoment(
        state, "Deal/3", [](TableSession& session) { session.Load(GameMode::ThreePlayers, nullptr, false); },
        [](TableSession& session, int) {
            // Up to the first turn, when the upturned card lies on the pile.
            const Vantrel::TurnLoop* loop = session.Driver() ? session.Driver()->Loop() : nullptr;
            return loop && (loop->AwaitingLocalMove() || loop->ComputingMove());
        },
        1200);
}

void TwelveMelds(benchmark::State& state) {
    const int seats = static_cast<int>(state.range(0));
    MeasureMoment(
        state, "Melds12/" + std::to_string(seats),
        [seats](TableSession& session) {
            session.Load(seats == 3 ? GameMode::ThreePlayers : GameMode::Standard, TwelveMeldBoard(seats, false),
                         true);
        },
        [](TableSession&, int frame) { return frame >= 600; }, 600);
}

void ScoreCard(benchmark::State& state) {
    MeasureMoment(
        state, "ScoreCard",
        [](TableSession& session) { session.Load(GameMode::Standard, TwelveMeldBoard(2, true), false); },
        [](TableSession&, int frame) { return frame >= 360; }, 360);
}

void GameOver(benchmark::State& state) {
    MeasureMoment(
        state, "GameOver",
        [](TableSession& session) {
            session.Load(GameMode::Standard, TwelveMeldBoard(2, false), false);
            // The table settles, then the person forfeits (the menu's way, through the loop).
            for (int frame = 0; frame < 60; ++frame) session.Step();
            session.Driver()->Loop()->Forfeit(PlayerId::One);
        },
        [](TableSession&, int frame) { return frame >= 180; }, 180);
}

}  // namespace

BENCHMARK(Deal)->Name("Deal/3")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kIterations);
BENCHMARK(TwelveMelds)
    ->Name("Melds12")
    ->Arg(2)
    ->Arg(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kIterations);
BENCHMARK(ScoreCard)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kIterations);
BENCHMARK(GameOver)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kIterations);

// Every frame of the game's scene changes at 1920 x 1080 on the headless software
// renderer, as a person meets them:
//   LoadingToMenu/FirstStart  a first start: the loading scene, its set-up, the main menu's
//                             first-time screen;
//   LoadingToMenu/LaterStart  a later start of a player past the first-time screen: the
//                             loading scene, the menu's strip of mode cards;
//   MenuToGame/New            a mode card tapped on the strip: the cover comes in over the
//                             menu, the table is built under it, the cover goes away;
//   MenuToGame/Resume         the same for a saved table of twelve melds resumed;
//   GameToMenu                back from a table to the main menu;
//   DirectStart/New           a program started straight at a new game's table (--play),
//                             the table readied before its build as the program does;
//   DirectStart/Resume        the same for a saved table of twelve melds (--play --resume).
//   TableToGameOver           the end of a game at the table: the round-over banner passes,
//                             the game-over screen comes in.
// Each iteration is a fresh program (an empty app and store, nothing painted yet), brought
// untimed to the moment before the change; then every frame of the change is timed, to 30
// frames after the new screen showed without a cover. The time is the mean frame; the counters, in
// milliseconds: worst, the slowest frame at its fastest over the iterations (a preempted
// thread does not make a frame slow), worst_any the slowest of any iteration, to_first,
// from the change's first frame to the end of the new scene's first frame; over16, how many
// frames are over 16 ms at their fastest. Those frames are named on standard error with the
// scene they showed and the cover's state.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/game_over_scene.h"
#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/screen.h"
#include "menu/main_menu_scene.h"
#include "menu/main_menu_script.h"
#include "platform/key_value_store.h"
#include "platform/log.h"
#include "platform/random.h"
#include "services/game_access_layer.h"
#include "services/player_manager.h"
#include "services/sound_manager.h"
#include "services/storage_manager.h"
#include "shell/cover_picture.h"
#include "shell/game_scene.h"
#include "shell/loading_scene.h"
#include "shell/loading_scene_script.h"
#include "shell/platform_glue.h"
#include "shell/scene_fade.h"
#include "table/game_scene_script.h"
#include "table_bench_support.h"

namespace {

using SteadyClock = std::chrono::steady_clock;
using Vantrel::GameAccessLayer;
using Vantrel::GameMode;

constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kIterations = 5;
// No frame of a scene change should take longer: one frame of a 60 Hz display.
constexpr double kBudgetMilliseconds = 16;
// Frames timed after the change's last cover went away.
constexpr int kFramesAfter = 30;
// A bound on the frames of any change.
constexpr int kMaxFrames = 600;

double MillisecondsSince(SteadyClock::time_point start) {
    return std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
}

// How the program finds its store at its start.
enum class Store { Empty, PastFirstTimeScreen };

// The program as it starts headless, from its first scene, on an in-memory store: the
// game's services, its scenes, and the platform glue.
class Program {
public:
    explicit Program(Store store) : logLevel(Platform::Log::MinimumLevel()) {
        // Every scene change logs its load; the report is the benchmark's.
        Platform::Log::SetMinimumLevel(Platform::LogLevel::Warning);
        Platform::Random::Seed(1);
        ready = TableBench::OpenHeadlessApp(app);
        if (!ready) return;
        StorageManager::Shutdown();
        GameAccessLayer::Reset();
        StorageManager::Start();
        players = std::make_unique<PlayerManager>();
        if (store == Store::PastFirstTimeScreen) {
            StorageManager::SetLocalValue(LoadingSceneScript::FIRST_RUN_DONE_KEY, "false");
            StorageManager::SetLocalFlag(MainMenuScript::DISPLAYED_FTUE_FLAG, true);
            StorageManager::SetLocalFlag(GameSceneScript::GAME_INTRO_FLAG, true);
            GameAccessLayer::UpdateCurrentGame(Vantrel::GameType::Single);
        }
        LoadingScene::Register(app.Scenes());
        MainMenuScene::Register(app.Scenes());
        GameScene::Register(app.Scenes());
    }
    ~Program() {
        if (ready) {
            players.reset();
            StorageManager::Shutdown();
            GameAccessLayer::Reset();
            PlatformGlue::Uninstall();
        }
        app.Shutdown();
        Platform::KeyValueStore::SetShared(Platform::KeyValueStore::OpenInMemory());
        Platform::Random::Unseed();
        Platform::Log::SetMinimumLevel(logLevel);
    }
    bool Ready() const { return ready; }
    Engine::App& App() { return app; }
    std::string Scene() { return app.Scenes().ActiveSceneName(); }

    /// One frame, in milliseconds.
    double Step() {
        const auto start = SteadyClock::now();
        app.Step(kFrameSeconds);
        return MillisecondsSince(start);
    }
    /// Untimed frames until `scene` is shown and no cover is over it, then `settle` more.
    bool RunToScene(const std::string& scene, int settle) {
        for (int frame = 0; frame < kMaxFrames; ++frame) {
            if (Scene() == scene && !SceneFade::Running()) {
                app.RunFrames(settle, kFrameSeconds);
                return true;
            }
            app.Step(kFrameSeconds);
        }
        return false;
    }
    template <typename Script>
    Script* Find() {
        for (Engine::GameObject* root : app.Tree().Roots()) {
            if (auto* found = root->GetComponentInChildren<Script>()) return found;
        }
        return nullptr;
    }

private:
    Platform::LogLevel logLevel;
    Engine::App app;
    bool ready = false;
    std::unique_ptr<PlayerManager> players;
};

// What a frame showed: the scene at its end and the cover over it.
std::string FrameShows(Program& program) {
    std::string shows = program.Scene();
    if (const SceneFade* fade = SceneFade::Running()) {
        if (fade->FadeDir() > 0) {
            shows += fade->Alpha() < 1 ? ", cover coming in" : ", covered";
        } else {
            shows += fade->Alpha() < 1 ? ", cover going away" : ", covered";
        }
    }
    return shows;
}

// The frames of every iteration, frame by frame; reports them as the header says.
class FrameLog {
public:
    void Add(int frame, double milliseconds, const std::string& shows) {
        if (static_cast<int>(fastest.size()) <= frame) {
            fastest.resize(frame + 1, std::numeric_limits<double>::infinity());
            showing.resize(frame + 1);
        }
        fastest[frame] = std::min(fastest[frame], milliseconds);
        if (showing[frame].empty()) showing[frame] = shows;
        worstAny = std::max(worstAny, milliseconds);
        total += milliseconds;
        ++frames;
    }
    /// The change's first frame to the end of the new scene's first, this iteration.
    void AddToFirstFrame(double milliseconds) { toFirst = std::min(toFirst, milliseconds); }

    void Report(benchmark::State& state, const std::string& change) const {
        std::vector<std::size_t> slow;
        double worst = 0;
        for (std::size_t frame = 0; frame < fastest.size(); ++frame) {
            worst = std::max(worst, fastest[frame]);
            if (fastest[frame] > kBudgetMilliseconds) slow.push_back(frame);
        }
        state.counters["frames"] = static_cast<double>(fastest.size());
        state.counters["mean"] = frames ? total / frames : 0;
        state.counters["worst"] = worst;
        state.counters["worst_any"] = worstAny;
        state.counters["to_first"] = toFirst;
        state.counters["over16"] = static_cast<double>(slow.size());
        if (slow.empty()) return;
        std::string named;
        for (std::size_t frame : slow) {
            char text[160];
            std::snprintf(text, sizeof text, "%sframe %zu (%s) %.2f ms", named.empty() ? "" : "; ", frame,
                          showing[frame].c_str(), fastest[frame]);
            named += text;
        }
        std::fprintf(stderr, "%s: %zu frames over %.0f ms: %s\n", change.c_str(), slow.size(), kBudgetMilliseconds,
                     named.c_str());
    }

private:
    std::vector<double> fastest;
    std::vector<std::string> showing;
    double worstAny = 0;
    double total = 0;
    double toFirst = std::numeric_limits<double>::infinity();
    long frames = 0;
};

// Whether the screen a change leads to is there (built; it may still be covered).
using Arrived = std::function<bool(Program&)>;
Arrived SceneShown(const std::string& scene) {
    return [scene](Program& program) { return program.Scene() == scene; };
}

// One scene change per iteration: a fresh program brought to the moment by `prepare`
// (untimed, false when it failed), then `change` begins it and every frame is timed until
// the new screen has been there without a cover for kFramesAfter frames.
void MeasureChange(benchmark::State& state, const std::string& name, Store store,
                   const std::function<bool(Program&)>& prepare, const std::function<void(Program&)>& change,
                   const Arrived& arrived) {
    FrameLog log;
    for (auto _ : state) {
        auto program = std::make_unique<Program>(store);
        if (!program->Ready() || !prepare(*program)) {
            state.SkipWithError("the program did not reach the moment before the change");
            return;
        }
        change(*program);
        double total = 0;
        double toFirst = 0;
        bool firstFrameSeen = false;
        int uncoveredFrames = 0;
        int frame = 0;
        for (; frame < kMaxFrames && uncoveredFrames < kFramesAfter; ++frame) {
            // The new scene's first frame is the one after the frame that built it.
            const bool builtBefore = arrived(*program);
            const double milliseconds = program->Step();
            log.Add(frame, milliseconds, FrameShows(*program));
            total += milliseconds;
            if (!firstFrameSeen) toFirst += milliseconds;
            if (builtBefore) firstFrameSeen = true;
            if (arrived(*program) && !SceneFade::Running()) ++uncoveredFrames;
        }
        log.AddToFirstFrame(toFirst);
        state.SetIterationTime(frame ? total / frame / 1000 : 0);
    }
    log.Report(state, name);
}

// Nothing to prepare: the change is the program's start.
bool AtStart(Program&) { return true; }
void StartProgram(Program& program) { program.App().Scenes().LoadScene(LoadingScene::kSceneName); }

// The main menu of a later start, settled.
bool AtMenu(Program& program) {
    StartProgram(program);
    return program.RunToScene(MainMenuScene::kSceneName, kFramesAfter) && program.Find<MainMenuScript>();
}

void LoadingToMenuFirstStart(benchmark::State& state) {
    MeasureChange(state, "LoadingToMenu/FirstStart", Store::Empty, AtStart, StartProgram,
                  SceneShown(MainMenuScene::kSceneName));
}

void LoadingToMenuLaterStart(benchmark::State& state) {
    MeasureChange(state, "LoadingToMenu/LaterStart", Store::PastFirstTimeScreen, AtStart, StartProgram,
                  SceneShown(MainMenuScene::kSceneName));
}

void MenuToNewGame(benchmark::State& state) {
    MeasureChange(
        state, "MenuToGame/New", Store::PastFirstTimeScreen, AtMenu,
        [](Program& program) { program.Find<MainMenuScript>()->GameModeSelected(GameMode::Standard); },
        SceneShown(GameScene::kTwoPlayerScene));
}

void MenuToResumedGame(benchmark::State& state) {
    MeasureChange(
        state, "MenuToGame/Resume", Store::PastFirstTimeScreen,
        [](Program& program) {
            GameAccessLayer::SaveGame(TableBench::TwelveMeldBoard(2, false));
            return AtMenu(program);
        },
        [](Program& program) { program.Find<MainMenuScript>()->LoadGameScene(GameMode::Standard, true); },
        SceneShown(GameScene::kTwoPlayerScene));
}

// A start straight at the table, as the program makes it: the sounds and the cover started
// as the loading scene would have, the game chosen, and the table's scene loaded prepared.
void StartAtTable(Program& program, bool resume) {
    SoundManager::Prepare();
    CoverPicture::Prepare(Engine::Screen::Width(), Engine::Screen::Height());
    GameAccessLayer::UpdateCurrentGameMode(GameMode::Standard);
    GameAccessLayer::UpdateLoadSavedGame(resume);
    program.App().Scenes().LoadPreparedScene(GameScene::kTwoPlayerScene);
}

void DirectStartNewGame(benchmark::State& state) {
    MeasureChange(
        state, "DirectStart/New", Store::PastFirstTimeScreen, AtStart,
        [](Program& program) { StartAtTable(program, false); },
        SceneShown(GameScene::kTwoPlayerScene));
}

void DirectStartResumedGame(benchmark::State& state) {
    MeasureChange(
        state, "DirectStart/Resume", Store::PastFirstTimeScreen,
        [](Program&) {
            GameAccessLayer::SaveGame(TableBench::TwelveMeldBoard(2, false));
            return true;
        },
        [](Program& program) { StartAtTable(program, true); }, SceneShown(GameScene::kTwoPlayerScene));
}

// The table of a new game, its deal over and the person's first turn waiting.
bool AtTable(Program& program) {
    if (!AtMenu(program)) return false;
    program.Find<MainMenuScript>()->GameModeSelected(GameMode::Standard);
    return program.RunToScene(GameScene::kTwoPlayerScene, 240) && program.Find<GameSceneScript>();
}

void GameToMenu(benchmark::State& state) {
    MeasureChange(
        state, "GameToMenu", Store::PastFirstTimeScreen, AtTable,
        [](Program& program) { program.Find<GameSceneScript>()->ReturnToMain(); },
        SceneShown(MainMenuScene::kSceneName));
}

void TableToGameOver(benchmark::State& state) {
    MeasureChange(
        state, "TableToGameOver", Store::PastFirstTimeScreen, AtTable,
        [](Program& program) {
            // The game ends as after its last hand: the banner, then the screen.
            auto* script = program.Find<GameSceneScript>();
            script->Board()->ForfeitForPlayer(Vantrel::PlayerId::Two);
            script->PresentGameOver(false);
        },
        [](Program& program) { return program.Find<GameOverScene>() != nullptr; });
}

}  // namespace

BENCHMARK(LoadingToMenuFirstStart)
    ->Name("LoadingToMenu/FirstStart")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kIterations);
BENCHMARK(LoadingToMenuLaterStart)
    ->Name("LoadingToMenu/LaterStart")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kIterations);
BENCHMARK(MenuToNewGame)->Name("MenuToGame/New")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kIterations);
BENCHMARK(MenuToResumedGame)
    ->Name("MenuToGame/Resume")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kIterations);
BENCHMARK(GameToMenu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kIterations);
BENCHMARK(DirectStartNewGame)
    ->Name("DirectStart/New")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kIterations);
BENCHMARK(DirectStartResumedGame)
    ->Name("DirectStart/Resume")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kIterations);
BENCHMARK(TableToGameOver)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kIterations);

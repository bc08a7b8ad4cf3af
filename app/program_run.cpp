#include "program_run.h"

#include <SDL.h>

#include <cstdio>
#include <memory>
#include <string>

#include "autoplay_run.h"
#include "engine/app.h"
#include "engine/screen.h"
#include "gallery_scene.h"
#include "gallery_self_test.h"
#include "menu/main_menu_scene.h"
#include "platform/key_value_store.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "rules/rummy_board.h"
#include "rules/rummy_configuration.h"
#include "run_measurement.h"
#include "shell/cover_picture.h"
#include "shell/platform_glue.h"
#include "screenshot_check.h"
#include "services/game_access_layer.h"
#include "services/player_manager.h"
#include "services/settings_access_layer.h"
#include "services/sound_manager.h"
#include "services/storage_manager.h"
#include "shell/external_message_component.h"
#include "shell/game_scene.h"
#include "shell/loading_scene.h"

namespace {

// The hand-driven clock of headless runs.
constexpr double kHeadlessFrameSeconds = 1.0 / 60;

// The game's store: the data folder's file. A headless run without --data-dir keeps
// its store in memory, so that checks and tools never touch the player's data.
bool OpenStore(const CommandLineOptions& options) {
    if (options.headless && options.dataDir.empty()) {
        Platform::KeyValueStore::SetShared(Platform::KeyValueStore::OpenInMemory());
        return true;
    }
    std::string folder = Platform::ResolveDataFolder(options.dataDir);
    std::string file = folder.empty() ? "" : Platform::StoreFileInFolder(folder);
    if (file.empty()) {
        Platform::Log::Error("The data folder \"" + folder + "\" cannot be used");
        return false;
    }
    Platform::KeyValueStore::SetShared(Platform::KeyValueStore::OpenFile(file));
    return true;
}

// Watches the frames of a run: the moment the first one is on screen, the end of the
// main menu's first frame, and the frame statistics from the second frame on (the first
// loads fonts and pictures).
class FrameWatch {
public:
    FrameWatch(Engine::App& app, std::chrono::steady_clock::time_point mainEntered)
        : app_(app), mainEntered_(mainEntered) {
        token_ = app.AddEndOfFrameCallback([this] { OnEndOfFrame(); });
        sceneLoaded_ = app.Scenes().SceneLoaded().Subscribe([this](const std::string& scene) {
            if (scene == MainMenuScene::kSceneName && !mainMenuFrame_) mainMenuFrame_ = app_.FrameCount() + 1;
        });
    }
    ~FrameWatch() { app_.RemoveCallback(token_); }

    RunMeasurement Result() const {
        RunMeasurement result = measurement_;
        const auto& statistics = app_.Statistics();
        if (app_.FrameCount() > 1) {
            result.frames = statistics.frames;
            result.meanFrameSeconds = statistics.frames ? statistics.totalSeconds / statistics.frames : 0;
            result.worstFrameSeconds = statistics.worstSeconds;
            // The last frame was not seen by an end-of-frame callback with its time.
            if (statistics.lastSeconds >= statistics.worstSeconds) result.worstFrame = app_.FrameCount();
        }
        result.peakResidentKilobytes = PeakResidentKilobytes();
        return result;
    }

private:
    void OnEndOfFrame() {
        if (mainMenuFrame_ && app_.FrameCount() == mainMenuFrame_) {
            measurement_.mainMenuSeconds = SecondsSinceProcessStart(std::chrono::steady_clock::now(), mainEntered_);
        }
        if (app_.FrameCount() == 1) {
            // The frame was presented before the end-of-frame callbacks run.
            measurement_.startupSeconds = SecondsSinceProcessStart(std::chrono::steady_clock::now(), mainEntered_);
        } else if (app_.FrameCount() == 2) {
            // Frame 1's work is in the statistics now; frame 2's is added after this.
            measurement_.firstFrameSeconds = app_.Statistics().lastSeconds;
            app_.ResetStatistics();
        } else if (app_.Statistics().lastSeconds >= app_.Statistics().worstSeconds) {
            // The statistics end with the previous frame.
            measurement_.worstFrame = app_.FrameCount() - 1;
        }
    }

    Engine::App& app_;
    std::chrono::steady_clock::time_point mainEntered_;
    RunMeasurement measurement_;
    std::uint64_t token_ = 0;
    // The frame that first draws the main menu (0 until it is loaded).
    std::uint64_t mainMenuFrame_ = 0;
    Platform::Subscription sceneLoaded_;
};

// Without a display SDL falls back to a driver that draws nowhere; a windowed run
// there would go on unseen, so say so.
void WarnWithoutDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return;
    std::string name = driver;
    if (name == "offscreen" || name == "dummy") {
        std::fprintf(stderr,
                     "rummy: no display was found (video driver \"%s\"), so the window cannot be seen; "
                     "--headless runs without one\n",
                     driver);
    }
}

void RunFrames(Engine::App& app, const CommandLineOptions& options) {
    if (options.headless) {
        for (int frame = 0; frame < options.frames && !app.QuitRequested(); ++frame) app.Step(kHeadlessFrameSeconds);
        return;
    }
    std::uint64_t stopToken = 0;
    if (options.frames > 0) {
        stopToken = app.AddEndOfFrameCallback([&app, &options] {
            if (app.FrameCount() >= static_cast<std::uint64_t>(options.frames)) app.Quit();
        });
    }
    app.Run();
    if (stopToken) app.RemoveCallback(stopToken);
}

// Writes the screenshot and, when asked, checks it; false when either fails.
bool WriteScreenshot(Engine::App& app, const CommandLineOptions& options) {
    if (options.screenshotPath.empty()) return true;
    if (!app.SaveScreenshot(options.screenshotPath)) return false;
    if (!options.verify) return true;
    auto missing = CheckGalleryScreenshot(options.screenshotPath);
    for (const auto& what : missing) std::fprintf(stderr, "rummy: the screenshot lacks %s\n", what.c_str());
    if (missing.empty()) std::printf("The screenshot %s shows the gallery.\n", options.screenshotPath.c_str());
    return missing.empty();
}

// Starts on worker threads what the loading scene, which a direct start passes by, would
// have: the sounds, which the first scene plays, and the cover of scene changes, which its
// manager takes in its first frame.
void StartLoadingSceneWorkers() {
    SoundManager::Prepare();
    CoverPicture::Prepare(Engine::Screen::Width(), Engine::Screen::Height());
}

// Readies the game the command line asks for: the services, the mode, the difficulty
// and whether to resume. Answers the scene to open, or empty after reporting an error.
std::string PrepareGame(const CommandLineOptions& options) {
    StorageManager::Start();
    StartLoadingSceneWorkers();
    Vantrel::GameAccessLayer::Initialize();
    PlayerManager::Initialize();
    Vantrel::GameMode mode = *options.playMode;
    if (options.resume) {
        auto saved = Vantrel::GameAccessLayer::SavedGame(Vantrel::GameType::Single);
        if (saved && saved->Config() && saved->Config()->Variant() != mode) {
            std::fprintf(stderr, "rummy: the saved game is a game of mode %s, not %s\n",
                         Vantrel::Enums::Name(saved->Config()->Variant()).c_str(), Vantrel::Enums::Name(mode).c_str());
            return "";
        }
    }
    if (options.difficulty) {
        Vantrel::RummyConfiguration configuration;
        configuration.SetDifficulty(*options.difficulty);
    }
    Vantrel::GameAccessLayer::UpdateCurrentGame(Vantrel::GameType::Single);
    Vantrel::GameAccessLayer::UpdateCurrentGameMode(mode);
    Vantrel::GameAccessLayer::UpdateLoadSavedGame(options.resume);
    return GameScene::SceneForMode(Vantrel::RummyConfiguration::PlayerCountForMode(mode));
}

// Readies the services the main menu reads: the store, the game choice and the player.
void PrepareMenu() {
    StorageManager::Start();
    StartLoadingSceneWorkers();
    Vantrel::GameAccessLayer::Initialize();
    PlayerManager::Initialize();
}

// The scenes a person moves between: the loading scene, the main menu and the game tables.
void RegisterPlayScenes(Engine::SceneManager& scenes) {
    LoadingScene::Register(scenes);
    MainMenuScene::Register(scenes);
    GameScene::Register(scenes);
}

// An autoplay run: as fast as the hand-driven clock goes, at the quickest game speed.
bool RunAutoplay(Engine::App& app, const CommandLineOptions& options, const std::string& scene) {
    Vantrel::SettingsAccessLayer::UpdateGameSpeed(Vantrel::GameSpeed::Zippy);
    AutoplayRun run(app, scene, options.autoplayGames);
    run.RegisterScene(Vantrel::RummyConfiguration::PlayerCountForMode(*options.playMode));
    app.Scenes().LoadPreparedScene(scene);
    const auto start = std::chrono::steady_clock::now();
    const bool ok = run.Run(kHeadlessFrameSeconds);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::fputs(run.Summary(wall).c_str(), stdout);
    if (!ok) std::fprintf(stderr, "rummy: autoplay stopped: %s\n", run.Failure().c_str());
    return ok;
}

}  // namespace

int RunProgram(const CommandLineOptions& options, std::chrono::steady_clock::time_point mainEntered) {
    if (!options.resourcesDir.empty()) Platform::Resources::SetRoot(options.resourcesDir);
    if (options.seed) Platform::Random::Seed(*options.seed);
    if (!OpenStore(options)) return 1;

    Engine::App app;
    Engine::AppOptions appOptions;
    appOptions.headless = options.headless;
    appOptions.drawEvery = options.drawEvery;
    appOptions.title = "Rummy";
    if (!app.Initialize(appOptions)) return 1;
    // The engine knows nothing of the game: the program connects the game's services to it.
    PlatformGlue::Install(options.headless);
    struct GlueRemoval {
        ~GlueRemoval() { PlatformGlue::Uninstall(); }
    } glueRemoval;
    // The ad plug-in answers an interstitial to the object "ExternalMessage": it is made
    // once at the start, before the first scene, and lives for the whole run.
    ExternalMessageComponent::CreateObject();
    if (!options.headless) WarnWithoutDisplay();
    // Without a scene asked for, the game starts as a person starts it.
    const bool startUp = !options.playMode && !options.menu && !options.gallery;
    std::string gameScene;
    // The player's level and experience, shown by the person's header, for the whole run.
    std::unique_ptr<PlayerManager> players;
    if (!options.gallery) players = std::make_unique<PlayerManager>();
    if (options.playMode) {
        gameScene = PrepareGame(options);
        if (gameScene.empty()) return 1;
    } else if (options.menu) {
        PrepareMenu();
        gameScene = MainMenuScene::kSceneName;
    } else if (startUp) {
        // The loading scene readies the services itself.
        gameScene = LoadingScene::kSceneName;
    }

    FrameWatch watch(app, mainEntered);
    bool ok = true;
    if (options.autoplayGames > 0) {
        ok = RunAutoplay(app, options, gameScene);
    } else if (!options.gallery) {
        RegisterPlayScenes(app.Scenes());
        app.Scenes().LoadPreparedScene(gameScene);
        RunFrames(app, options);
    } else {
        GalleryScene::Register(app.Scenes());
        app.Scenes().LoadScene(GalleryScene::kSceneName);
        if (options.selfTest) {
            auto failures = ExerciseGallery(app);
            for (const auto& failure : failures) std::fprintf(stderr, "rummy: self-test: %s\n", failure.c_str());
            if (failures.empty()) std::printf("The gallery answered every gesture.\n");
            ok = failures.empty();
        } else {
            RunFrames(app, options);
        }
    }
    ok = WriteScreenshot(app, options) && ok;
    if (options.measure) std::fputs(watch.Result().Format().c_str(), stdout);
    Platform::KeyValueStore::Shared().Flush();
    return ok ? 0 : 1;
}

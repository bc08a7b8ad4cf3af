#include "shell/loading_scene_script.h"

#include "engine/app.h"
#include "engine/scene_preparation.h"
#include "platform/clock.h"
#include "rules/rummy_enums.h"
#include "services/currency_manager.h"
#include "services/game_access_layer.h"
#include "services/player_manager.h"
#include "services/sound_manager.h"
#include "services/statistics_access_layer.h"
#include "services/storage_manager.h"

void LoadingSceneScript::Awake() {
    // The sounds are made on worker threads from the moment the loading scene is built,
    // while its first frame is drawn: the main menu's first frame then only takes them.
    SoundManager::Prepare();
    // So are the main menu's costliest pictures, which its build and first frame then take.
    Engine::App::Current()->Scenes().StartAhead(MAIN_MENU_SCENE);
}

Platform::Sequence LoadingSceneScript::StartUp() {
    Engine::App::Current()->SetTargetFrameRate(TARGET_FRAME_RATE);
    // The loading scene is drawn once before anything is read.
    co_await Platform::NextFrame();
    StorageManager::Start();
    if (!CurrencyManager::IsCurrencyUnlocked()) {
        CurrencyManager::SetIsCurrencyUnlocked(true);
        CurrencyManager::SetCurrency(PlayerManager::GetCoinsForLevel(1));
    }
    if (!CurrencyManager::IsChipsCurrencyUnlocked()) {
        CurrencyManager::SetIsChipsCurrencyUnlocked(true);
        CurrencyManager::SetChips(FIRST_CHIPS);
    }
    // The service answers even without its shared instance, so the start never stalls.
    PlayerManager::Initialize([this] { PlayerReady(); });
}

void LoadingSceneScript::PlayerReady() {
    if (!StorageManager::LocalValue(FIRST_RUN_DONE_KEY).is_null()) {
        LoadMainMenu();
        return;
    }
    StartSequence(FirstRunSetUp());
}

Platform::Sequence LoadingSceneScript::FirstRunSetUp() {
    StartSequence(PrepareMainMenu());
    co_await Platform::WaitForSeconds(FIRST_RUN_PAUSE);
    StorageManager::SetLocalValue(FIRST_RUN_DONE_KEY, "false");
    Vantrel::GameAccessLayer::SetIsFirstSession(true);
    const bool newPlayer = Vantrel::StatisticsAccessLayer::GetExperience() <= 0;
    Vantrel::GameAccessLayer::UpdateCurrentGame(newPlayer ? Vantrel::GameType::Tutorial : Vantrel::GameType::Single);
    LoadMainMenu();
}

Platform::Sequence LoadingSceneScript::PrepareMainMenu() {
    Engine::ScenePreparation preparation(Engine::App::Current()->Scenes().PreparationSteps(MAIN_MENU_SCENE));
    const double pauseEnd = Platform::Clock::TimeSinceStart() + FIRST_RUN_PAUSE;
    while (!preparation.Done()) {
        const std::size_t framesLeft = Engine::ScenePreparation::FramesFor(pauseEnd - Platform::Clock::TimeSinceStart());
        if (framesLeft == 0) co_return;
        preparation.RunShare(framesLeft);
        co_await Platform::NextFrame();
    }
}

void LoadingSceneScript::LoadMainMenu() { Engine::App::Current()->Scenes().LoadScene(MAIN_MENU_SCENE); }

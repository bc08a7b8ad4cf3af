#include "menu/main_menu_script.h"

#include "engine/button.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "menu/difficulty_options.h"
#include "menu/game_in_progress_alert.h"
#include "menu/game_type_options.h"
#include "rules/rummy_board.h"
#include "rules/rummy_configuration.h"
#include "services/game_access_layer.h"
#include "services/player_manager.h"
#include "services/sound_manager.h"
#include "services/statistics_access_layer.h"
#include "services/storage_manager.h"
#include "shell/game_scene.h"
#include "shell/ui_manager.h"
#include "widgets/simple_dialog.h"

using Vantrel::GameAccessLayer;
using Vantrel::GameMode;
using Vantrel::GameType;

namespace {

void SetActive(Engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

std::shared_ptr<Vantrel::RummyBoard> SavedGame() { return GameAccessLayer::SavedGame(GameType::Single); }

// The mode of the saved game (Standard when there is none or it has no configuration).
GameMode SavedGameMode() {
    const auto saved = SavedGame();
    return saved && saved->Config() ? saved->Config()->Variant() : GameMode::Standard;
}

}  // namespace

void MainMenuScript::Start() {
    SetActive(loadingTransform, false);
    SetActive(connectTransform, false);
    SoundManager::Initialize();
    GameAccessLayer::Initialize([this] { ShowFirstScreen(); });
}

void MainMenuScript::ShowFirstScreen() {
    Vantrel::RummyConfiguration configuration;
    const GameType type = GameAccessLayer::GetCurrentGame();
    const int level = PlayerManager::GetCurrentLevel();
    const auto saved = SavedGame();
    const bool unfinishedGame = saved && saved->Stage() != Vantrel::GameStage::GameOver;
    // A level-1 player who has not skipped the first-time screen and has no game to go on
    // with sees it (the tutorial type alone does not bring it back above level 1).
    const bool firstTime = !StorageManager::LocalFlag(DISPLAYED_FTUE_FLAG) &&
                           (level == 1 || configuration.Type() == GameType::Tutorial) && level == 1 &&
                           !unfinishedGame;
    if (firstTime) {
        configuration.SetType(GameType::Single);
        DisplayFTUETutorial();
    } else {
        GameTypeSelected(type);
    }
}

void MainMenuScript::DestroyCurrentMenu() {
    menuResume.Cancel();
    menuMode.Cancel();
    menuSkip.Cancel();
    if (currentMenu) Engine::GameObject::Destroy(currentMenu);
    currentMenu = nullptr;
}

void MainMenuScript::DisplayFTUETutorial() {
    DestroyCurrentMenu();
    experienceUpdates =
        Vantrel::StatisticsAccessLayer::PlayerExperienceUpdated().Subscribe([this] { StatisticsSynchronized(); });
    GameAccessLayer::UpdateCurrentGame(GameType::Single);
    Vantrel::RummyConfiguration configuration;
    configuration.SetDifficulty(Vantrel::Difficulty::Easy);
    configuration.SetType(GameType::Tutorial);
    // The difficulty is the tutorial's: the picker has no say on this screen.
    if (difficultyOptions) difficultyOptions->Object()->SetActive(false);
    currentMenu = firstTimeTemplate.Instantiate(firstTimePlace ? firstTimePlace : Object());
    auto* options = currentMenu ? currentMenu->GetComponent<GameTypeOptions>() : nullptr;
    if (!options) return;
    menuSkip = options->SkipTutorial.Subscribe([this] {
        experienceUpdates.Cancel();
        SkipTutorial();
    });
    menuMode = options->GameModeSelected.Subscribe([this](GameMode) {
        GameAccessLayer::UpdateCurrentGame(GameType::Tutorial);
        LoadGameScene(GameMode::Standard, false);
    });
    menuResume = options->ResumeGame.Subscribe([this] { LoadGameScene(GameMode::Standard, true); });
}

void MainMenuScript::SkipTutorial() {
    StorageManager::SetLocalFlag(DISPLAYED_FTUE_FLAG, true);
    GameAccessLayer::UpdateCurrentGame(GameType::Single);
    GameTypeSelected(GameType::Single);
}

void MainMenuScript::StatisticsSynchronized() {
    SetActive(connectTransform, false);
    if (PlayerManager::GetCurrentLevel() <= 1) return;
    // Past level 1 the first-time screen has nothing more to offer; later experience
    // updates must not build the strip again under the player's finger.
    experienceUpdates.Cancel();
    Vantrel::RummyConfiguration configuration;
    configuration.SetType(GameType::Single);
    GameAccessLayer::UpdateCurrentGame(GameType::Single);
    GameTypeSelected(GameType::Single);
}

void MainMenuScript::GameTypeSelected(GameType type) {
    DestroyCurrentMenu();
    SetActive(logoImage, true);
    GameAccessLayer::UpdateCurrentGame(type);
    if (type == GameType::Online) return;
    currentMenu = stripTemplate.Instantiate(scrollSuface ? scrollSuface : Object());
    if (!difficultyOptions) {
        Engine::GameObject* picker = difficultyTemplate.Instantiate(difficultyPlace ? difficultyPlace : Object());
        difficultyOptions = picker ? picker->GetComponent<DifficultyOptions>() : nullptr;
    }
    if (difficultyOptions) {
        difficultyOptions->Object()->SetActive(true);
        difficultyOptions->UpdateGameMode(GameAccessLayer::GetCurrentGameMode());
        difficultyChosen = difficultyOptions->StartGame.Subscribe([](DifficultyOptions* picker) {
            // The choice is stored; games start from the mode cards, so the picker shows
            // the new choice and takes the next one.
            picker->UpdateGameMode(GameAccessLayer::GetCurrentGameMode());
        });
    }
    auto* options = currentMenu ? currentMenu->GetComponent<GameTypeOptions>() : nullptr;
    if (!options) return;
    menuMode = options->GameModeSelected.Subscribe([this](GameMode mode) { GameModeSelected(mode); });
    menuResume = options->ResumeGame.Subscribe([this] { LoadGameScene(SavedGameMode(), true); });
}

void MainMenuScript::GameModeSelected(GameMode mode) {
    GameAccessLayer::UpdateCurrentGameMode(mode);
    // The tutorial is started from the first-time screen alone: a tutorial left unfinished
    // leaves its type behind, and so does the first-time screen in the defaults of new
    // games (also when it was skipped); a new game of the strip must not be one.
    if (Vantrel::RummyConfiguration configuration;
        GameAccessLayer::GetCurrentGame() == GameType::Tutorial || configuration.Type() == GameType::Tutorial) {
        configuration.SetType(GameType::Single);
        GameAccessLayer::UpdateCurrentGame(GameType::Single);
    }
    if (SavedGame()) {
        DisplayGameInProgress();
    } else {
        LoadGameScene(mode, false);
    }
}

void MainMenuScript::DisplayGameInProgress() {
    CloseInProgressAlert();
    Engine::GameObject* object = gameInProgressTemplate.Instantiate(dialogLayer ? dialogLayer : Object());
    inProgressAlert = object ? object->GetComponent<GameInProgressAlert>() : nullptr;
    if (!inProgressAlert) {
        Engine::GameObject::Destroy(object);
        return;
    }
    alertCancel = inProgressAlert->CancelGame.Subscribe([this] {
        CloseInProgressAlert();
        GameTypeSelected(GameType::Single);
    });
    alertNew = inProgressAlert->NewGame.Subscribe([this] {
        CloseInProgressAlert();
        LoadGameScene(GameAccessLayer::GetCurrentGameMode(), false);
    });
    alertResume = inProgressAlert->ResumeGame.Subscribe([this] {
        CloseInProgressAlert();
        LoadGameScene(SavedGameMode(), true);
    });
}

void MainMenuScript::CloseInProgressAlert() {
    alertCancel.Cancel();
    alertNew.Cancel();
    alertResume.Cancel();
    if (inProgressAlert) Engine::GameObject::Destroy(inProgressAlert->Object());
    inProgressAlert = nullptr;
}

void MainMenuScript::LoadGameScene(GameMode mode, bool resume) {
    if (loadingGame) return;
    loadingGame = true;
    GameAccessLayer::UpdateLoadSavedGame(resume);
    // The game scene plays the current mode: it must be the mode of the scene chosen
    // here (the tutorial and a resume come without a choice of mode).
    GameAccessLayer::UpdateCurrentGameMode(mode);
    LockButtons();
    UIManager::TransitionToScene(GameScene::SceneForMode(Vantrel::RummyConfiguration::PlayerCountForMode(mode)),
                                 true, true);
    StartSequence(DisplayLoadingIndicator());
}

Platform::Sequence MainMenuScript::DisplayLoadingIndicator() {
    co_await Platform::WaitForSeconds(LOADING_DELAY);
    SetActive(currentMenu, false);
    SetActive(loadingTransform, true);
}

void MainMenuScript::LockButtons() {
    Engine::GameObject* root = Object();
    while (root->Parent()) root = root->Parent();
    std::vector<Engine::Button*> buttons;
    root->GetComponentsInChildren(buttons, true);
    for (Engine::Button* button : buttons) button->SetInteractable(false);
}

void MainMenuScript::StatisticsTapped() { OpenOver(statisticsTemplate); }
void MainMenuScript::ThemesTapped() { OpenOver(themesTemplate); }

void MainMenuScript::OpenOver(const Engine::ObjectTemplate& dialogTemplate) {
    if (openDialog || inProgressAlert || loadingGame) return;
    Engine::GameObject* object = dialogTemplate.Instantiate(dialogLayer ? dialogLayer : Object());
    openDialog = object ? object->GetComponent<SimpleDialog>() : nullptr;
    if (!openDialog) {
        Engine::GameObject::Destroy(object);
        return;
    }
    dialogDone = openDialog->DialogDone.Subscribe([this] {
        dialogDone.Cancel();
        Engine::GameObject::Destroy(openDialog->Object());
        openDialog = nullptr;
    });
}

void MainMenuScript::Update() {
    if (!Engine::Input::BackKeyPressed()) return;
    if (inProgressAlert) {
        inProgressAlert->BackKeyPressed();
    } else if (openDialog) {
        openDialog->BackKeyPressed();
    }
}

void MainMenuScript::OnDisable() {
    experienceUpdates.Cancel();
    difficultyChosen.Cancel();
    menuResume.Cancel();
    menuMode.Cancel();
    menuSkip.Cancel();
    alertCancel.Cancel();
    alertNew.Cancel();
    alertResume.Cancel();
    dialogDone.Cancel();
}

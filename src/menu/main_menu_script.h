#pragma once
// MainMenuScript: the controller of the scene "MainMenu". At its first frame it decides
// which screen to show: the first-time screen, which offers a tutorial game, to a
// level-1 player who has not skipped it and has no unfinished saved game; else the
// strip of mode cards (with the difficulty picker below it). It reacts to the screens'
// events, asks before a new game replaces the saved one (GameInProgressAlert), records
// the chosen mode and whether to resume, and moves to "GameScene" or "ThreeGameScene".
// It also opens the statistics and the themes over the menu, and hands the back key to
// whatever is open on top.
#include <memory>

#include "engine/component.h"
#include "engine/object_template.h"
#include "platform/subscription.h"
#include "rules/rummy_enums.h"

namespace Engine {
class GameObject;
}
class DifficultyOptions;
class GameInProgressAlert;
class SimpleDialog;

class MainMenuScript : public Engine::Component {
public:
    /// Local flag set once the first-time screen has been skipped.
    static constexpr const char* DISPLAYED_FTUE_FLAG = "MainMenu.DisplayedMainFTUE";
    /// Seconds after the move to a game before the loading line replaces the screen.
    static constexpr float LOADING_DELAY = 0.6f;

    // Template values.
    Engine::GameObject* logoImage = nullptr;
    Engine::ObjectTemplate firstTimeTemplate;
    Engine::ObjectTemplate stripTemplate;
    Engine::ObjectTemplate gameInProgressTemplate;
    Engine::ObjectTemplate statisticsTemplate;
    Engine::ObjectTemplate themesTemplate;
    /// Where the strip goes, and the first-time screen.
    Engine::GameObject* scrollSuface = nullptr;
    Engine::GameObject* firstTimePlace = nullptr;
    Engine::GameObject* loadingTransform = nullptr;
    Engine::GameObject* connectTransform = nullptr;
    /// The difficulty picker shown with the strip, made in its place when the strip
    /// first shows.
    Engine::ObjectTemplate difficultyTemplate;
    Engine::GameObject* difficultyPlace = nullptr;
    /// Where the alert and the dialogs open, above everything else.
    Engine::GameObject* dialogLayer = nullptr;

    /// The screen shown now (first-time screen or strip), or null.
    Engine::GameObject* CurrentMenu() const { return currentMenu; }
    /// The in-progress alert while it is open, or null.
    GameInProgressAlert* InProgressAlert() const { return inProgressAlert; }
    /// The statistics or themes dialog while it is open, or null.
    SimpleDialog* OpenDialog() const { return openDialog; }
    /// The difficulty picker, or null before the strip first showed.
    DifficultyOptions* Difficulties() const { return difficultyOptions; }
    /// Whether the move to a game scene has begun.
    bool LoadingGame() const { return loadingGame; }

    void GameTypeSelected(Vantrel::GameType type);
    void GameModeSelected(Vantrel::GameMode mode);
    void LoadGameScene(Vantrel::GameMode mode, bool resume);
    void DisplayFTUETutorial();
    void DisplayGameInProgress();
    void SkipTutorial();
    void StatisticsSynchronized();
    /// The header's buttons: the statistics and the themes open over the menu.
    void StatisticsTapped();
    void ThemesTapped();

    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    /// Step 3 and 4 of the start: first-time screen or strip.
    void ShowFirstScreen();
    void DestroyCurrentMenu();
    void CloseInProgressAlert();
    void OpenOver(const Engine::ObjectTemplate& dialogTemplate);
    /// Waits, then puts the loading line in the place of the screen.
    Platform::Sequence DisplayLoadingIndicator();
    /// Makes every button of the scene non-interactive.
    void LockButtons();

    Engine::GameObject* currentMenu = nullptr;
    DifficultyOptions* difficultyOptions = nullptr;
    GameInProgressAlert* inProgressAlert = nullptr;
    SimpleDialog* openDialog = nullptr;
    bool loadingGame = false;
    Platform::Subscription experienceUpdates;
    Platform::Subscription menuResume;
    Platform::Subscription menuMode;
    Platform::Subscription menuSkip;
    Platform::Subscription alertCancel;
    Platform::Subscription alertNew;
    Platform::Subscription alertResume;
    Platform::Subscription dialogDone;
    Platform::Subscription difficultyChosen;
};

#pragma once
// LoadingSceneScript: the start of the app, in the first scene. As it is built it starts
// making the sounds and the main menu's costliest pictures (on worker threads); then it
// sets the frame rate, gives a first run its coin and chip balances, waits for the player
// data, performs the first-run set-up once (the first session, a tutorial for a player
// without experience; the main menu's pictures are painted during its pause) and moves to
// the main menu.
#include "engine/component.h"
#include "platform/sequence.h"

class LoadingSceneScript : public Engine::Component {
public:
    static constexpr const char* MAIN_MENU_SCENE = "MainMenu";
    /// The local value whose presence marks the first-run set-up as done.
    static constexpr const char* FIRST_RUN_DONE_KEY = "Welcome.FacebokConnect";
    static constexpr int TARGET_FRAME_RATE = 30;
    /// The chip balance of a first run (the coins are the prize of level 1).
    static constexpr int FIRST_CHIPS = 200;
    /// The pause of the first-run set-up before it stores anything, in seconds.
    static constexpr double FIRST_RUN_PAUSE = 0.3;

    /// Starts the work of worker threads (the sounds, the main menu's head start).
    void Awake() override;
    void Start() override { StartSequence(StartUp()); }

private:
    Platform::Sequence StartUp();
    /// Called by the player service when it is ready.
    void PlayerReady();
    Platform::Sequence FirstRunSetUp();
    /// Runs the main menu's preparation spread over the frames of the first run's pause,
    /// which would otherwise pass idle; what the pause has no frames for is left to the
    /// menu itself.
    Platform::Sequence PrepareMainMenu();
    void LoadMainMenu();
};

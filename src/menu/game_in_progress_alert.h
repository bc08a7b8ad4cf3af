#pragma once
// GameInProgressAlert: asks, when a mode is chosen while a saved game exists, whether
// to resume the saved game, start the new one (which replaces it) or cancel. Each
// button starts the exit; the last button tapped before the exit ends decides which
// single event is raised once the alert has left: ResumeGame, NewGame or CancelGame.
// So a New game tap followed by Cancel never replaces the saved game. The owner (the
// main menu) destroys the alert in its handler. Made the way every dialog is
// (widgets/dialog.h); the back key cancels.
#include "engine/event.h"
#include "engine/object_template.h"
#include "widgets/dialog.h"

class GameInProgressAlert : public Dialog {
public:
    Engine::Event CancelGame;
    Engine::Event NewGame;
    Engine::Event ResumeGame;

    /// The template the owner makes the alert from (GameInProgressLayout).
    static Engine::ObjectTemplate Template();

    void ResumeSelected();
    void NewGameSelected();
    void CancelSelected();
    void BackKeyPressed() override { CancelSelected(); }

    bool IsNew() const { return isNew; }
    bool IsResume() const { return isResume; }

private:
    void OnDismissed() override;

    // Set by their buttons, both cleared by Cancel: at most one is set, by the last tap.
    bool isNew = false;
    bool isResume = false;
};

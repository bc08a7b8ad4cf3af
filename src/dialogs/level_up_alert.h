#pragma once
// LevelUpAlert: announces the player's new level and the coins that came with it. It
// fills itself at its first frame (with the level-up sound), closes with its Pop when
// continue is tapped, and raises AlertDone once it has left.
#include "dialogs/pop_dialog.h"
#include "engine/event.h"

namespace Engine {
class TextLabel;
}

class LevelUpAlert : public PopDialog {
public:
    // Template values; both may be absent.
    Engine::TextLabel* levelLabel = nullptr;
    Engine::TextLabel* currencyLabel = nullptr;

    Engine::Event AlertDone;

    void ContinueSelected();

    void Start() override;

private:
    void OnDismissed() override { AlertDone.Invoke(); }
};

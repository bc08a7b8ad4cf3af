#pragma once
// LevelUpAlert: announces the player's new level and the coins that came with it. It
// fills itself at its first frame (with the level-up sound), closes with its Pop when
// continue is tapped, and raises AlertDone once it has left.
#include "widgets/dialog.h"
#include "engine/event.h"
#include "engine/object_template.h"

namespace Engine {
class TextLabel;
}

class LevelUpAlert : public Dialog {
public:
    // Template values; both may be absent.
    Engine::TextLabel* levelLabel = nullptr;
    Engine::TextLabel* currencyLabel = nullptr;

    Engine::Event AlertDone;

    /// The template the owner makes the dialog from.
    static Engine::ObjectTemplate Template();
    void ContinueSelected();

    void Start() override;

private:
    void OnDismissed() override { AlertDone.Invoke(); }
};

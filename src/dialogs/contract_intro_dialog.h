#pragma once
// ContractIntroDialog: the one-time introduction of the Contract mode, shown before the
// first deal of the first Contract game: the four hands and the contract each asks for,
// and how the mode is scored. Its continue button closes it with its Pop; when it has
// left it sets the local flag "GameScene.ContractIntroDisplayed" and raises DialogDone,
// on which the owner destroys it and applies the board's first stage.
#include "widgets/dialog.h"
#include "engine/event.h"
#include "engine/object_template.h"

class ContractIntroDialog : public Dialog {
public:
    static constexpr const char* CONTRACT_INTRO_FLAG = "GameScene.ContractIntroDisplayed";

    Engine::Event DialogDone;

    /// The template the owner makes the dialog from.
    static Engine::ObjectTemplate Template();
    /// Whether the introduction is still to be shown on this device.
    static bool ShouldShow();
    void ContinueTapped();

private:
    void OnDismissed() override;
};

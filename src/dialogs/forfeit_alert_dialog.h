#pragma once
// ForfeitAlertDialog: asks the person to confirm giving up the game. Either button
// starts the exit; the last button tapped before the exit ends decides which single
// event is raised once the dialog has left: ForfeitAccepted or ForfeitCanceled. The
// owner (the game's driver) destroys the dialog in its handler. It is the model of
// every dialog of the game (see widgets/dialog.h).
#include "engine/event.h"
#include "engine/object_template.h"
#include "widgets/dialog.h"

class ForfeitAlertDialog : public Dialog {
public:
    Engine::Event ForfeitAccepted;
    Engine::Event ForfeitCanceled;

    /// The template the owner makes the dialog from (laid out by ForfeitAlertLayout).
    static Engine::ObjectTemplate Template();

    /// The Forfeit button: the person confirmed; starts the exit.
    void ForfeitSelected();
    /// The Keep playing button: the person changed their mind; starts the exit.
    void CancelSelected();
    bool IsForfeit() const { return isForfeit; }

private:
    void OnDismissed() override;

    // Set by the Forfeit button, cleared by the other: the last tap before the end of
    // the exit decides.
    bool isForfeit = false;
};

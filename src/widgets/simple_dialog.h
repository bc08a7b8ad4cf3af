#pragma once
// SimpleDialog: a dialog whose one completion event is DialogDone, raised once when it
// has closed (after its exit, or at once when it is closed without one). The score
// card, the statistics, the instructions and the in-game menu are such dialogs, so an
// owner can open any of them the same way.
#include "engine/event.h"
#include "widgets/dialog.h"

class SimpleDialog : public Dialog {
public:
    Engine::Event DialogDone;

    /// The close button: starts the exit.
    void DismissSelected() { Close(); }

protected:
    /// Raises DialogDone now, without the exit (the back key of some dialogs); once.
    void FinishAtOnce();
    void OnDismissed() override { FinishAtOnce(); }

private:
    bool finished = false;
};

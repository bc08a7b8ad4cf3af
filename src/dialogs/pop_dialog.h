#pragma once
// PopDialog: the part every dialog shares that enters and leaves with the Pop on its
// own object. Close() starts the exit once (a request made before the entry has begun
// waits for it), and DismissAnimationDone() runs once when the exit has ended; the
// dialog raises its completion event there, as its last act, because the owner
// destroys the dialog in its handler. Without a Pop the exit ends at once.
#include "engine/component.h"

class Pop;

class PopDialog : public Engine::Component {
public:
    /// Whether the exit has been asked for.
    bool Closing() const { return closing; }
    /// Whether the exit has ended (DismissAnimationDone ran).
    bool Dismissed() const { return dismissed; }

    /// Wired to the end of the Pop's exit; runs the dialog's close once.
    void DismissAnimationDone();

    void Awake() override;

protected:
    /// Starts the exit unless it has been asked for already.
    void Close();
    /// What the dialog does when its exit has ended: its completion event last.
    virtual void OnDismissed() = 0;
    /// What the dialog does when its entry has ended (unless it is closing by then).
    virtual void OnEntered() {}

private:
    /// Subscribes to the Pop of the object once it is there (a builder may add it after
    /// the dialog).
    void BindPop();

    Pop* pop = nullptr;
    bool closing = false;
    bool dismissed = false;
    // The exit was asked for before the Pop had placed the dialog.
    bool exitAfterEntry = false;
};

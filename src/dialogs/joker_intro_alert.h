#pragma once
// JokerIntroAlert: a one-page notice that introduces the joker powerup. It leaves with
// its Pop when its button is tapped or 15 seconds after its first frame, whichever
// comes first, and raises AlertDone when it has left; the owner destroys it then.
#include "widgets/dialog.h"
#include "engine/event.h"
#include "engine/object_template.h"

class JokerIntroAlert : public Dialog {
public:
    /// Seconds after which the notice closes by itself.
    static constexpr double DISPLAY_SECONDS = 15;

    Engine::Event AlertDone;

    /// The template the owner makes the dialog from.
    static Engine::ObjectTemplate Template();
    bool IsDismissed() const { return Closing(); }
    void ContinueButtonTapped();

    void Start() override;

private:
    Platform::Sequence CloseLater();
    void OnDismissed() override { AlertDone.Invoke(); }
};

#pragma once
// RoundOverNotification: the short notice that a hand is over. It passes by with its
// Bump (in, a rest, out); a tap on it sends it out at once. When it has left it raises
// NotificationDone, once; the owner destroys it there and opens the score card or the
// game-over screen.
#include "engine/component.h"
#include "engine/event.h"
#include "engine/object_template.h"

class Bump;

class RoundOverNotification : public Engine::Component {
public:
    Engine::Event NotificationDone;

    /// The template the owner makes the notice from: a banner that passes by.
    static Engine::ObjectTemplate Template();
    /// The tap on the notice: its exit begins now (no sound: the notice is no button
    /// the player chose, it only hurries on).
    void DoneButtonTapped();
    /// Wired to the end of the Bump's exit.
    void DismissAnimationDone();

    bool Dismissed() const { return dismissed; }

    void Awake() override;

private:
    Bump* bump = nullptr;
    bool triggered = false;
    bool dismissed = false;
};

#pragma once
// RoundOverNotification: the short notice that a hand is over. It passes by with its
// Bump (in, a rest, out); a tap on it sends it out at once. When it has left it raises
// NotificationDone, once; the owner destroys it there and opens the score card or the
// game-over screen. Its frames draw little, so the owner may leave it work that readies
// what comes after it.
#include <deque>
#include <functional>
#include <vector>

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

    /// Work for the frames the notice passes by on: a step a frame, from the second
    /// frame after this call (the one before draws the notice's texts for the first
    /// time). Steps left when the notice is done are dropped: they only do ahead what
    /// their screen does itself when it opens.
    void DoWhilePassing(std::vector<std::function<void()>> steps);

    void Awake() override;

private:
    Platform::Sequence RunPassingSteps();

    Bump* bump = nullptr;
    std::deque<std::function<void()>> passingSteps;
    bool triggered = false;
    bool dismissed = false;
};

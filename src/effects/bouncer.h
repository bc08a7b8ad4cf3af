#pragma once
// Bouncer: a damped scale bounce of an object at the fixed step. Each swing the
// amplitude is multiplied by -0.75 until it is 0.5 or shorter; then the bounce rests
// for its restart delay and starts again, or (as a burst) stops and raises
// StoppedMoving.
#include "effects/effect_behavior.h"
#include "engine/event.h"
#include "engine/math_types.h"

class Bouncer : public EffectBehavior {
public:
    Bouncer() : EffectBehavior(Wait::EndOfFrame, Restart::OnEachActivation) {}

    Engine::Vector3 BounceMax;
    float BounceSpeed = 0;         // seconds per swing
    float BounceRestartDelay = 0;  // seconds
    bool RandomBounceDelay = false;
    bool BurstBounce = false;
    Engine::Event StoppedMoving;

    /// The rest scale the bounce swings around.
    Engine::Vector3 Scale{1, 1, 1};

    bool Active() const { return active; }
    bool Bouncing() const { return bouncing; }
    int SwingSteps() const { return BounceSpeedSet; }
    int RestartDelaySteps() const { return BounceRestartDelaySet; }

    void FixedUpdate() override;

private:
    void KickStart() override;
    void Restart();

    bool StoredUserSettings = false;
    Engine::Vector3 storedBounceMax;
    float storedBounceSpeed = 0;
    float storedRestartDelay = 0;
    Engine::Vector3 BounceMaxSet;
    int BounceSpeedSet = 0;
    int BounceRestartDelaySet = 0;
    Engine::Vector3 amplitude;
    int swingCounter = 0;
    int delayCounter = 0;
    bool bouncing = false;
    bool active = false;
};

#pragma once
// Mover: decorative motion of an object at the fixed step: a jiggle between two
// offsets around its origin, a decaying scale bounce, a decaying rotation wiggle and
// a steady spin, each with an optional restart delay (randomised on request) or as a
// single burst. Raises StoppedMoving when no effect is left.
#include "engine/component.h"
#include "engine/event.h"
#include "engine/math_types.h"

class Mover : public Engine::Component {
public:
    // Jiggle.
    Engine::Vector3 JiggleOffset;
    float JiggleSpeed = 0;          // seconds of one leg
    float JiggleRestartDelay = 0;   // seconds
    bool RandomJiggleDelay = false;
    bool BurstJiggle = false;
    bool SmoothOut = false;
    bool SmoothIn = false;
    float Boing = 0;                // offset factor per leg (0: none)
    // Bounce (scale).
    Engine::Vector3 BounceMax;
    float BounceSpeed = 0;          // seconds per swing
    float BounceRestartDelay = 0;
    bool RandomBounceDelay = false;
    bool BurstBounce = false;
    // Wiggle (rotation).
    Engine::Vector3 WiggleMax;
    float WiggleSpeed = 0;
    float WiggleRestartDelay = 0;
    bool RandomWiggleDelay = false;
    bool BurstWiggle = false;
    // Spin, degrees per fixed step about the forward axis.
    float RotateSpeed = 0;
    Engine::Event StoppedMoving;

    void DeleteThisObject();
    bool Active() const { return active; }
    bool Jiggling() const { return jiggling; }
    bool Bouncing() const { return bouncing; }
    bool Wiggling() const { return wiggling; }
    bool Rotating() const { return rotating; }
    int JiggleState() const { return jiggleState; }

    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    Platform::Sequence StartAtEndOfFrame();
    void KickStart();
    void ResetJiggle();
    void ResetBounce();
    void ResetWiggle();
    void StepJiggle();
    void StepBounce();
    void StepWiggle();
    int NextDelay(int configured, bool random) const;

    // Working copies.
    Engine::Vector3 JiggleOffsetSet;
    float JiggleSpeedSet = 0;       // fraction of the way per step
    int JiggleRestartDelaySet = 0;  // steps
    Engine::Vector3 BounceMaxSet;
    int BounceSpeedSet = 0;
    int BounceRestartDelaySet = 0;
    Engine::Vector3 WiggleMaxSet;
    int WiggleSpeedSet = 0;
    int WiggleRestartDelaySet = 0;
    float RotateSpeedSet = 0;

    int jiggleState = 0;
    bool jiggling = false, jigglingActive = false;
    bool bouncing = false, bouncingActive = false;
    bool wiggling = false, wigglingActive = false;
    bool rotating = false, rotatingActive = false;
    Engine::Vector3 Origin;  // where the jiggle swings around
    Engine::Vector3 jiggleOffsetNow, bounceAmplitude, wiggleAmplitude;
    int jiggleDelay = 0, bounceDelay = 0, wiggleDelay = 0;
    int bounceCounter = 0, wiggleCounter = 0;
    bool active = false;
    bool initialized = false;
};

#pragma once
// Mover: decorative motion of an object at the fixed step: a jiggle between two
// offsets around its origin, a decaying scale bounce, a decaying rotation wiggle and
// a steady spin, each with an optional restart delay (randomised on request) or as a
// single burst. Raises StoppedMoving when no effect is left.
#include "effects/effect_behavior.h"
#include "engine/event.h"
#include "engine/math_types.h"

class Mover : public EffectBehavior {
public:
    Mover() : EffectBehavior(Wait::EndOfFrame, Restart::OnEachActivation) {}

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
    bool Bouncing() const { return bounce.running; }
    bool Wiggling() const { return wiggle.running; }
    bool Rotating() const { return rotating; }
    int JiggleState() const { return jiggleState; }

    void FixedUpdate() override;

private:
    void KickStart() override;
    void ResetJiggle();
    void StepJiggle();
    /// A decaying swing (the bounce's scale, the wiggle's rotation) and its restart delay.
    struct Swing {
        Engine::Vector3 amplitude;
        int counter = 0;  // steps until the next swing
        int delay = 0;    // steps until a rested swing starts again
        bool running = false;  // not ended for good (Bouncing, Wiggling)
        bool moving = false;   // between a start and its rest (BouncingActive, WigglingActive)
    };
    struct SwingSettings {
        Engine::Vector3 amount;
        int swingSteps;
        int restartDelay;
        bool randomDelay;
        bool burst;
        int threshold;  // the counters fire when they were below this before the step
    };
    enum class SwingStep { Waiting, Swung, Rested };
    static void ResetSwing(Swing& swing, const SwingSettings& settings);
    static SwingStep StepSwing(Swing& swing, const SwingSettings& settings);
    SwingSettings BounceSettings() const;
    SwingSettings WiggleSettings() const;
    static int NextDelay(int configured, bool random);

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
    Swing bounce, wiggle;
    bool rotating = false, rotatingActive = false;
    Engine::Vector3 Origin;  // where the jiggle swings around
    Engine::Vector3 jiggleOffsetNow;
    int jiggleDelay = 0;
    bool active = false;
};

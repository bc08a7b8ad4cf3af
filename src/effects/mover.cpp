/*
 * Moves, scales and turns one object from independent state machines advanced once per fixed step.
 * KickStart() copies the settings, converting times to steps, and records the current local
 * position as the jiggle's centre. FixedUpdate() steps the jiggle itself, while bounce and wiggle
 * share StepSwing(), which reports when a new amplitude must be written to the scale or rotation.
 * An effect that ends for good clears its running mark, and once no mark is left the component
 * goes idle and raises StoppedMoving.
 */
#include "effects/mover.h"

#include <cmath>

#include "effects/effect_support.h"
#include "engine/game_object.h"

using namespace Engine;
using EffectSupport::NearlyZero;

namespace {
// A jiggle leg ends within this distance of its target; at constant speed a leg
// moves this many units per unit of the per-step fraction.
constexpr float kArrivalDistance = 4;
// A JiggleSpeed of 0.5 s at 50 steps per second gives a fraction of 0.04, hence 8 units per step.
constexpr float kConstantSpeedFactor = 200;
// The negative sign swings to the opposite side each time while the size shrinks by a quarter: 4,
// -3, 2.25. From length 1, the 41st swing falls below the resting limit.
constexpr float kDecay = -0.75f;
constexpr float kScalePerAmplitude = 0.05f;
constexpr float kRotationPerAmplitude = 0.025f;
}  // namespace

void Mover::KickStart() {
    JiggleOffsetSet = JiggleOffset;
    // A zero duration gives fraction 1, so a smooth leg reaches its target in one step.
    JiggleSpeedSet = JiggleSpeed > 0 ? 1 / (JiggleSpeed * EffectSupport::StepsPerSecond()) : 1;
    JiggleRestartDelaySet = EffectSupport::Steps(JiggleRestartDelay);
    BounceMaxSet = BounceMax;
    BounceSpeedSet = EffectSupport::Steps(BounceSpeed);
    BounceRestartDelaySet = EffectSupport::Steps(BounceRestartDelay);
    WiggleMaxSet = WiggleMax;
    WiggleSpeedSet = EffectSupport::Steps(WiggleSpeed);
    WiggleRestartDelaySet = EffectSupport::Steps(WiggleRestartDelay);
    RotateSpeedSet = RotateSpeed;
    Origin = Object()->LocalPosition();
    ResetJiggle();
    ResetSwing(bounce, BounceSettings());
    ResetSwing(wiggle, WiggleSettings());
    rotating = rotatingActive = RotateSpeedSet != 0;
    active = jiggling || bounce.running || wiggle.running || rotating;
}

void Mover::ResetJiggle() {
    jiggleOffsetNow = JiggleOffsetSet;
    jiggleState = 0;
    jiggling = jigglingActive = !NearlyZero(JiggleOffsetSet);
    jiggleDelay = JiggleRestartDelaySet;
}

Mover::SwingSettings Mover::BounceSettings() const {
    // The bounce restarts when its counters were below 0, the wiggle below 1.
    return {BounceMaxSet, BounceSpeedSet, BounceRestartDelaySet, RandomBounceDelay, BurstBounce, 0};
}

Mover::SwingSettings Mover::WiggleSettings() const {
    return {WiggleMaxSet, WiggleSpeedSet, WiggleRestartDelaySet, RandomWiggleDelay, BurstWiggle, 1};
}

void Mover::ResetSwing(Swing& swing, const SwingSettings& settings) {
    swing.amplitude = settings.amount;
    swing.counter = settings.swingSteps;
    swing.running = swing.moving = !NearlyZero(settings.amount);
    swing.delay = settings.restartDelay;
}

int Mover::NextDelay(int configured, bool random) {
    if (!random) return configured;
    return static_cast<int>(EffectSupport::Spread(static_cast<float>(configured)));
}

// Legs run to Origin plus the offset, Origin minus the offset, then Origin. A leg counts as done
// within kArrivalDistance, so an offset that stays within 4 units produces no visible leg.
void Mover::StepJiggle() {
    GameObject* object = Object();
    if (!jigglingActive) {
        int before = jiggleDelay--;
        if (before < 0) {
            // Restart from where the object rests now.
            Origin = object->LocalPosition();
            jiggleOffsetNow = JiggleOffsetSet;
            jiggleState = 0;
            jigglingActive = true;
            jiggleDelay = NextDelay(JiggleRestartDelaySet, RandomJiggleDelay);
        }
        return;
    }
    Vector3 target = jiggleState == 0 ? Origin + jiggleOffsetNow : jiggleState == 1 ? Origin - jiggleOffsetNow : Origin;
    Vector3 position = object->LocalPosition();
    if (Vector3::Distance(position, target) > kArrivalDistance) {
        // SmoothIn governs the middle leg, SmoothOut the other two.
        bool smooth = (SmoothOut && jiggleState != 1) || (SmoothIn && jiggleState == 1);
        if (smooth) {
            object->SetLocalPosition(Vector3::LerpUnclamped(position, target, JiggleSpeedSet));
        } else {
            object->SetLocalPosition(Vector3::MoveTowards(position, target, JiggleSpeedSet * kConstantSpeedFactor));
        }
        return;
    }
    auto end = [&](bool forGood) {
        jigglingActive = false;
        if (forGood) jiggling = false;
    };
    if (Boing != 0) {
        // Each finished leg scales the offset: 10 with Boing 0.5 goes 5, 2.5, 1.25, 0.625, and the
        // jiggle rests after the fourth leg. A factor of magnitude 1 or more does not decay.
        jiggleOffsetNow = jiggleOffsetNow * Boing;
        jiggleState = (jiggleState + 1) % 3;
        if (std::fabs(jiggleOffsetNow.x) < 1 && std::fabs(jiggleOffsetNow.y) < 1) {
            object->SetLocalPosition(Origin);
            end(BurstJiggle);
        }
        return;
    }
    if (jiggleState < 2) {
        ++jiggleState;
        return;
    }
    if (BurstJiggle) {
        end(true);
    } else if (JiggleRestartDelaySet <= 0) {
        jiggleState = 0;
    } else {
        end(false);
    }
}

// With 10 swing steps, threshold 0 fires on the 12th step and threshold 1 on the 11th, because the
// value before the decrement is compared.
Mover::SwingStep Mover::StepSwing(Swing& swing, const SwingSettings& settings) {
    if (!swing.moving) {
        int before = swing.delay--;
        if (before < settings.threshold) {
            swing.amplitude = settings.amount;
            swing.counter = settings.swingSteps;
            swing.moving = true;
            swing.delay = NextDelay(settings.restartDelay, settings.randomDelay);
        }
        return SwingStep::Waiting;
    }
    int before = swing.counter--;
    if (before >= settings.threshold) return SwingStep::Waiting;
    swing.counter = settings.swingSteps;
    // Decay comes before the first report, so a BounceMax component of 4 first shows as -3, a
    // scale of 0.85.
    swing.amplitude = swing.amplitude * kDecay;
    if (!NearlyZero(swing.amplitude)) return SwingStep::Swung;
    swing.moving = false;
    if (settings.burst) swing.running = false;
    return SwingStep::Rested;
}

void Mover::FixedUpdate() {
    if (!active) return;
    if (jiggling) StepJiggle();
    GameObject* object = Object();
    if (bounce.running) {
        switch (StepSwing(bounce, BounceSettings())) {
            case SwingStep::Swung: object->SetLocalScale(Vector3::One() + bounce.amplitude * kScalePerAmplitude); break;
            case SwingStep::Rested: object->SetLocalScale(Vector3::One()); break;
            case SwingStep::Waiting: break;
        }
    }
    if (wiggle.running) {
        switch (StepSwing(wiggle, WiggleSettings())) {
            case SwingStep::Swung: {
                const Vector3 now = wiggle.amplitude * kRotationPerAmplitude;
                object->SetLocalRotation({now.x, now.y, now.z, 1});
                break;
            }
            case SwingStep::Rested: object->SetLocalRotation(Quaternion::Identity()); break;
            case SwingStep::Waiting: break;
        }
    }
    // Spin multiplies onto the rotation, so it must follow the wiggle, which assigns an absolute
    // rotation and would otherwise discard this step's turn.
    if (rotating) object->SetLocalRotation(object->LocalRotation() * Quaternion::AngleAxis(RotateSpeedSet, {0, 0, 1}));
    if (!jiggling && !bounce.running && !wiggle.running && !rotating) {
        // Cleared before the event, so handlers already see Active() as false.
        active = false;
        StoppedMoving.Invoke();
    }
}

void Mover::DeleteThisObject() { GameObject::Destroy(Object()); }

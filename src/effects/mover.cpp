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
constexpr float kConstantSpeedFactor = 200;
constexpr float kDecay = -0.75f;
constexpr float kScalePerAmplitude = 0.05f;
constexpr float kRotationPerAmplitude = 0.025f;
}  // namespace

void Mover::OnEnable() { StartSequence(StartAtEndOfFrame()); }
void Mover::OnDisable() { initialized = false; }

Platform::Sequence Mover::StartAtEndOfFrame() {
    co_await Platform::EndOfFrame();
    if (!initialized) {
        initialized = true;
        KickStart();
    }
}

void Mover::KickStart() {
    JiggleOffsetSet = JiggleOffset;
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
    ResetBounce();
    ResetWiggle();
    rotating = rotatingActive = RotateSpeedSet != 0;
    active = jiggling || bouncing || wiggling || rotating;
}

void Mover::ResetJiggle() {
    jiggleOffsetNow = JiggleOffsetSet;
    jiggleState = 0;
    jiggling = jigglingActive = !NearlyZero(JiggleOffsetSet);
    jiggleDelay = JiggleRestartDelaySet;
}

void Mover::ResetBounce() {
    bounceAmplitude = BounceMaxSet;
    bounceCounter = BounceSpeedSet;
    bouncing = bouncingActive = !NearlyZero(BounceMaxSet);
    bounceDelay = BounceRestartDelaySet;
}

void Mover::ResetWiggle() {
    wiggleAmplitude = WiggleMaxSet;
    wiggleCounter = WiggleSpeedSet;
    wiggling = wigglingActive = !NearlyZero(WiggleMaxSet);
    wiggleDelay = WiggleRestartDelaySet;
}

int Mover::NextDelay(int configured, bool random) const {
    if (!random) return configured;
    return static_cast<int>(EffectSupport::Spread(static_cast<float>(configured)));
}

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

void Mover::StepBounce() {
    GameObject* object = Object();
    if (!bouncingActive) {
        int before = bounceDelay--;
        if (before < 0) {
            bounceAmplitude = BounceMaxSet;
            bounceCounter = BounceSpeedSet;
            bouncingActive = true;
            bounceDelay = NextDelay(BounceRestartDelaySet, RandomBounceDelay);
        }
        return;
    }
    int before = bounceCounter--;
    if (before >= 0) return;
    bounceCounter = BounceSpeedSet;
    bounceAmplitude = bounceAmplitude * kDecay;
    if (NearlyZero(bounceAmplitude)) {
        object->SetLocalScale({1, 1, 1});
        bouncingActive = false;
        if (BurstBounce) bouncing = false;
        return;
    }
    object->SetLocalScale({1 + kScalePerAmplitude * bounceAmplitude.x, 1 + kScalePerAmplitude * bounceAmplitude.y,
                           1 + kScalePerAmplitude * bounceAmplitude.z});
}

void Mover::StepWiggle() {
    GameObject* object = Object();
    if (!wigglingActive) {
        int before = wiggleDelay--;
        if (before < 1) {
            wiggleAmplitude = WiggleMaxSet;
            wiggleCounter = WiggleSpeedSet;
            wigglingActive = true;
            wiggleDelay = NextDelay(WiggleRestartDelaySet, RandomWiggleDelay);
        }
        return;
    }
    int before = wiggleCounter--;
    if (before >= 1) return;
    wiggleCounter = WiggleSpeedSet;
    wiggleAmplitude = wiggleAmplitude * kDecay;
    if (NearlyZero(wiggleAmplitude)) {
        object->SetLocalRotation(Quaternion::Identity());
        wigglingActive = false;
        if (BurstWiggle) wiggling = false;
        return;
    }
    object->SetLocalRotation({kRotationPerAmplitude * wiggleAmplitude.x, kRotationPerAmplitude * wiggleAmplitude.y,
                              kRotationPerAmplitude * wiggleAmplitude.z, 1});
}

void Mover::FixedUpdate() {
    if (!active) return;
    if (jiggling) StepJiggle();
    if (bouncing) StepBounce();
    if (wiggling) StepWiggle();
    if (rotating) {
        Object()->SetLocalRotation(Object()->LocalRotation() * Quaternion::AngleAxis(RotateSpeedSet, {0, 0, 1}));
    }
    if (!jiggling && !bouncing && !wiggling && !rotating) {
        active = false;
        StoppedMoving.Invoke();
    }
}

void Mover::DeleteThisObject() { GameObject::Destroy(Object()); }

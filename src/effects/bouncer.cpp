/*
 * Swings an object's scale around its rest size, each swing smaller and in the opposite direction.
 * KickStart turns the settings in seconds into fixed steps, and Restart arms one bounce from them.
 * FixedUpdate then either swings, rests until the next Restart, or stops for good in burst mode.
 */
#include "effects/bouncer.h"

#include <cmath>

#include "effects/effect_support.h"
#include "engine/game_object.h"

using namespace Engine;

namespace {
constexpr float kDecay = -0.75f;
constexpr float kScalePerAmplitude = 0.05f;
constexpr float kRestAmplitude = 0.5f;  // a swing this small ends the bounce
}  // namespace

void Bouncer::KickStart() {
    // The settings are captured at the first start only; later changes to the public fields have
    // no effect on later starts.
    if (!StoredUserSettings) {
        StoredUserSettings = true;
        storedBounceMax = BounceMax;
        storedBounceSpeed = BounceSpeed;
        storedRestartDelay = BounceRestartDelay;
    }
    BounceMaxSet = storedBounceMax;
    BounceSpeedSet = EffectSupport::Steps(storedBounceSpeed);
    // A random delay is cut to whole seconds: a spread value of 2.7 becomes 2.
    float delaySeconds = RandomBounceDelay ? std::trunc(EffectSupport::Spread(storedRestartDelay)) : storedRestartDelay;
    BounceRestartDelaySet = EffectSupport::Steps(delaySeconds);
    Restart();
    active = true;
}

void Bouncer::Restart() {
    delayCounter = BounceRestartDelaySet;
    amplitude = BounceMaxSet;
    swingCounter = 0;
    // A bounce too small to show ends at its first step (and still reports a burst).
    bouncing = true;
}

void Bouncer::FixedUpdate() {
    if (!active) return;
    GameObject* object = Object();
    if (bouncing) {
        // The counter starts at 0, so the first step swings at once. With 4 steps per swing,
        // changes come at steps 1, 5 and 9.
        if (--swingCounter > 0) return;
        swingCounter = BounceSpeedSet;
        if (amplitude.Length() > kRestAmplitude) {
            // An amplitude of 4 becomes -3, then 2.25, which moves the scale by -0.15 and then by
            // 0.1125.
            amplitude = amplitude * kDecay;
            object->SetLocalScale(Scale + amplitude * kScalePerAmplitude);
            return;
        }
        object->SetLocalScale(Scale);
        bouncing = false;
        if (BurstBounce) {
            active = false;
            StoppedMoving.Invoke();
        }
        return;
    }
    // Compared before the decrement, so a delay of 3 rests three steps and restarts on the fourth.
    int before = delayCounter--;
    if (before <= 0) Restart();
}

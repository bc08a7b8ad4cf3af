#include "effects/effect_support.h"

#include "engine/time.h"
#include "platform/random.h"

namespace EffectSupport {

float Spread(float value) { return Platform::Random::Range(rndlo * value, rndhi * value); }

float StepsPerSecond() { return 1.f / Engine::Time::FixedDeltaTime(); }

int Steps(float seconds) {
    // A small tolerance so that 0.35 s at 50 steps per second is 17 steps, not 16.
    return static_cast<int>(seconds * StepsPerSecond() + 1e-4f);
}

bool NearlyZero(Engine::Vector3 v) { return v.Length() < 1e-5f; }

}  // namespace EffectSupport

#pragma once
// Helpers shared by the effects toolkit: the random spread of a setting, whole
// fixed-step counts from seconds, and the test for vectors that have decayed to zero.
#include "engine/math_types.h"

namespace EffectSupport {

/// The class constants of the random spread: a value v becomes uniform in [0.5 v, 1.5 v].
constexpr float rndlo = 0.5f;
constexpr float rndhi = 1.5f;

/// v drawn from its random spread.
float Spread(float value);
/// The number of fixed steps in `seconds` (truncated).
int Steps(float seconds);
/// Fixed steps per second as a float.
float StepsPerSecond();
/// Whether a vector is zero within 1e-5 (decayed amplitudes count as zero).
bool NearlyZero(Engine::Vector3 v);

}  // namespace EffectSupport

/*
 * Activation starts a waiting coroutine that re-checks the initialized mark before KickStart(), so
 * two activations during one wait still start the effect once.
 */
#include "effects/effect_behavior.h"

void EffectBehavior::OnEnable() {
    if (!initialized) StartSequence(StartAfterWait());
}

void EffectBehavior::OnDisable() {
    if (restart == Restart::OnEachActivation) initialized = false;
}

Platform::Sequence EffectBehavior::StartAfterWait() {
    if (wait == Wait::EndOfFrame) {
        co_await Platform::EndOfFrame();
    } else {
        co_await Platform::NextFrame();
    }
    if (!initialized) {
        initialized = true;
        KickStart();
    }
}

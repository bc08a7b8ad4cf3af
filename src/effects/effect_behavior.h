#pragma once
// EffectBehavior: the start-up that every effect of the toolkit shares. When the
// object becomes active the effect waits (for the end of that frame, or for the next
// frame), then starts through KickStart() unless it has started since its last
// deactivation; effects that start only once keep that mark across deactivations.
// Waiting lets the code that added the component fill in its settings first.
#include "engine/component.h"

class EffectBehavior : public Engine::Component {
public:
    /// Whether the effect has started (since its last deactivation, for most effects).
    bool Initialized() const { return initialized; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    enum class Wait { EndOfFrame, NextFrame };
    enum class Restart { OnEachActivation, Once };
    EffectBehavior(Wait wait, Restart restart) : wait(wait), restart(restart) {}

    /// Starts the effect; `initialized` is already set.
    virtual void KickStart() = 0;

    bool initialized = false;

private:
    Platform::Sequence StartAfterWait();

    Wait wait;
    Restart restart;
};

#pragma once
// ShadowLight: a light point for drop shadows. It can follow the device's tilt (kept
// inside its parent's rectangle) or another object's local position.
#include "effects/effect_behavior.h"
#include "engine/game_object.h"
#include "engine/math_types.h"

class ShadowLight : public EffectBehavior {
public:
    ShadowLight() : EffectBehavior(Wait::NextFrame, Restart::OnEachActivation) {}

    float LightSpeed = 10;
    bool DeviceControlsLight = false;
    bool HideLight = true;
    Engine::GameObject* PositionSource = nullptr;
    bool IgnoreSourceX = false;
    bool IgnoreSourceY = false;

    bool Active() const { return active; }

    void FixedUpdate() override;

private:
    void KickStart() override;

    bool active = false;
    float calibratey = 0;
    Engine::Box rect;
    Engine::Vector3 origin;
    Engine::Vector3 originmod;
};

#pragma once
// Shadow: on a picture, creates its soft drop shadow once: a "shadow" object with a
// ShadowController in the shadow box (the manager's or its own), using the manager's
// shared settings or its own. The shadow follows the caster from then on.
#include <memory>

#include "effects/effect_behavior.h"
#include "engine/math_types.h"
#include "engine/picture.h"

class ShadowLight;

class Shadow : public EffectBehavior {
public:
    Shadow() : EffectBehavior(Wait::EndOfFrame, Restart::OnEachActivation) {}

    bool UseShadowManager = false;
    Engine::Vector2 Offset{6, -6};
    int MaxLength = 20;
    float ShadowFade = 0;
    Engine::Color ShadowColour{0, 0, 0, 0.5f};
    Engine::GameObject* ShadowBox = nullptr;
    ShadowLight* Light = nullptr;
    Engine::GameObject* PositionSource = nullptr;
    Engine::GameObject* RotationSource = nullptr;
    Engine::GameObject* ScalingSource = nullptr;
    Engine::PicturePtr ShadowSprite;

    bool Active() const { return active; }
    /// The shadow object made at start, or null.
    Engine::GameObject* ShadowObject() const;
    void DeleteThisObject();

    void OnDisable() override;

private:
    void KickStart() override;

    bool active = false;
    std::weak_ptr<Engine::GameObject> shadow;
};

#pragma once
// ShadowController: keeps one drop shadow placed under its caster at each fixed step:
// offset away from the light (or the fixed offset), faded with distance, never more
// opaque than the caster, scaled and turned like its sources. Destroys the shadow
// when the caster is gone or inactive.
#include <memory>

#include "effects/effect_behavior.h"
#include "engine/math_types.h"

namespace Engine {
class Image;
class CanvasGroup;
class GameObject;
}  // namespace Engine
class ShadowLight;

class ShadowController : public EffectBehavior {
public:
    ShadowController() : EffectBehavior(Wait::NextFrame, Restart::OnEachActivation) {}

    bool active = false;
    std::weak_ptr<Engine::GameObject> parent;  // the caster
    Engine::Vector2 offset;
    Engine::Image* image = nullptr;
    int maxlength = 20;
    ShadowLight* lightsource = nullptr;
    Engine::GameObject* positionsource = nullptr;
    Engine::GameObject* rotationsource = nullptr;
    Engine::GameObject* scalingsource = nullptr;
    float shadowfade = 0;
    Engine::Color colorset{0, 0, 0, 0.5f};
    Engine::CanvasGroup* parentcgroup = nullptr;
    Engine::Color color;
    float alpha = 0;

    void FixedUpdate() override;

private:
    void KickStart() override;
    Engine::Vector2 currentOffset;
};

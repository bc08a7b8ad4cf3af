#pragma once
// ShadowManager: the shared shadow settings of a scene, found on first use.
#include "engine/component.h"
#include "engine/math_types.h"

class ShadowLight;

class ShadowManager : public Engine::Component {
public:
    /// The manager of the scene, or null (looked up in the tree while none is known).
    static ShadowManager* instance();

    Engine::Vector2 Offset{6, -6};
    int MaxLength = 20;
    float ShadowFade = 0;
    Engine::Color ShadowColour{0, 0, 0, 0.5f};
    Engine::GameObject* ShadowBox = nullptr;
    ShadowLight* Light = nullptr;
    Engine::GameObject* PositionSource = nullptr;
    Engine::GameObject* RotationSource = nullptr;
    Engine::GameObject* ScalingSource = nullptr;

    ~ShadowManager() override;
    void Awake() override;
    void OnDestroy() override;
};

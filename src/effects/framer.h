#pragma once
// Framer: frame-by-frame animation of a list of pictures on a child object named
// "animator", a frame every AnimationSpeed seconds, with a delay between loops (a
// burst plays once). Needs at least two frames.
#include <string>
#include <vector>

#include "effects/effect_behavior.h"
#include "engine/math_types.h"
#include "engine/picture.h"

namespace Engine {
class Image;
}

class Framer : public EffectBehavior {
public:
    Framer() : EffectBehavior(Wait::NextFrame, Restart::Once) {}

    std::vector<Engine::PicturePtr> SpriteImage;
    int AnimationFrame = 0;
    float AnimationSpeed = 0.1f;  // seconds per frame
    float LoopDelay = 0;          // seconds between loops
    bool RandomAnimate = false;
    bool RandomStart = false;
    bool RandomLoopDelay = false;
    bool BurstAnimation = false;
    bool AnimateOnEnable = false;
    std::string AnimationMaterial;  // no materials in this engine; kept for templates
    Engine::Color AnimationColor = Engine::Color::White();

    bool Active() const { return active; }
    int CurrentFrame() const { return AnimationFrameSet; }
    Engine::GameObject* Obj() const { return obj; }
    /// Destroys the component's object.
    void DeleteThisObject();

    void FixedUpdate() override;

private:
    void KickStart() override;
    void Show();
    void Stop();

    int LoopDelaySet = 0;
    int AnimationSpeedSet = 0;
    int AnimationFrameSet = 0;
    int AnimationSpeedRestore = 0;
    int LoopDelayRestore = 0;
    Engine::GameObject* obj = nullptr;
    Engine::Image* Img = nullptr;
    bool active = false;
};

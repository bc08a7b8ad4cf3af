#pragma once
// Fader: a child overlay picture named "fader" that fades in, holds, fades out and,
// after a loop delay, starts again (once with BurstFader). Starts once per object.
#include <string>

#include "effects/effect_behavior.h"
#include "engine/math_types.h"
#include "engine/picture.h"

namespace Engine {
class Image;
}

class Fader : public EffectBehavior {
public:
    Fader() : EffectBehavior(Wait::EndOfFrame, Restart::Once) {}

    float FadeIn = 0;         // seconds
    float FadeDelay = 0;      // seconds at full opacity
    float FadeOut = 0;        // seconds
    float FadeLoopDelay = 0;  // seconds between loops
    bool RandomFadeIn = false;
    bool RandomFadeDelay = false;
    bool RandomFadeOut = false;
    bool RandomDelay = false;
    bool BurstFader = false;
    std::string FaderMaterial;  // the engine has no materials; kept for templates
    Engine::PicturePtr SpriteImage;
    Engine::Color Colour = Engine::Color::White();

    bool Active() const { return active; }
    Engine::GameObject* Obj() const { return obj; }
    float Opacity() const { return ColourSet.a; }
    /// Destroys the component's object.
    void DeleteThisObject();

    void FixedUpdate() override;

private:
    void KickStart() override;
    void Reset();

    Engine::GameObject* obj = nullptr;
    Engine::Image* Img = nullptr;
    Engine::Color storedColour;
    Engine::Color ColourSet;
    float FadeInSet = 0, FadeOutSet = 0;  // opacity per step
    int FadeDelaySet = 0, FadeLoopDelaySet = 0;
    float storedFadeIn = 0, storedFadeOut = 0;
    int storedFadeDelay = 0, storedLoopDelay = 0;
    bool fadingIn = false;
    bool active = false;
};

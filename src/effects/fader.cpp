/*
 * Runs one overlay picture through a cycle of loop delay, fade-in, hold and fade-out, counted in
 * fixed steps. KickStart() converts the settings once into stored values, Reset() draws the
 * working values for a cycle from them, and FixedUpdate() advances whichever phase is current and
 * writes the clamped opacity to the picture. Since Reset() runs at the start as well, the loop
 * delay also precedes the first fade.
 */
#include "effects/fader.h"

#include <algorithm>

#include "effects/effect_support.h"
#include "engine/game_object.h"
#include "engine/image.h"

using namespace Engine;

namespace {
// A fade of no length completes in one step.
float PerStep(float seconds) { return seconds > 0 ? 1 / (seconds * EffectSupport::StepsPerSecond()) : 2; }
}  // namespace

void Fader::KickStart() {
    if (FadeIn == 0 && FadeOut == 0) return;
    storedFadeIn = FadeIn;
    storedFadeOut = FadeOut;
    storedFadeDelay = EffectSupport::Steps(FadeDelay);
    storedLoopDelay = EffectSupport::Steps(FadeLoopDelay);
    GameObject* owner = Object();
    obj = GameObject::Create("fader", owner);
    obj->SetLocalRotation({});
    obj->SetLocalScale({1, 1, 1});
    obj->SetLocalPosition({0, 0, 0});
    obj->SetPivot(owner->Pivot());
    obj->SetSize(owner->Size());
    Img = obj->AddComponent<Image>(SpriteImage, Colour.WithAlpha(0));
    Img->SetRaycastTarget(false);
    storedColour = Colour.WithAlpha(0);
    Reset();
    active = true;
}

void Fader::Reset() {
    ColourSet = storedColour;
    // Opacity per step: 0.5 s at 50 steps per second gives 1 / 25 = 0.04, and a spread duration of
    // 0.25 to 0.75 s gives 0.08 down to about 0.027.
    FadeInSet = PerStep(RandomFadeIn ? EffectSupport::Spread(storedFadeIn) : storedFadeIn);
    FadeOutSet = PerStep(RandomFadeOut ? EffectSupport::Spread(storedFadeOut) : storedFadeOut);
    FadeDelaySet = RandomFadeDelay ? static_cast<int>(EffectSupport::Spread(static_cast<float>(storedFadeDelay)))
                                   : storedFadeDelay;
    FadeLoopDelaySet = RandomDelay ? static_cast<int>(EffectSupport::Spread(static_cast<float>(storedLoopDelay)))
                                   : storedLoopDelay;
    fadingIn = true;
    if (storedFadeIn == 0 && FadeLoopDelaySet == 0) ColourSet.a = 1;
}

void Fader::FixedUpdate() {
    if (!active || !Img) return;
    if (FadeLoopDelaySet > 0) {
        // Without a fade-in the picture must appear at full opacity as the delay ends, because the
        // fade-in branch below is skipped.
        if (FadeLoopDelaySet == 1) ColourSet.a = storedFadeIn > 0 ? 0.f : 1.f;
        --FadeLoopDelaySet;
    } else if (fadingIn && storedFadeIn > 0) {
        ColourSet.a += FadeInSet;
        if (ColourSet.a > 1) fadingIn = false;
    } else if (FadeDelaySet > 0) {
        fadingIn = false;
        --FadeDelaySet;
    } else {
        fadingIn = false;
        ColourSet.a -= FadeOutSet;
        if (ColourSet.a < 0) {
            Reset();
            if (BurstFader) active = false;
        }
    }
    Img->SetColor(ColourSet.WithAlpha(std::clamp(ColourSet.a, 0.f, 1.f)));
}

void Fader::DeleteThisObject() { GameObject::Destroy(Object()); }

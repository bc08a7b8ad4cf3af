#pragma once
// CardHighlighter: a glowing frame behind a fan, a meld or a button. It presents itself
// (fades in over a second while the frame swells and settles), then pulses between two
// opacities; it can also fade in quickly (Show) and fade out (Hide). It animates on the
// fixed step of the frame loop, with speeds in alpha per step so that the timings hold
// in seconds. The frame is the image on the highlighter's own object.
#include <string>

#include "engine/component.h"

namespace Engine {
class Image;
}

class CardHighlighter : public Engine::Component {
public:
    enum class State : int { None = 0, Present = 1, Pulse = 2, Flash = 3, FadeIn = 4, FadeOut = 5 };

    // Settings.
    /// Seconds of a present from transparent to full opacity.
    float presentTime = 1;
    /// Seconds of the frame's swell during a present (it settles in the same time).
    float presentScaleTime = 0.5f;
    /// Seconds of a fade in or out.
    float fadeTime = 0.2f;
    /// Seconds of one half of a pulse.
    float pulseTime = 2.5f;
    /// The pulse's opacities, 0..255.
    float alphaLow = 128;
    float alphaHigh = 255;
    /// How much the frame swells (a fraction of the shorter side's scale).
    float scaleModifier = 0.1f;

    State GetState() const { return state; }
    float CurrentAlpha() const { return currentAlpha; }
    float CurrentScaleX() const { return currentScaleX; }
    float CurrentScaleY() const { return currentScaleY; }
    /// The largest scale of a present.
    float ScaleMaxTargetX() const { return scaleMaxTargetX; }
    float ScaleMaxTargetY() const { return scaleMaxTargetY; }

    /// Shows the object and presents the frame after `delay` seconds.
    void Present(float delay);
    /// Shows the object and fades in, unless it is pulsing or fading in already.
    void Show();
    /// Fades out, unless nothing shows.
    void Hide();
    /// At once: transparent, state None, scale back to its minimum.
    void Clear();
    /// Sets the size of the frame.
    void Resize(float width, float height);
    float Width() const;
    float Height() const;
    /// Takes the image, sets it transparent and computes the speeds from the settings
    /// and the fixed step. A missing image is logged; the highlighter then keeps
    /// working without drawing.
    void Initialize();

    void Awake() override;
    void FixedUpdate() override;

private:
    Platform::Sequence PresentAfter(float delay);
    void InitializeScale();
    void StepScale();
    void StepAlpha();
    void ApplyAlpha();

    State state = State::None;
    bool isInitialized = false;
    Engine::Image* image = nullptr;
    float presentSpeed = 0;
    float fadeSpeed = 0;
    float pulseSpeed = 0;
    /// The pulse's direction: +1 brightening, -1 dimming.
    float pulseDirection = -1;
    float currentAlpha = 0;
    float currentScaleX = 1, currentScaleY = 1;
    float scaleSpeedX = 0, scaleSpeedY = 0;
    float scaleMinTargetX = 1, scaleMaxTargetX = 1;
    float scaleMinTargetY = 1, scaleMaxTargetY = 1;
    /// During a present: whether the frame is still swelling.
    bool swelling = false;
};

/*
 * Drives the opacity and scale of one image as a small state machine advanced on the fixed step.
 * Present, Show and Hide only choose the state; FixedUpdate then moves the scale and alpha towards
 * their limits and writes them out. A finished present or fade in passes into Pulse, which runs
 * until another call changes the state, and a finished fade out returns to None. Initialize has to
 * run before the first step, since it computes the speeds.
 */
#include "table/card_highlighter.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/time.h"
#include "platform/log.h"

void CardHighlighter::Awake() { Initialize(); }

void CardHighlighter::Initialize() {
    image = Object()->GetComponent<Engine::Image>();
    if (!image) Platform::Log::Warning("Highlighter: Missing Highlighter Image on " + Object()->Name());
    currentAlpha = 0;
    ApplyAlpha();
    float dt = Engine::Time::FixedDeltaTime();
    // Speeds are alpha per fixed step. With a step of 0.02 s and the default settings, a present
    // adds 5.1 per step for 50 steps, a fade 25.5 for 10, and half a pulse 1.016 for 125. Later
    // changes to these times or alphas do not alter the speeds until Initialize runs again.
    presentSpeed = alphaHigh * dt / presentTime;
    fadeSpeed = alphaHigh * dt / fadeTime;
    pulseSpeed = (alphaHigh - alphaLow) * dt / pulseTime;
    InitializeScale();
    isInitialized = true;
}

void CardHighlighter::InitializeScale() {
    // The scale the object has at this moment becomes the resting scale that the frame settles
    // back to.
    Engine::Vector3 scale = Object()->LocalScale();
    scaleMinTargetX = currentScaleX = scale.x;
    scaleMinTargetY = currentScaleY = scale.y;
    // Both sides grow by the same length: the longer side by a smaller fraction.
    Engine::Vector2 size = Object()->Size();
    float growthX = scaleModifier, growthY = scaleModifier;
    // For a 200 by 100 frame and a modifier of 0.1, x grows by 0.05 and y by 0.1, which is 10
    // units on both sides.
    if (size.x > size.y && size.x > 0) growthX = scaleModifier * size.y / size.x;
    if (size.y > size.x && size.y > 0) growthY = scaleModifier * size.x / size.y;
    scaleMaxTargetX = scaleMinTargetX + growthX;
    scaleMaxTargetY = scaleMinTargetY + growthY;
    float dt = Engine::Time::FixedDeltaTime();
    // Each speed is proportional to its own growth, so both sides reach their maximum together.
    scaleSpeedX = growthX * dt / presentScaleTime;
    scaleSpeedY = growthY * dt / presentScaleTime;
    swelling = true;
}

void CardHighlighter::ApplyAlpha() {
    if (image) image->SetColor(Engine::Color::White().WithAlpha(currentAlpha / 255.f));
}

void CardHighlighter::Present(float delay) {
    Object()->SetActive(true);
    StartSequence(PresentAfter(delay));
}

Platform::Sequence CardHighlighter::PresentAfter(float delay) {
    // Until the delay has passed, the previous state keeps running; the alpha then rises from
    // whatever value it has reached.
    co_await Platform::WaitForSeconds(delay);
    state = State::Present;
    InitializeScale();
}

void CardHighlighter::Show() {
    Object()->SetActive(true);
    // A fade in continues from the current alpha, so showing during a fade out turns it round
    // without a jump.
    if (state != State::Pulse && state != State::FadeIn) state = State::FadeIn;
}

void CardHighlighter::Hide() {
    if (state != State::None) state = State::FadeOut;
}

void CardHighlighter::Clear() {
    // Clear may come before Awake; the resting scale must be read first, or the defaults of 1
    // would overwrite the object's own scale.
    if (!isInitialized) Initialize();
    currentAlpha = 0;
    ApplyAlpha();
    state = State::None;
    currentScaleX = scaleMinTargetX;
    currentScaleY = scaleMinTargetY;
    Engine::Vector3 scale = Object()->LocalScale();
    Object()->SetLocalScale({currentScaleX, currentScaleY, scale.z});
}

// The swell keeps the growth computed for the old size until InitializeScale runs again.
void CardHighlighter::Resize(float width, float height) { Object()->SetSize({width, height}); }
float CardHighlighter::Width() const { return Object()->Size().x; }
float CardHighlighter::Height() const { return Object()->Size().y; }

void CardHighlighter::FixedUpdate() {
    if (state == State::None) return;
    StepScale();
    StepAlpha();
    ApplyAlpha();
}

void CardHighlighter::StepScale() {
    if (state == State::Present && swelling) {
        currentScaleX = std::min(currentScaleX + scaleSpeedX, scaleMaxTargetX);
        currentScaleY = std::min(currentScaleY + scaleSpeedY, scaleMaxTargetY);
        // std::min clamps both values exactly to their targets, so this test is sure to be met.
        if (currentScaleX >= scaleMaxTargetX && currentScaleY >= scaleMaxTargetY) swelling = false;
    } else {
        // Settling after the swell, and in every other state: back to the minimum.
        currentScaleX = std::max(currentScaleX - scaleSpeedX, scaleMinTargetX);
        currentScaleY = std::max(currentScaleY - scaleSpeedY, scaleMinTargetY);
    }
    Engine::Vector3 scale = Object()->LocalScale();
    Object()->SetLocalScale({currentScaleX, currentScaleY, scale.z});
}

void CardHighlighter::StepAlpha() {
    switch (state) {
        case State::Present:
            currentAlpha += presentSpeed;
            if (currentAlpha >= alphaHigh) {
                currentAlpha = alphaHigh;
                // The pulse takes over at full opacity and therefore starts by dimming.
                state = State::Pulse;
                pulseDirection = -1;
            }
            break;
        case State::Pulse:
            currentAlpha += pulseDirection * pulseSpeed;
            // Clamping before turning keeps a step that overshoots from carrying the alpha past
            // either limit.
            if (currentAlpha >= alphaHigh) {
                currentAlpha = alphaHigh;
                pulseDirection = -1;
            } else if (currentAlpha <= alphaLow) {
                currentAlpha = alphaLow;
                pulseDirection = 1;
            }
            break;
        case State::FadeIn:
            if (currentAlpha < alphaHigh) currentAlpha = std::min(currentAlpha + fadeSpeed, alphaHigh);
            if (currentAlpha >= alphaHigh) {
                state = State::Pulse;
                pulseDirection = -1;
            }
            break;
        case State::FadeOut:
            // The fade speed is set for the full range, so a dimmer frame vanishes sooner: at 25.5
            // per step, 128 takes 6 steps instead of 10.
            if (currentAlpha > 0) currentAlpha = std::max(currentAlpha - fadeSpeed, 0.f);
            if (currentAlpha <= 0) state = State::None;
            break;
        case State::None:
        case State::Flash: break;
    }
}

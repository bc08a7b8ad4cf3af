#pragma once
// Pop: the entry and exit of a dialog. On activation the dialog slides in from the
// side given by scrollInDirection (or stays in place) while its opacity group fades
// in, then raises bumpInComplete; BumpOut() slides it out to scrollOutDirection while
// fading out, puts it back at its rest position and raises bumpOutComplete. Works at
// the fixed step; both movement and fade take 0.35 s.
#include "engine/canvas_group.h"
#include "effects/effect_behavior.h"
#include "engine/event.h"
#include "engine/game_object.h"

class Pop : public EffectBehavior {
public:
    Pop() : EffectBehavior(Wait::EndOfFrame, Restart::OnEachActivation) {}

    enum class ScrollDirections { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };

    static constexpr float bumpSpeed = 0.35f;
    static constexpr float fadeSpeed = 0.35f;
    static constexpr float defaultAlpha = 1;

    // Template fields.
    Engine::GameObject* fadeTransform = nullptr;
    Engine::GameObject* bumpTransform = nullptr;
    ScrollDirections scrollInDirection = ScrollDirections::None;
    ScrollDirections scrollOutDirection = ScrollDirections::None;
    Engine::Event bumpInComplete;
    Engine::Event bumpOutComplete;

    /// Restarts the entry from the start position.
    void BumpIn();
    /// Starts the exit from where the object is now.
    void BumpOut();

    bool Busy() const { return busy; }
    Engine::Vector3 RestPosition() const { return posMid; }
    Engine::Vector3 StartPosition() const { return posStart; }
    Engine::Vector3 EndPosition() const { return posEnd; }

    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    void KickStart() override;
    Engine::CanvasGroup* FadeGroup() const;

    Engine::Vector3 posStart, posMid, posEnd, posTarget;
    float fadeTimeSet = 0;
    float currentLerpTime = 0;
    bool bumpInActive = false;
    bool bumpOutActive = false;
    bool fadeInActive = false;
    bool fadeOutActive = false;
    bool busy = false;
};

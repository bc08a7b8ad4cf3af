#pragma once
// Bump: a configurable entry, pause and exit. The object moves in from an offset (or
// from beyond the edge of a source area), optionally fading in, rests for a pause,
// then moves out and fades out, either by itself or when TriggerBumpOut() is called.
// Raises BumpInComplete and BumpOutComplete; can destroy its object at the end.
#include "engine/canvas_group.h"
#include "effects/effect_behavior.h"
#include "engine/event.h"
#include "engine/game_object.h"

class Bump : public EffectBehavior {
public:
    Bump() : EffectBehavior(Wait::EndOfFrame, Restart::OnEachActivation) {}

    /// The template settings of a Bump.
    struct clsBump {
        Engine::GameObject* SourceScene = nullptr;
        Engine::GameObject* SourceObject = nullptr;
        Engine::Vector2 BumpInOffset;
        Engine::Vector2 BumpOutOffset;
        bool NoLerp = false;
        bool TriggerBumpOut = false;
        float BumpSpeed = 1;
        float FadeIn = 0;
        float FadeOut = 0;
        float BumpPause = 0;
        float DefaultAlpha = 1;
        bool DeleteMe = false;
        Engine::Event BumpInComplete;
        Engine::Event BumpOutComplete;
        // Working state.
        Engine::Vector2 ObjSize;
        Engine::Vector3 TargetIn;
        Engine::Vector3 TargetOut;
        bool ActiveFadeIn = false;
        bool ActiveFadeOut = false;
        bool ActiveBumpIn = false;
        bool ActiveBumpOut = false;
        bool Active = false;
    };

    clsBump bump;

    /// Lets an exit that waits for a trigger begin (and ends any pause).
    void TriggerBumpOut();
    void DeleteThisObject();

    Engine::Vector3 RestPosition() const { return CurrentPosition; }
    /// Whether the exit still waits for TriggerBumpOut().
    bool WaitingForTrigger() const { return waitingForTrigger; }

    void OnDisable() override;
    void FixedUpdate() override;

private:
    void KickStart() override;
    void Reset();
    bool MoveTowards(Engine::Vector3 target);

    Engine::GameObject* SourceSceneSet = nullptr;
    Engine::GameObject* SourceObjectSet = nullptr;
    Engine::Vector2 BumpInOffsetSet;
    Engine::Vector2 BumpOutOffsetSet;
    bool NoLerpSet = false;
    bool TriggerBumpOutSet = false;
    float BumpSpeedSet = 1;
    float FadeInSet = 0;
    float FadeOutSet = 0;
    float BumpPauseSet = 0;
    float DefaultAlphaSet = 1;
    Engine::Vector3 CurrentPosition;
    bool StoreCurrentPosition = false;
    Engine::Vector3 startPos;
    float currentLerpTime = 0;
    Engine::CanvasGroup* group = nullptr;
    // An entry or exit that has begun and not yet been reported.
    bool entryPending = false;
    bool exitPending = false;
    // The exit waits for TriggerBumpOut(); the object is kept until then.
    bool waitingForTrigger = false;
    // TriggerBumpOut() came before the start: the exit then follows the pause.
    bool triggeredEarly = false;
    // Started since the last activation.
    bool kickedOff = false;
};

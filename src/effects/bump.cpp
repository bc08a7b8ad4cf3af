/*
 * Moves an object in to its resting place, holds it for a pause and moves it out again, with
 * optional fades of its canvas group. KickStart copies the settings, works out both end points and
 * converts times into per-step amounts. FixedUpdate then advances whichever of the four Active
 * flags are set and raises the completion events. TriggerBumpOut releases an exit that was held
 * back, and may be called before the start as well as after it.
 */
#include "effects/bump.h"

#include <cmath>

#include "effects/effect_support.h"
#include "engine/time.h"

using namespace Engine;

// Clearing kickedOff makes a trigger that arrives while disabled count as early, so the next start
// honours it.
void Bump::OnDisable() {
    EffectBehavior::OnDisable();
    kickedOff = false;
}

// Works on copies because KickStart overwrites speed, fades and pause with per-step values; the
// configured ones stay intact for the next start.
void Bump::Reset() {
    SourceSceneSet = bump.SourceScene;
    SourceObjectSet = bump.SourceObject;
    BumpInOffsetSet = bump.BumpInOffset;
    BumpOutOffsetSet = bump.BumpOutOffset;
    NoLerpSet = bump.NoLerp;
    // An early trigger turns the held exit into an ordinary one for this run, and is then used up.
    TriggerBumpOutSet = bump.TriggerBumpOut && !triggeredEarly;
    triggeredEarly = false;
    BumpSpeedSet = bump.BumpSpeed;
    FadeInSet = bump.FadeIn;
    FadeOutSet = bump.FadeOut;
    BumpPauseSet = bump.BumpPause;
    DefaultAlphaSet = bump.DefaultAlpha;
    bump.ActiveFadeIn = bump.ActiveFadeOut = bump.ActiveBumpIn = bump.ActiveBumpOut = false;
}

namespace {
// The start or end of a movement beyond the edge of the source area, per axis: a
// positive offset gives the far side, a negative one the near side, zero the rest.
float EdgeComponent(float offset, float rest, float halfArea, float halfObject) {
    // Only the sign of the offset matters here. With a half area of 400 and a half object of 50,
    // any positive offset gives 450 and any negative one -450, just outside the edge.
    if (offset > 0) return halfArea + halfObject;
    if (offset < 0) return -(halfArea + halfObject);
    return rest;
}
}  // namespace

void Bump::KickStart() {
    Reset();
    GameObject* object = Object();
    // The resting place is stored at the first start only. A later start could find the object at
    // its exit point and would otherwise take that as its home.
    if (!StoreCurrentPosition) {
        CurrentPosition = object->LocalPosition();
        StoreCurrentPosition = true;
    }
    GameObject* source = SourceObjectSet ? SourceObjectSet : object;
    bump.ObjSize = source->Size() / 2;
    if (SourceSceneSet) {
        Vector2 halfArea = SourceSceneSet->Size() / 2;
        if (BumpInOffsetSet.x == 0) bump.ObjSize.x = 0;
        if (BumpInOffsetSet.y == 0) bump.ObjSize.y = 0;
        Vector2 half = source->Size() / 2;
        bump.TargetIn = {EdgeComponent(BumpInOffsetSet.x, CurrentPosition.x, halfArea.x, half.x),
                         EdgeComponent(BumpInOffsetSet.y, CurrentPosition.y, halfArea.y, half.y), CurrentPosition.z};
        bump.TargetOut = {EdgeComponent(BumpOutOffsetSet.x, CurrentPosition.x, halfArea.x, half.x),
                          EdgeComponent(BumpOutOffsetSet.y, CurrentPosition.y, halfArea.y, half.y),
                          CurrentPosition.z};
    } else {
        // Without a source area the offsets are plain distances from the resting place.
        bump.TargetIn = CurrentPosition + Vector3(BumpInOffsetSet);
        bump.TargetOut = CurrentPosition + Vector3(BumpOutOffsetSet);
    }
    const bool hasExitMovement = !(BumpOutOffsetSet == Vector2{});
    bump.ActiveBumpIn = !(BumpInOffsetSet == Vector2{});
    bump.ActiveBumpOut = hasExitMovement && !TriggerBumpOutSet;
    // Without an entry offset TargetIn equals the resting place, so the object simply starts
    // there.
    object->SetLocalPosition(bump.TargetIn);

    group = object->GetComponent<CanvasGroup>();
    if (group) {
        if (FadeInSet > 0) {
            bump.ActiveFadeIn = true;
            group->SetAlpha(0);
        } else {
            group->SetAlpha(DefaultAlphaSet);
        }
        if (FadeOutSet > 0) {
            if (!bump.ActiveFadeIn) group->SetAlpha(DefaultAlphaSet);
            bump.ActiveFadeOut = !TriggerBumpOutSet;
        }
    }

    const float fps = EffectSupport::StepsPerSecond();
    if (NoLerpSet) {
        // One speed for both movements, set by the entry; an object without an entry
        // movement takes the exit's distance so that its exit still arrives.
        float steps = std::fmax(1.f, BumpSpeedSet * fps);
        // For example, 0.5 seconds at 50 steps per second is 25 steps, so a distance of 100 gives
        // 4 units per step.
        float distance = Vector3::Distance(bump.TargetIn, CurrentPosition);
        if (distance == 0) distance = Vector3::Distance(bump.TargetOut, CurrentPosition);
        BumpSpeedSet = distance / steps;
    }
    // Seconds become alpha per step: 0.5 seconds at 50 steps per second gives 0.04. Zero stays
    // zero and means no fade.
    if (FadeInSet > 0) FadeInSet = 1 / (FadeInSet * fps);
    if (FadeOutSet > 0) FadeOutSet = 1 / (FadeOutSet * fps);
    BumpPauseSet = static_cast<float>(EffectSupport::Steps(BumpPauseSet));
    startPos = object->LocalPosition();
    currentLerpTime = 0;
    waitingForTrigger = TriggerBumpOutSet;
    kickedOff = true;
    bump.Active = bump.ActiveBumpIn || bump.ActiveBumpOut || bump.ActiveFadeIn || bump.ActiveFadeOut;
    // Set by any activity, so an object that only has an exit reports its entry complete on the
    // first step.
    entryPending = bump.Active;
    exitPending = bump.ActiveBumpOut || bump.ActiveFadeOut;
}

// Takes one step and returns true only when the object has been set exactly on the target. The
// eased movement can reach the target on one step and report it on the next.
bool Bump::MoveTowards(Vector3 target) {
    GameObject* object = Object();
    Vector3 position = object->LocalPosition();
    if (Vector3::Distance(position, target) <= 1) {
        // Within a unit of the target: settle exactly on it.
        object->SetLocalPosition(target);
        return true;
    }
    if (NoLerpSet) {
        object->SetLocalPosition(Vector3::MoveTowards(position, target, BumpSpeedSet));
    } else {
        // A speed of zero falls back to one fixed step, which avoids dividing by zero below.
        float duration = BumpSpeedSet > 0 ? BumpSpeedSet : Time::FixedDeltaTime();
        currentLerpTime = std::fmin(currentLerpTime + Time::DeltaTime(), duration);
        // The quarter sine starts fast and slows down: at half the duration the object has covered
        // about 71 percent of the way. The clamp above keeps the sine from turning back.
        object->SetLocalPosition(Vector3::LerpUnclamped(startPos, target, std::sin(currentLerpTime / duration * kPi / 2)));
    }
    return false;
}

void Bump::FixedUpdate() {
    if (!bump.Active) return;
    // Fades take turns: in first, then the pause, and out only when the entry movement is over
    // too.
    if (group) {
        if (bump.ActiveFadeIn) {
            group->SetAlpha(std::fmin(DefaultAlphaSet, group->Alpha() + FadeInSet));
            if (group->Alpha() >= DefaultAlphaSet) bump.ActiveFadeIn = false;
        } else if (BumpPauseSet > 0) {
            BumpPauseSet -= 1;
        } else if (bump.ActiveFadeOut && !bump.ActiveBumpIn) {
            group->SetAlpha(std::fmax(0.f, group->Alpha() - FadeOutSet));
            if (group->Alpha() <= 0) bump.ActiveFadeOut = false;
        }
    }
    if (bump.ActiveBumpIn) {
        if (MoveTowards(CurrentPosition)) {
            bump.ActiveBumpIn = false;
            // The exit eases from here with its own clock, so both values must be renewed before
            // it begins.
            startPos = Object()->LocalPosition();
            currentLerpTime = 0;
        }
    } else if (BumpPauseSet > 0) {
        // Objects with an opacity group count the pause down twice per step.
        BumpPauseSet -= 1;
    } else if (bump.ActiveBumpOut && !bump.ActiveFadeIn) {
        // The exit movement also waits for a fade-in that outlasts the entry.
        if (MoveTowards(bump.TargetOut)) bump.ActiveBumpOut = false;
    }

    // The pending flags are cleared before the events are raised, so each event comes once per run
    // even though this check repeats every step.
    if (entryPending && !bump.ActiveBumpIn && !bump.ActiveFadeIn) {
        entryPending = false;
        bump.BumpInComplete.Invoke();
    }
    if (exitPending && !bump.ActiveBumpOut && !bump.ActiveFadeOut) {
        exitPending = false;
        bump.BumpOutComplete.Invoke();
    }
    if (!bump.ActiveBumpIn && !bump.ActiveBumpOut && !bump.ActiveFadeIn && !bump.ActiveFadeOut) {
        bump.Active = false;
        initialized = false;
        // An exit that still waits for its trigger keeps the object.
        if (bump.DeleteMe && !waitingForTrigger) DeleteThisObject();
    }
}

void Bump::TriggerBumpOut() {
    if (!kickedOff) {
        // Not started yet: the start will run the exit after the pause.
        triggeredEarly = true;
        return;
    }
    waitingForTrigger = false;
    // FadeOutSet is already an amount per step here; only whether it is above zero counts.
    bump.ActiveFadeOut = FadeOutSet > 0 && group != nullptr;
    bump.ActiveBumpOut = !(BumpOutOffsetSet == Vector2{});
    // Dropping the pause lets the exit begin on the next step, or as soon as an entry movement or
    // fade-in still under way has ended.
    BumpPauseSet = 0;
    exitPending = true;
    // FixedUpdate switches this off once the entry has finished, so it has to be set again for the
    // exit to run.
    bump.Active = true;
}

void Bump::DeleteThisObject() { GameObject::Destroy(Object()); }

/*
 * Slides an object in from beyond its parent's edge while fading it in, and later slides and fades
 * it out. KickStart works out the start, rest and end positions and begins the entry; BumpIn and
 * BumpOut only set the target and flags, and FixedUpdate does the moving. A run stays busy until
 * both slide and fade are finished, then its completion event fires.
 */
#include "effects/pop.h"

#include <cmath>

#include "engine/time.h"
#include "platform/log.h"

using namespace Engine;

// Prefers the group on fadeTransform and falls back to this object's own; callers must handle
// null.
CanvasGroup* Pop::FadeGroup() const {
    GameObject* fading = fadeTransform ? fadeTransform : Object();
    if (auto* group = fading->GetComponent<CanvasGroup>()) return group;
    return Object()->GetComponent<CanvasGroup>();
}

void Pop::OnEnable() {
    if (!busy) {
        if (!bumpTransform) bumpTransform = Object();
        // Hidden already here, so nothing shows at the rest position before KickStart has moved
        // it.
        if (auto* group = bumpTransform->GetComponent<CanvasGroup>()) group->SetAlpha(0);
        if (auto* group = FadeGroup()) group->SetAlpha(0);
    }
    EffectBehavior::OnEnable();
}

void Pop::OnDisable() {
    // A dialog hidden in mid-flight goes back to its rest position, so that the next
    // activation measures its entry from there and not from where it stopped.
    if (busy && initialized && bumpTransform) bumpTransform->SetLocalPosition(posMid);
    busy = false;
    bumpInActive = bumpOutActive = fadeInActive = fadeOutActive = false;
    EffectBehavior::OnDisable();
}

void Pop::KickStart() {
    GameObject* moving = bumpTransform ? bumpTransform : Object();
    GameObject* parent = moving->Parent();
    Vector2 parentSize = parent ? parent->Size() : Vector2{};
    // Half of both sizes added: a 200-high object in a 600-high parent gets 400, which puts it
    // just outside when both are centred. Directions name the travel, so Up enters from -a and
    // leaves to +a.
    float a = (parentSize.y + moving->Size().y) / 2;
    float b = (parentSize.x + moving->Size().x) / 2;
    posMid = posStart = posEnd = moving->LocalPosition();
    switch (scrollInDirection) {
        case ScrollDirections::Up: posStart.y = -a; break;
        case ScrollDirections::Down: posStart.y = a; break;
        case ScrollDirections::Left: posStart.x = b; break;
        case ScrollDirections::Right: posStart.x = -b; break;
        case ScrollDirections::None: break;
    }
    switch (scrollOutDirection) {
        case ScrollDirections::Up: posEnd.y = a; break;
        case ScrollDirections::Down: posEnd.y = -a; break;
        case ScrollDirections::Left: posEnd.x = -b; break;
        case ScrollDirections::Right: posEnd.x = b; break;
        case ScrollDirections::None: break;
    }
    CanvasGroup* fade = FadeGroup();
    if (!fade) Platform::Log::Warning("Pop: no opacity group on " + Object()->Name() + "; it will not fade");
    if (fade) fade->SetAlpha(0);
    moving->SetLocalPosition(posStart);
    // The moving object shows in full unless it is itself what fades.
    if (auto* own = moving->GetComponent<CanvasGroup>(); own && own != fade) own->SetAlpha(1);
    // Opacity change per fixed step: steps of 0.02 s with fadeSpeed 0.5 give 0.04, or 25 steps
    // from 0 to 1.
    fadeTimeSet = Time::FixedDeltaTime() / fadeSpeed;
    BumpIn();
}

void Pop::BumpIn() {
    currentLerpTime = 0;
    if (bumpTransform) bumpTransform->SetLocalPosition(posStart);
    posTarget = posMid;
    bumpInActive = true;
    bumpOutActive = false;
    fadeInActive = true;
    fadeOutActive = false;
    busy = true;
}

void Pop::BumpOut() {
    GameObject* moving = bumpTransform ? bumpTransform : Object();
    currentLerpTime = 0;
    // Leaves from wherever the object is now, so an entry can be cut short without a jump.
    posStart = moving->LocalPosition();
    posTarget = posEnd;
    bumpOutActive = true;
    bumpInActive = false;
    fadeOutActive = true;
    fadeInActive = false;
    busy = true;
}

void Pop::FixedUpdate() {
    if (!busy) return;
    GameObject* moving = bumpTransform ? bumpTransform : Object();
    CanvasGroup* fade = FadeGroup();
    // Without a group there is nothing to fade: the fade ends at once.
    if (fadeInActive) {
        if (fade && fade->Alpha() < defaultAlpha) {
            fade->SetAlpha(std::fmin(defaultAlpha, fade->Alpha() + fadeTimeSet));
        }
        if (!fade || fade->Alpha() >= defaultAlpha) fadeInActive = false;
    } else if (fadeOutActive) {
        if (fade && fade->Alpha() > 0) fade->SetAlpha(std::fmax(0.f, fade->Alpha() - fadeTimeSet));
        if (!fade || fade->Alpha() <= 0) fadeOutActive = false;
    }
    Vector3 position = moving->LocalPosition();
    if (Vector3::Distance(position, posTarget) > 1) {
        currentLerpTime = std::fmin(currentLerpTime + Time::DeltaTime(), bumpSpeed);
        // Sine easing, fast first and slow at the end: half of bumpSpeed's seconds covers about 71
        // % of the way.
        float t = std::sin(currentLerpTime / bumpSpeed * kPi / 2);
        moving->SetLocalPosition(Vector3::LerpUnclamped(posStart, posTarget, t));
        return;
    }
    // Within a unit of the target: settle exactly on it.
    moving->SetLocalPosition(posTarget);
    if (fadeInActive || fadeOutActive) return;
    // State is cleared before the event is invoked, so a handler may call BumpOut or BumpIn at
    // once and its flags survive.
    busy = false;
    if (bumpInActive) {
        bumpInActive = false;
        bumpInComplete.Invoke();
    } else if (bumpOutActive) {
        bumpOutActive = false;
        moving->SetLocalPosition(posMid);
        initialized = false;
        bumpOutComplete.Invoke();
    }
}

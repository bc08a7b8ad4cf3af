/*
 * Moves, rotates and scales objects over time from one list of tweens. The creation methods go
 * through Add, which cancels a running tween of the same kind on the same object, and then fill in
 * the target. Update reads the start value on a tween's first step, writes eased values to the
 * object, runs the completion handlers at the end and drops finished entries. The caller's handle
 * and the list share each tween, so cancelling only marks it and the next Update removes it.
 */
#include "engine/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"

namespace Engine {

// Clamps the input but not the result: OutBack at t = 0.5 gives about 1.09, past the target,
// before it settles at 1.
float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.f, 1.f);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
        // The halves meet at t = 0.5, where both formulas give 0.5; t = 0.75 gives 1 - 0.25 / 2 =
        // 0.875.
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.f) / 2;
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::OutCubic: return 1 - std::pow(1 - t, 3.f);
        case Ease::OutBack: {
            const float c1 = 1.70158f, c3 = c1 + 1;
            return 1 + c3 * std::pow(t - 1, 3.f) + c1 * std::pow(t - 1, 2.f);
        }
    }
    return t;
}

// A running tween stores the handler, a completed one calls it at once and a cancelled one drops
// it. Empty handlers are refused because calling an empty std::function throws.
Tween& Tween::OnComplete(std::function<void()> handler) {
    if (!handler) return *this;
    if (done && !cancelled) {
        handler();
    } else if (!done) {
        completion.push_back(std::move(handler));
    }
    return *this;
}

void Tween::Cancel() {
    if (done) return;
    done = true;
    cancelled = true;
    completion.clear();
}

namespace {
TweenManager*& CurrentManager() {
    static TweenManager* manager = nullptr;
    return manager;
}
}  // namespace

// The fallback is built once, on first need, and stays current until SetCurrent names another;
// after SetCurrent(nullptr) the same fallback returns with its tweens.
TweenManager& TweenManager::Current() {
    if (!CurrentManager()) {
        static TweenManager fallback;
        CurrentManager() = &fallback;
    }
    return *CurrentManager();
}
void TweenManager::SetCurrent(TweenManager* manager) { CurrentManager() = manager; }

// A null object gives an empty weak handle, so the first Update cancels that tween.
TweenHandle TweenManager::Add(GameObject* object, Tween::Kind kind, float seconds, Ease ease) {
    for (auto& t : tweens_) {
        if (t->kind == kind && !t->done && t->object.lock().get() == object) t->Cancel();
    }
    auto tween = std::make_shared<Tween>();
    tween->kind = kind;
    tween->object = object ? object->Handle() : std::weak_ptr<GameObject>();
    // Negative times become 0, which Update completes in a single step.
    tween->duration = std::max(0.f, seconds);
    tween->ease = ease;
    tweens_.push_back(tween);
    return tween;
}

TweenHandle TweenManager::MoveLocal(GameObject* object, Vector3 target, float seconds, Ease ease) {
    auto t = Add(object, Tween::Kind::Move, seconds, ease);
    t->toVector = target;
    return t;
}

TweenHandle TweenManager::RotateLocal(GameObject* object, Quaternion target, float seconds, Ease ease) {
    auto t = Add(object, Tween::Kind::Rotate, seconds, ease);
    t->toRotation = target;
    return t;
}

TweenHandle TweenManager::RotateLocal(GameObject* object, Vector3 euler, float seconds, Ease ease) {
    return RotateLocal(object, Quaternion::Euler(euler.x, euler.y, euler.z), seconds, ease);
}

TweenHandle TweenManager::ScaleLocal(GameObject* object, Vector3 target, float seconds, Ease ease) {
    auto t = Add(object, Tween::Kind::Scale, seconds, ease);
    t->toVector = target;
    return t;
}

// Cancelled entries stay listed until the next Update, so done has to be checked here.
bool TweenManager::IsTweening(const GameObject* object, Tween::Kind kind) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const TweenHandle& t) {
        return !t->done && t->kind == kind && t->object.lock().get() == object;
    });
}

void TweenManager::CancelAll(const GameObject* object) {
    for (auto& t : tweens_) {
        if (t->object.lock().get() == object) t->Cancel();
    }
}

void TweenManager::Update(float deltaSeconds) {
    // Handlers may add tweens or clear the list, so the loop walks a copy; a tween added meanwhile
    // takes its first step in the next Update.
    auto running = tweens_;
    for (auto& t : running) {
        if (t->done) continue;
        auto object = t->object.lock();
        if (!object || object->IsDestroyed()) {
            t->Cancel();
            continue;
        }
        if (!t->started) {
            // The start value is read when the tween first runs, so a tween made in
            // the same frame as another change starts from that change.
            t->started = true;
            if (t->kind == Tween::Kind::Move) t->fromVector = object->LocalPosition();
            if (t->kind == Tween::Kind::Scale) t->fromVector = object->LocalScale();
            if (t->kind == Tween::Kind::Rotate) t->fromRotation = object->LocalRotation();
        }
        // Capping makes the last step land exactly: 0.48 + 0.03 of a 0.5 s tween becomes 0.5, a
        // ratio of 1.
        t->elapsed = std::min(t->duration, t->elapsed + deltaSeconds);
        float f = t->duration > 0 ? Evaluate(t->ease, t->elapsed / t->duration) : 1.f;
        switch (t->kind) {
            case Tween::Kind::Move:
                object->SetLocalPosition(Vector3::LerpUnclamped(t->fromVector, t->toVector, f));
                break;
            case Tween::Kind::Scale:
                object->SetLocalScale(Vector3::LerpUnclamped(t->fromVector, t->toVector, f));
                break;
            case Tween::Kind::Rotate:
                // Values of 1 or more use the exact target, so OutBack does not overshoot in
                // rotation as it does in position and scale.
                object->SetLocalRotation(f >= 1 ? t->toRotation : Quaternion::Slerp(t->fromRotation, t->toRotation, f));
                break;
        }
        if (t->elapsed >= t->duration) {
            // Set before the handlers run, so one that calls OnComplete again is served at once
            // instead of being stored.
            t->done = true;
            auto handlers = std::move(t->completion);
            t->completion.clear();
            for (auto& h : handlers) h();
        }
    }
    std::erase_if(tweens_, [](const TweenHandle& t) { return t->done; });
}

}  // namespace Engine

#pragma once
// Tweens: move, rotate or scale an object's local transform to a target over a time
// along an easing curve, advanced once per frame by the app loop. A tween holds a
// weak handle to its object and ends quietly when the object is gone; a new tween of
// the same kind on the same object replaces the running one. OnComplete handlers run
// once when the target is reached.
#include <functional>
#include <memory>
#include <vector>

#include "engine/math_types.h"

namespace Engine {

class GameObject;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InOutSine, OutSine, OutCubic, OutBack };

/// The eased value of t in [0, 1].
float Evaluate(Ease ease, float t);

class Tween {
public:
    enum class Kind { Move, Rotate, Scale };

    Kind GetKind() const { return kind; }
    bool Done() const { return done; }
    float Duration() const { return duration; }
    float Elapsed() const { return elapsed; }
    /// Runs `handler` when the tween reaches its target (at once when it already did).
    Tween& OnComplete(std::function<void()> handler);
    /// Ends the tween where it is, without completion handlers.
    void Cancel();

private:
    friend class TweenManager;
    Kind kind = Kind::Move;
    std::weak_ptr<GameObject> object;
    Vector3 fromVector, toVector;
    Quaternion fromRotation, toRotation;
    float duration = 0;
    float elapsed = 0;
    Ease ease = Ease::InOutQuad;
    bool done = false;
    bool cancelled = false;
    bool started = false;
    std::vector<std::function<void()>> completion;
};

using TweenHandle = std::shared_ptr<Tween>;

class TweenManager {
public:
    /// The manager of the running app (a process-wide one when none runs).
    static TweenManager& Current();
    static void SetCurrent(TweenManager* manager);

    TweenHandle MoveLocal(GameObject* object, Vector3 target, float seconds, Ease ease = Ease::InOutQuad);
    TweenHandle RotateLocal(GameObject* object, Quaternion target, float seconds, Ease ease = Ease::InOutQuad);
    /// Rotation to Euler angles in degrees.
    TweenHandle RotateLocal(GameObject* object, Vector3 eulerDegrees, float seconds, Ease ease = Ease::InOutQuad);
    TweenHandle ScaleLocal(GameObject* object, Vector3 target, float seconds, Ease ease = Ease::InOutQuad);
    /// Whether a tween of that kind runs on the object.
    bool IsTweening(const GameObject* object, Tween::Kind kind) const;
    /// Cancels every tween of the object.
    void CancelAll(const GameObject* object);
    std::size_t RunningCount() const { return tweens_.size(); }

    /// Advances every tween by `deltaSeconds` (the frame time).
    void Update(float deltaSeconds);
    void Clear() { tweens_.clear(); }

private:
    TweenHandle Add(GameObject* object, Tween::Kind kind, float seconds, Ease ease);
    std::vector<TweenHandle> tweens_;
};

}  // namespace Engine

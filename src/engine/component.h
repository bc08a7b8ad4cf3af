#pragma once
// A piece of behaviour or drawing attached to a scene object. The object's tree calls
// the lifecycle in this order: Awake (once, when the object is first active),
// OnEnable (each activation), Start (once, before the first Update), then Update each
// frame, FixedUpdate each fixed step and LateUpdate after the frame's sequences;
// OnDisable on each deactivation and OnDestroy once when the object is destroyed.
// Timed sequences started through StartSequence stop quietly when the component is
// disabled or destroyed.
#include <memory>

#include "platform/sequence.h"

namespace Engine {

class GameObject;
class Renderer;
struct DrawState;

class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject* Object() const { return object_; }
    bool Enabled() const { return enabled_; }
    /// Switches the component on or off (OnEnable / OnDisable when the object is active).
    void SetEnabled(bool enabled);
    /// Enabled and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;

    /// Starts a timed sequence owned by this component: it stops, unresumed, when the
    /// component is disabled or destroyed. Returns the scheduler's id (0: ended at once).
    std::uint64_t StartSequence(Platform::Sequence sequence);
    /// Stops every sequence this component started.
    void StopAllSequences();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// Drawing components draw themselves here; the state holds the world transform
    /// and the opacity inherited from opacity groups.
    virtual void Draw(Renderer&, const DrawState&) {}
    /// Whether Draw does anything (the tree skips the call otherwise).
    virtual bool Draws() const { return false; }

private:
    friend class GameObject;
    friend class SceneTree;
    void CallEnable();
    void CallDisable();

    GameObject* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;       // between OnEnable and OnDisable
    bool destroyed_ = false;
    // Owner of this component's sequences; replaced on each enable, dropped on disable.
    std::shared_ptr<int> sequenceOwner_;
};

}  // namespace Engine

/*
 * Switches a component between live and not live as its enabled flag and its object's activity
 * change. sequenceOwner_ exists only while it is live, and the scheduler gets just a weak
 * reference to it.
 */
#include "engine/component.h"

#include "engine/game_object.h"
#include "engine/scene_tree.h"

namespace Engine {

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !destroyed_ && object_ && !object_->IsDestroyed() && object_->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled || destroyed_) return;
    enabled_ = enabled;
    if (!object_ || !object_->ActiveInHierarchy()) return;
    if (enabled) {
        CallEnable();
    } else {
        CallDisable();
    }
}

void Component::CallEnable() {
    if (live_ || destroyed_ || !enabled_) return;
    if (!awoken_) {
        awoken_ = true;
        Awake();
        // Awake may have disabled or destroyed the component or deactivated its object, and then
        // OnEnable must not follow.
        if (destroyed_ || !enabled_ || !object_->ActiveInHierarchy()) return;
    }
    live_ = true;
    sequenceOwner_ = std::make_shared<int>(0);
    OnEnable();
    if (!started_) SceneTree::Current().QueueStart(this);
}

void Component::CallDisable() {
    if (!live_) return;
    live_ = false;
    // Dropped before OnDisable runs, so a StartSequence called from there returns 0.
    sequenceOwner_.reset();
    OnDisable();
}

std::uint64_t Component::StartSequence(Platform::Sequence sequence) {
    if (!sequenceOwner_) return 0;  // an inactive component runs nothing
    return SceneTree::Current().Scheduler().Start(std::move(sequence), std::weak_ptr<const void>(sequenceOwner_));
}

void Component::StopAllSequences() {
    // The old owner's weak references expire, while the new owner lets later sequences start.
    if (sequenceOwner_) sequenceOwner_ = std::make_shared<int>(0);
}

}  // namespace Engine

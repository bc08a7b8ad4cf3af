/*
 * Holds two lists of root objects, one emptied at a scene change and one kept, and runs the passes
 * of a frame over them. An update pass first collects the enabled components of active objects,
 * then calls them one by one. Destroyed roots stay listed until Purge, which does nothing unless
 * NoteDestroyed has set dirty_. Objects awaiting a start are queued as weak references until
 * RunStarts.
 */
#include "engine/scene_tree.h"

#include <algorithm>

#include "engine/game_object.h"

namespace Engine {
namespace {
// A function-local static is set up on first use, whatever the order in which other globals are
// initialised. The reference lets callers replace the pointer as well as read it.
SceneTree*& CurrentTree() {
    static SceneTree* tree = nullptr;
    return tree;
}
}  // namespace

SceneTree::SceneTree() = default;
SceneTree::~SceneTree() {
    // From here on Current() turns to the fallback tree instead of keeping a pointer to this one.
    if (CurrentTree() == this) CurrentTree() = nullptr;
    Clear();
}

SceneTree& SceneTree::Current() {
    if (!CurrentTree()) {
        static SceneTree fallback;
        CurrentTree() = &fallback;
    }
    return *CurrentTree();
}

void SceneTree::SetCurrent(SceneTree* tree) { CurrentTree() = tree; }

std::vector<GameObject*> SceneTree::Roots() const {
    std::vector<GameObject*> roots;
    for (const auto& r : sceneRoots_) roots.push_back(r.get());
    for (const auto& r : persistentRoots_) roots.push_back(r.get());
    return roots;
}

void SceneTree::AddRoot(std::shared_ptr<GameObject> object) { sceneRoots_.push_back(std::move(object)); }

std::shared_ptr<GameObject> SceneTree::RemoveRoot(GameObject* object) {
    for (auto* list : {&sceneRoots_, &persistentRoots_}) {
        auto it = std::find_if(list->begin(), list->end(), [&](const auto& r) { return r.get() == object; });
        if (it != list->end()) {
            // This copy keeps the object alive once its list entry is erased; ownership passes to
            // the caller.
            auto kept = *it;
            list->erase(it);
            return kept;
        }
    }
    return nullptr;
}

void SceneTree::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    while (object->Parent()) object = object->Parent();
    auto it = std::find_if(sceneRoots_.begin(), sceneRoots_.end(), [&](const auto& r) { return r.get() == object; });
    // Nothing to move when the root is already persistent or is not in this tree.
    if (it == sceneRoots_.end()) return;
    persistentRoots_.push_back(*it);
    sceneRoots_.erase(it);
}

bool SceneTree::IsPersistent(const GameObject* object) const {
    if (!object) return false;
    while (object->Parent()) object = object->Parent();
    return std::any_of(persistentRoots_.begin(), persistentRoots_.end(),
                       [&](const auto& r) { return r.get() == object; });
}

void SceneTree::DestroySceneRoots() {
    // Looping over a copy keeps the iteration valid if sceneRoots_ changes while objects are
    // destroyed.
    auto roots = sceneRoots_;
    for (auto& r : roots) GameObject::Destroy(r.get());
}

GameObject* SceneTree::Find(const std::string& name) const {
    for (GameObject* root : Roots()) {
        if (!root->ActiveSelf() || root->IsDestroyed()) continue;
        if (GameObject* found = root->FindInChildren(name)) {
            if (found->ActiveInHierarchy()) return found;
        }
    }
    return nullptr;
}

void SceneTree::QueueStart(Component* component) {
    // The object is queued rather than the component, so two new components queue it twice;
    // started_ keeps the second visit from starting them again.
    if (component && component->Object()) pendingStartObjects_.push_back(component->Object()->Handle());
}

void SceneTree::Collect(std::vector<Component*>& out) const {
    // Depth first in draw order; only enabled components of active objects.
    struct Walker {
        static void Walk(const GameObject* o, std::vector<Component*>& out) {
            // An inactive or destroyed object hides its whole subtree, so its children are not
            // visited.
            if (o->IsDestroyed() || !o->ActiveSelf()) return;
            for (const auto& c : o->Components()) {
                if (c->Enabled()) out.push_back(c.get());
            }
            for (const auto& child : o->Children()) Walk(child.get(), out);
        }
    };
    for (GameObject* root : Roots()) Walker::Walk(root, out);
}

void SceneTree::RunStarts() {
    // Starting a component may add objects that need a start too; loop until none.
    for (int round = 0; round < 16 && !pendingStartObjects_.empty(); ++round) {
        // Taking the queue out lets Start append new entries without disturbing this loop.
        // Whatever is still queued after 16 rounds waits for the next call.
        auto pending = std::move(pendingStartObjects_);
        pendingStartObjects_.clear();
        for (auto& weak : pending) {
            auto object = weak.lock();
            if (!object || object->IsDestroyed() || !object->ActiveInHierarchy()) continue;
            // Copied because Start may add components to the same object.
            std::vector<Component*> list;
            for (const auto& c : object->Components()) list.push_back(c.get());
            for (Component* c : list) {
                if (c->destroyed_ || c->started_ || !c->live_) continue;
                // Checked again for each component, since the Start before it may have destroyed
                // or deactivated the object.
                if (object->IsDestroyed() || !object->ActiveInHierarchy()) break;
                c->started_ = true;
                c->Start();
            }
        }
    }
}

namespace {
// The list holds raw pointers and relies on destroyed components staying allocated until Purge, so
// Purge must not be called from inside a pass.
template <typename Call>
void RunPass(const std::vector<Component*>& list, Call call) {
    for (Component* c : list) {
        // A component destroyed or disabled by an earlier one in this pass is skipped.
        if (!c->IsActiveAndEnabled()) continue;
        call(c);
    }
}
}  // namespace

void SceneTree::RunFixedUpdate() {
    std::vector<Component*> list;
    Collect(list);
    RunPass(list, [](Component* c) { c->FixedUpdate(); });
}

void SceneTree::RunUpdate() {
    std::vector<Component*> list;
    Collect(list);
    RunPass(list, [](Component* c) { c->Update(); });
}

void SceneTree::RunLateUpdate() {
    std::vector<Component*> list;
    Collect(list);
    RunPass(list, [](Component* c) { c->LateUpdate(); });
}

void SceneTree::Purge() {
    if (!dirty_) return;
    // Reset before the work, so a destruction noted during the purge is left for the next call.
    dirty_ = false;
    for (auto* list : {&sceneRoots_, &persistentRoots_}) {
        std::erase_if(*list, [](const auto& r) { return r->IsDestroyed(); });
        auto copy = *list;
        for (auto& r : copy) r->PurgeDestroyed();
    }
}

void SceneTree::Clear() {
    // Sequences stop first, so that none goes on running against objects being destroyed.
    scheduler_.StopAll();
    for (auto* list : {&sceneRoots_, &persistentRoots_}) {
        auto copy = *list;
        for (auto& r : copy) GameObject::Destroy(r.get());
    }
    // Dropping the tree's references here does the work of Purge, hence dirty_ is simply reset
    // below.
    sceneRoots_.clear();
    persistentRoots_.clear();
    pendingStartObjects_.clear();
    dirty_ = false;
}

}  // namespace Engine

#pragma once
// The live tree of scene objects: the roots of the loaded scene, the roots that
// survive scene changes, the timed-sequence scheduler, and the passes of a frame
// over the tree (starts, fixed steps, updates, late updates, end-of-frame removal).
// Changes to the tree during a pass are safe: a pass walks a snapshot, skips what
// was destroyed meanwhile, and destroyed objects are freed only by Purge().
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/sequence.h"

namespace Engine {

class GameObject;
class Component;

class SceneTree {
public:
    SceneTree();
    ~SceneTree();
    SceneTree(const SceneTree&) = delete;
    SceneTree& operator=(const SceneTree&) = delete;

    /// The tree in use (the app's; a process-wide fallback tree when no app runs).
    static SceneTree& Current();
    static void SetCurrent(SceneTree* tree);

    Platform::Scheduler& Scheduler() { return scheduler_; }

    /// Roots of the loaded scene followed by the persistent roots, in draw order.
    std::vector<GameObject*> Roots() const;
    void AddRoot(std::shared_ptr<GameObject> object);
    std::shared_ptr<GameObject> RemoveRoot(GameObject* object);
    /// Makes a root object survive scene changes (objects under a parent: their root).
    void DontDestroyOnLoad(GameObject* object);
    bool IsPersistent(const GameObject* object) const;
    /// Destroys every root that does not survive scene changes.
    void DestroySceneRoots();
    /// The first active object of that name anywhere in the tree, or null.
    GameObject* Find(const std::string& name) const;

    // The passes of a frame.
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    /// Frees destroyed objects and components.
    void Purge();
    /// Destroys everything (app shutdown).
    void Clear();

    // Book-keeping used by objects and components.
    void QueueStart(Component* component);
    void NoteDestroyed() { dirty_ = true; }

private:
    void Collect(std::vector<Component*>& out) const;

    std::vector<std::shared_ptr<GameObject>> sceneRoots_;
    std::vector<std::shared_ptr<GameObject>> persistentRoots_;
    std::vector<std::weak_ptr<GameObject>> pendingStartObjects_;
    bool dirty_ = false;
    Platform::Scheduler scheduler_;
};

}  // namespace Engine

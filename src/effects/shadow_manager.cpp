#include "effects/shadow_manager.h"

#include "engine/game_object.h"
#include "engine/scene_tree.h"

using namespace Engine;

namespace {
// The manager in use: set by the first manager to wake or by the first lookup.
ShadowManager*& KnownManager() {
    static ShadowManager* manager = nullptr;
    return manager;
}

ShadowManager* FindManager(GameObject* object) {
    if (auto* m = object->GetComponent<ShadowManager>()) return m;
    for (const auto& child : object->Children()) {
        if (child->IsDestroyed()) continue;
        if (auto* m = FindManager(child.get())) return m;
    }
    return nullptr;
}
}  // namespace

ShadowManager* ShadowManager::instance() {
    if (!KnownManager()) {
        for (GameObject* root : SceneTree::Current().Roots()) {
            if (root->IsDestroyed()) continue;
            if (auto* m = FindManager(root)) {
                KnownManager() = m;
                break;
            }
        }
    }
    return KnownManager();
}

void ShadowManager::Awake() {
    if (!KnownManager()) KnownManager() = this;
}
void ShadowManager::OnDestroy() {
    if (KnownManager() == this) KnownManager() = nullptr;
}
// A manager found before it woke gets no OnDestroy; it must not stay known either.
ShadowManager::~ShadowManager() {
    if (KnownManager() == this) KnownManager() = nullptr;
}

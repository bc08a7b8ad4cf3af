/*
 * Keeps builders, preparations and head starts in maps by scene name, and turns load requests into
 * switches. A request made during a frame waits in pending_ or pendingAsync_ until EndOfFrame;
 * outside one, LoadScene switches at once. Both kinds of load end in Switch, which clears the old
 * scene before the builder runs.
 */
#include "engine/scene_manager.h"

#include "engine/scene_tree.h"
#include "platform/log.h"

namespace Engine {

void SceneManager::RegisterScene(const std::string& name, Builder build) { scenes_[name] = std::move(build); }

bool SceneManager::HasScene(const std::string& name) const { return scenes_.count(name) != 0; }

void SceneManager::SetPreparation(const std::string& name, Preparation prepare) {
    preparations_[name] = std::move(prepare);
}

std::vector<SceneManager::PreparationStep> SceneManager::PreparationSteps(const std::string& name) const {
    auto it = preparations_.find(name);
    // An empty function may be registered too, and calling one would throw.
    return it != preparations_.end() && it->second ? it->second() : std::vector<PreparationStep>{};
}

void SceneManager::SetHeadStart(const std::string& name, std::function<void()> start) {
    headStarts_[name] = std::move(start);
}

void SceneManager::StartAhead(const std::string& name) const {
    auto it = headStarts_.find(name);
    if (it != headStarts_.end() && it->second) it->second();
}

void SceneManager::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        Platform::Log::Error("Scene \"" + name + "\" is not registered");
        return;
    }
    if (inFrame_) {
        // A later request in the same frame overwrites this one, so the last wins.
        pending_ = name;
    } else {
        Switch(name);
    }
}

void SceneManager::LoadPreparedScene(const std::string& name) {
    if (HasScene(name)) {
        StartAhead(name);
        for (const PreparationStep& step : PreparationSteps(name)) step();
    }
    LoadScene(name);
}

std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(const std::string& name) {
    auto load = std::make_shared<SceneLoad>();
    load->scene = name;
    if (!HasScene(name)) {
        Platform::Log::Error("Scene \"" + name + "\" is not registered");
        load->isDone = true;
        load->failed = true;
        return load;
    }
    pendingAsync_ = load;
    // Ready after the end of the next frame: the caller's frame finishes first.
    asyncFramesLeft_ = inFrame_ ? 1 : 0;
    return load;
}

void SceneManager::EndOfFrame() {
    if (!pending_.empty()) {
        std::string name = std::move(pending_);
        // Emptied before Switch, so that a load the builder asks for is not wiped afterwards.
        pending_.clear();
        Switch(name);
        return;
    }
    if (pendingAsync_) {
        // Asked for during frame 5, the count of 1 is spent at the end of frame 5 and the switch
        // comes at the end of frame 6.
        if (asyncFramesLeft_ > 0) {
            --asyncFramesLeft_;
            return;
        }
        auto load = std::move(pendingAsync_);
        pendingAsync_.reset();
        Switch(load->scene);
        // Set last, so the builder and the SceneLoaded listeners still see the load as unfinished.
        load->isDone = true;
    }
}

void SceneManager::Switch(const std::string& name) {
    SceneTree& tree = SceneTree::Current();
    tree.DestroySceneRoots();
    tree.Purge();
    active_ = name;
    // The callers have checked the name; for an unknown one, operator[] would insert an empty
    // function and the call would throw.
    scenes_[name]();
    Platform::Log::Info("Scene \"" + name + "\" loaded");
    sceneLoaded_.Invoke(name);
}

}  // namespace Engine

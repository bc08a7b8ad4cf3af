#pragma once
// Scenes by name: a scene is a function that builds its objects. Loading a scene
// destroys the objects of the previous one (not those that survive scene changes),
// builds the new one and announces it. A load asked for during a frame happens at the
// end of that frame; a background load is ready one frame later and then switches.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/event.h"

namespace Engine {

/// The progress of a background load.
struct SceneLoad {
    std::string scene;
    bool isDone = false;
    /// Set (with isDone) when the scene is unknown and nothing was loaded.
    bool failed = false;
};

class SceneManager {
public:
    using Builder = std::function<void()>;
    /// One piece of work that readies a scene before it is built (a picture painted
    /// ahead, a decoding started on a worker thread): a few milliseconds at most.
    using PreparationStep = std::function<void()>;
    /// Makes the steps of a scene's preparation afresh (so that they follow the settings
    /// of the moment the change starts).
    using Preparation = std::function<std::vector<PreparationStep>()>;

    void RegisterScene(const std::string& name, Builder build);
    bool HasScene(const std::string& name) const;
    /// Gives a scene work to be done ahead of its build; an animated change runs it over
    /// the frames of its cover coming in. The build must not rely on it: a scene loaded
    /// at once is built without it.
    void SetPreparation(const std::string& name, Preparation prepare);
    /// The steps of a scene's preparation (none without one).
    std::vector<PreparationStep> PreparationSteps(const std::string& name) const;
    /// Gives a scene work that starts worker threads on its pictures as soon as the
    /// scene is known to come next (StartAhead), however it is then loaded.
    void SetHeadStart(const std::string& name, std::function<void()> start);
    /// Runs a scene's head start (nothing without one).
    void StartAhead(const std::string& name) const;
    /// Loads the scene at the end of the current frame (at once outside a frame). An
    /// unknown name is logged and changes nothing.
    void LoadScene(const std::string& name);
    /// Loads the scene as LoadScene does, after everything an animated change would have
    /// readied: its head start, then every step of its preparation, all in this call. For
    /// a program's first scene, which no cover hides and no frame shows yet, so that its
    /// first frames make nothing of it. An unknown name is logged and runs nothing.
    void LoadPreparedScene(const std::string& name);
    /// Loads the scene in the background: it replaces the current one at the end of
    /// the next frame.
    std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& name);
    const std::string& ActiveSceneName() const { return active_; }
    /// Raised after a scene was built, with its name.
    EventOf<const std::string&>& SceneLoaded() { return sceneLoaded_; }

    // Driven by the app loop.
    void SetInFrame(bool inFrame) { inFrame_ = inFrame; }
    void EndOfFrame();

private:
    void Switch(const std::string& name);

    std::map<std::string, Builder> scenes_;
    std::map<std::string, Preparation> preparations_;
    std::map<std::string, std::function<void()>> headStarts_;
    std::string active_;
    std::string pending_;
    std::shared_ptr<SceneLoad> pendingAsync_;
    int asyncFramesLeft_ = 0;
    bool inFrame_ = false;
    EventOf<const std::string&> sceneLoaded_;
};

}  // namespace Engine

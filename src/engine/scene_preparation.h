#pragma once
// ScenePreparation: the steps of a scene's preparation (SceneManager::SetPreparation)
// run a share at a time, so that they spread evenly over the frames left before the scene
// is built: each frame carries a like share, and the build waits for none of them.
#include <cstddef>
#include <vector>

#include "engine/scene_manager.h"

namespace Engine {

class ScenePreparation {
public:
    ScenePreparation() = default;
    explicit ScenePreparation(std::vector<SceneManager::PreparationStep> steps) : steps(std::move(steps)) {}

    /// Runs this frame's share: the steps left, spread over `framesLeft` frames counting
    /// this one (all of them when it is the last, or 0).
    void RunShare(std::size_t framesLeft);
    /// The frames left at this frame's pace for `secondsLeft` seconds, this one counted.
    static std::size_t FramesFor(double secondsLeft);
    bool Done() const { return next == steps.size(); }

private:
    std::vector<SceneManager::PreparationStep> steps;
    std::size_t next = 0;
};

}  // namespace Engine

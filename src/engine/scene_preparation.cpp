#include "engine/scene_preparation.h"

#include <cmath>

#include "engine/time.h"

namespace Engine {

void ScenePreparation::RunShare(std::size_t framesLeft) {
    const std::size_t left = steps.size() - next;
    const std::size_t share = framesLeft > 1 ? (left + framesLeft - 1) / framesLeft : left;
    for (std::size_t step = 0; step < share; ++step) steps[next++]();
}

std::size_t ScenePreparation::FramesFor(double secondsLeft) {
    const double frameSeconds = Time::DeltaTime();
    if (secondsLeft <= 0 || frameSeconds <= 0) return 0;
    // A whisker off, so that a time that is a whole number of frames is not one more.
    return static_cast<std::size_t>(std::ceil(secondsLeft / frameSeconds - 1e-6));
}

}  // namespace Engine

#pragma once
// SceneFade: an animated scene change. It lives on an object that survives the change,
// a canvas in front of every other with a ScreenCover: the cover comes in over the old
// scene in `fadeSeconds` while the new scene's preparation (SceneManager::SetPreparation)
// runs, spread evenly over those frames; the new scene is loaded once the cover is whole
// (so the switch is never seen) and starts under it for kSettleFrames frames, and the
// cover goes away over the new scene in `fadeSeconds` again;
// then the object destroys itself. While it is there the cover takes every tap, so that
// nothing of either scene is touched in between.
#include <string>

#include "engine/component.h"
#include "engine/scene_preparation.h"
#include "platform/sequence.h"
#include "shell/screen_cover.h"

class SceneFade : public Engine::Component {
public:
    /// The sorting order of the cover's canvas: in front of every canvas of the scenes.
    static constexpr int kSortingOrder = 1000;
    /// Frames the new scene runs under the whole cover before it is uncovered.
    static constexpr int kSettleFrames = 2;

    /// Starts a change to `scene` under `cover`; null while another change runs.
    static SceneFade* Begin(const std::string& scene, ScreenCover::PictureForScreen cover, float fadeSeconds);
    /// The change in progress, or null.
    static SceneFade* Running();

    /// The cover's opacity, 0 to 1.
    float Alpha() const { return alpha; }
    /// +1 while covering, -1 while uncovering.
    float FadeDir() const { return fadeDir; }
    const std::string& Scene() const { return scene; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Platform::Sequence Run();
    /// Runs this frame's share of the preparation: the steps left, spread over the frames
    /// the cover still takes to be whole at this frame's pace (all of them when it is).
    void RunPreparationShare();

    std::string scene;
    Engine::ScenePreparation preparation;
    ScreenCover* cover = nullptr;
    float fadeSeconds = 0.3f;
    float alpha = 0;
    float fadeDir = 1;
};

// Scene changes: without animation, a shared manager or its cover the scene loads at
// once; an animated change brings the cover in over fadeSpeed seconds, switches scenes
// only under the whole cover, takes the cover away over the new scene, and takes the
// taps in between; a change to an unknown scene uncovers the old one; a second change
// asked for meanwhile is dropped. A first scene loaded prepared is readied before its build.
#include "shell/ui_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/button.h"
#include "engine/canvas.h"
#include "engine/game_object.h"
#include "engine/headless_app.h"
#include "engine/image.h"
#include "platform/log.h"
#include "shell/scene_fade.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Platform::LogCapture;
using Platform::LogLevel;

constexpr Color kOldColour{1, 0, 0, 1};
constexpr Color kNewColour{0, 0, 1, 1};

// A scene that is one full-screen button of a colour, with a UIManager when asked.
GameObject* BuildScene(Color colour, bool withManager, bool withCover) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    GameObject* panel = GameObject::Create("Panel", canvas);
    panel->SetSize({4000, 4000});
    panel->AddComponent<Engine::Image>(nullptr, colour);
    panel->AddComponent<Engine::Button>();
    if (withManager) {
        UIManager* manager = UIManager::Make();
        if (!withCover) manager->fadeOutTexture = nullptr;
    }
    return panel;
}

class SceneTransitionTest : public HeadlessAppTest {
protected:
    void SetUp() override {
        HeadlessAppTest::SetUp();
        app.Scenes().RegisterScene("Old", [this] { oldPanel = BuildScene(kOldColour, withManager, withCover); });
        app.Scenes().RegisterScene("New", [] { BuildScene(kNewColour, true, true); });
    }
    void OpenOld() {
        app.Scenes().LoadScene("Old");
        Frame();
    }
    std::string Scene() { return app.Scenes().ActiveSceneName(); }
    Color Centre() { return app.PixelAt(960, 540); }

    bool withManager = true;
    bool withCover = true;
    GameObject* oldPanel = nullptr;
};

bool Near(Color a, Color b, float tolerance = 2.f / 255) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

TEST_F(SceneTransitionTest, WithoutAnimationAManagerOrACoverTheSceneLoadsAtOnce) {
    struct Case {
        const char* what;
        bool animated, manager, cover;
    };
    const Case cases[] = {
        {"not animated", false, true, true},
        {"no manager", true, false, true},
        {"no cover", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        withManager = c.manager;
        withCover = c.cover;
        OpenOld();
        UIManager::TransitionToScene("New", c.animated, true);
        EXPECT_EQ(Scene(), "New");
        EXPECT_EQ(SceneFade::Running(), nullptr);
        Frame();
        EXPECT_TRUE(Near(Centre(), kNewColour));
    }
}

TEST_F(SceneTransitionTest, AnAnimatedChangeSwitchesOnlyUnderTheWholeCoverThenUncovers) {
    OpenOld();
    UIManager* manager = UIManager::SharedManager();
    ASSERT_NE(manager, nullptr);
    const float fadeSeconds = manager->fadeSpeed;
    UIManager::TransitionToScene("New", true, true);
    SceneFade* fade = SceneFade::Running();
    ASSERT_NE(fade, nullptr);

    // Covering: the old scene stays until the cover is whole, and nothing of it shows
    // in the last frame before the switch.
    std::vector<float> covering;
    Color lastOldFrame;
    while (Scene() == "Old" && covering.size() < 100) {
        Frame();
        if (Scene() == "Old") {
            covering.push_back(fade->Alpha());
            lastOldFrame = Centre();
        }
    }
    ASSERT_EQ(Scene(), "New");
    for (std::size_t i = 1; i < covering.size(); ++i) EXPECT_GE(covering[i], covering[i - 1]);
    EXPECT_FLOAT_EQ(covering.back(), 1.f);
    // The cover took fadeSpeed seconds, and the switch waited no more than two frames
    // under it.
    const auto framesToCover = static_cast<std::size_t>(std::ceil(fadeSeconds / kStep - 1e-4));
    const auto whole = std::find(covering.begin(), covering.end(), 1.f) - covering.begin() + 1;
    EXPECT_EQ(static_cast<std::size_t>(whole), framesToCover);
    EXPECT_LE(covering.size() - whole, 2u);
    // The cover is dark green: any of the old scene's red would show.
    EXPECT_LT(lastOldFrame.r, 0.15f);
    EXPECT_GT(lastOldFrame.g, lastOldFrame.r);

    // The new scene's first frames (its building and start) pass under the whole cover;
    // then it is uncovered in fadeSpeed seconds, until the fade is gone.
    std::vector<float> uncovering;
    while (SceneFade::Running() && uncovering.size() < 100) {
        Frame();
        uncovering.push_back(SceneFade::Running() ? SceneFade::Running()->Alpha() : 0.f);
    }
    EXPECT_EQ(SceneFade::Running(), nullptr);
    ASSERT_GT(uncovering.size(), static_cast<std::size_t>(SceneFade::kSettleFrames));
    for (int i = 0; i < SceneFade::kSettleFrames; ++i) EXPECT_FLOAT_EQ(uncovering[i], 1.f) << "frame " << i;
    for (std::size_t i = 1; i < uncovering.size(); ++i) EXPECT_LE(uncovering[i], uncovering[i - 1]);
    const auto partly = std::count_if(uncovering.begin(), uncovering.end(), [](float a) { return a > 0 && a < 1; });
    EXPECT_NEAR(static_cast<double>(partly), fadeSeconds / kStep - 1, 1);
    Frame();
    EXPECT_TRUE(Near(Centre(), kNewColour));
}

TEST_F(SceneTransitionTest, TheNewScenesPreparationIsSpreadOverTheCoverComingInAndDoneBeforeItIsBuilt) {
    struct Case {
        const char* what;
        int steps;
    };
    // None (the pace of a change without preparation), fewer steps than frames of the cover
    // coming in, about as many, and several a frame.
    const Case cases[] = {{"none", 0}, {"fewer", 4}, {"as many", 15}, {"several a frame", 47}};
    std::uint64_t framesToSwitch = 0;
    const float fadeSeconds = 0.3f;
    const auto coverFrames = static_cast<int>(std::ceil(fadeSeconds / kStep - 1e-4));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenOld();
        // Each step notes the frame it ran in and what the scene was then.
        std::vector<std::uint64_t> frames;
        std::vector<std::string> scenes;
        app.Scenes().SetPreparation("New", [&, c] {
            std::vector<Engine::SceneManager::PreparationStep> steps;
            for (int i = 0; i < c.steps; ++i) {
                steps.push_back([&] {
                    frames.push_back(app.FrameCount());
                    scenes.push_back(Scene());
                });
            }
            return steps;
        });
        const std::uint64_t start = app.FrameCount();
        UIManager::TransitionToScene("New", true, true);
        ASSERT_NE(SceneFade::Running(), nullptr);
        std::uint64_t switched = 0;
        for (int frame = 0; frame < 100 && SceneFade::Running(); ++frame) {
            Frame();
            if (!switched && Scene() == "New") switched = app.FrameCount();
        }
        ASSERT_GT(switched, start);
        // The switch waits for no step: it comes when it comes without a preparation.
        if (c.steps == 0) framesToSwitch = switched - start;
        EXPECT_EQ(switched - start, framesToSwitch);
        ASSERT_EQ(static_cast<int>(frames.size()), c.steps) << "every step ran once";
        EXPECT_EQ(std::count(scenes.begin(), scenes.end(), "Old"), c.steps) << "all of them before the build";
        if (c.steps > 0) {
            EXPECT_LT(frames.back(), switched);
        }
        std::map<std::uint64_t, int> perFrame;
        for (std::uint64_t frame : frames) ++perFrame[frame];
        const int share = (c.steps + coverFrames - 1) / coverFrames;
        for (const auto& [frame, count] : perFrame) EXPECT_LE(count, share) << "frame " << frame;
        app.Scenes().SetPreparation("New", nullptr);
    }
    // A scene loaded at once is built without its preparation.
    OpenOld();
    int ran = 0;
    app.Scenes().SetPreparation("New", [&ran] {
        return std::vector<Engine::SceneManager::PreparationStep>{[&ran] { ++ran; }};
    });
    UIManager::TransitionToScene("New", false, false);
    Frame(5);
    EXPECT_EQ(Scene(), "New");
    EXPECT_EQ(ran, 0);
}

TEST_F(SceneTransitionTest, AFirstSceneLoadedPreparedIsReadiedWholeBeforeItsBuildWithinTheCall) {
    struct Case {
        const char* what;
        bool headStart;
        int steps;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"head start and steps", true, 2, {"head start", "step 0", "step 1", "build"}},
        {"steps only", false, 3, {"step 0", "step 1", "step 2", "build"}},
        {"neither", false, 0, {"build"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenOld();
        std::vector<std::string> done;
        app.Scenes().RegisterScene("First", [&done] {
            done.push_back("build");
            BuildScene(kNewColour, true, true);
        });
        app.Scenes().SetHeadStart("First", c.headStart ? std::function<void()>([&done] { done.push_back("head start"); })
                                                       : std::function<void()>());
        app.Scenes().SetPreparation("First", [&done, c] {
            std::vector<Engine::SceneManager::PreparationStep> steps;
            for (int i = 0; i < c.steps; ++i) steps.push_back([&done, i] { done.push_back("step " + std::to_string(i)); });
            return steps;
        });
        const std::uint64_t frame = app.FrameCount();
        app.Scenes().LoadPreparedScene("First");
        EXPECT_EQ(done, c.expected);
        EXPECT_EQ(Scene(), "First");
        EXPECT_EQ(app.FrameCount(), frame) << "no frame passes";
        // Its frames run nothing of the preparation again.
        Frame(20);
        EXPECT_EQ(done, c.expected);
        EXPECT_TRUE(Near(Centre(), kNewColour));
    }
    // An unknown scene readies nothing and leaves the scene as it is.
    OpenOld();
    int ran = 0;
    app.Scenes().SetHeadStart("Nowhere", [&ran] { ++ran; });
    app.Scenes().SetPreparation("Nowhere", [&ran] {
        return std::vector<Engine::SceneManager::PreparationStep>{[&ran] { ++ran; }};
    });
    LogCapture log;
    app.Scenes().LoadPreparedScene("Nowhere");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"Nowhere\" is not registered"));
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(Scene(), "Old");
}

TEST_F(SceneTransitionTest, TheCoverTakesTheTapsAndASecondChangeIsDropped) {
    OpenOld();
    int taps = 0;
    oldPanel->GetComponent<Engine::Button>()->OnClick().Add([&taps] { ++taps; });
    app.PointerDown({960, 540});
    app.PointerUp({960, 540});
    ASSERT_EQ(taps, 1);

    UIManager::TransitionToScene("New", true, false);
    Frame(3);
    app.PointerDown({960, 540});
    app.PointerUp({960, 540});
    EXPECT_EQ(taps, 1);
    LogCapture log;
    UIManager::TransitionToScene("Old", false, false);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "is still running"));
    Frame(40);
    EXPECT_EQ(Scene(), "New");
}

TEST_F(SceneTransitionTest, AChangeToAnUnknownSceneUncoversTheOldOne) {
    OpenOld();
    LogCapture log;
    UIManager::TransitionToScene("Nowhere", true, false);
    Frame(60);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"Nowhere\" is not registered"));
    EXPECT_EQ(SceneFade::Running(), nullptr);
    EXPECT_EQ(Scene(), "Old");
    EXPECT_TRUE(Near(Centre(), kOldColour));
}

}  // namespace

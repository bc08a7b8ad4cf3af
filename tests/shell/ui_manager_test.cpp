// The wide-screen rule: the reference resolutions of the table of screens, and a scene
// whose screen changes shape (a window resized) refits its canvases each time, leaving
// the backgrounds alone and giving the canvases their own resolution back when the
// screen is no longer wide.
#include "shell/ui_manager.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/canvas.h"
#include "engine/game_object.h"
#include "engine/headless_app.h"
#include "engine/screen.h"

namespace {

TEST(UIManagerTest, WideScreensGetTheReferenceResolutionOfTheirRow) {
    struct Case {
        float w, h;
        std::optional<Engine::Vector2> expected;
    };
    const Case cases[] = {
        {1920, 1080, std::nullopt},  // exactly 16:9
        {2560, 1080, Engine::Vector2{2560, 1080}},
        {1600, 720, Engine::Vector2{2400, 1080}},
        {2960, 1440, Engine::Vector2{2960 * 1200 / 1440.f, 1200}},
        {3200, 1600, Engine::Vector2{2160, 1080}},
        {2048, 1536, std::nullopt},  // narrower than 16:9
        {0, 1080, std::nullopt},
    };
    for (const Case& c : cases) {
        auto got = UIManager::WideScreenResolution(c.w, c.h);
        ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.w << " x " << c.h;
        if (got) {
            EXPECT_NEAR(got->x, c.expected->x, 0.01) << c.w << " x " << c.h;
            EXPECT_FLOAT_EQ(got->y, c.expected->y) << c.w << " x " << c.h;
        }
    }
    EXPECT_NEAR(UIManager::WideScreenResolution(2960, 1440)->x, 2466.67, 0.01);
}

class UIManagerSceneTest : public HeadlessAppTest {};

TEST_F(UIManagerSceneTest, EveryChangeOfTheScreensShapeRefitsTheCanvasesButTheBackgrounds) {
    auto* menu = Engine::GameObject::Create("Menu")->AddComponent<Engine::Canvas>();
    auto* background = Engine::GameObject::Create("Background")->AddComponent<Engine::Canvas>();
    auto* manager = Engine::GameObject::Create("UIManager")->AddComponent<UIManager>();
    manager->backgrounds = {background};
    Frame();
    EXPECT_EQ(UIManager::SharedManager(), manager);
    EXPECT_EQ(manager->LastSafeArea(), Engine::Box::FromCorner(0, 0, 1920, 1080));
    EXPECT_EQ(menu->ReferenceResolution(), Engine::Vector2(1920, 1080));

    struct Step {
        int w, h;
        Engine::Vector2 expected;
    };
    const Step steps[] = {{2560, 1080, {2560, 1080}}, {1600, 720, {2400, 1080}}, {2048, 1536, {1920, 1080}}};
    for (const Step& step : steps) {
        Engine::Screen::SetSize(step.w, step.h);
        Frame();
        EXPECT_EQ(menu->ReferenceResolution(), step.expected) << step.w << " x " << step.h;
        EXPECT_EQ(background->ReferenceResolution(), Engine::Vector2(1920, 1080));
    }
    Engine::Screen::SetSize(1920, 1080);
    Engine::GameObject::Destroy(manager->Object());
    Frame();
    EXPECT_EQ(UIManager::SharedManager(), nullptr);
}

// A scene makes its manager first and its canvases after it: on a screen that is already
// wide they are fitted by the first frame.
TEST_F(UIManagerSceneTest, CanvasesMadeAfterTheManagerAreFittedByTheFirstFrame) {
    Engine::Screen::SetSize(1280, 540);
    UIManager::Make();
    auto* table = Engine::GameObject::Create("Table")->AddComponent<Engine::Canvas>();
    Frame();
    EXPECT_EQ(table->ReferenceResolution(), Engine::Vector2(2560, 1080));
    Engine::Screen::SetSize(1920, 1080);
    Frame();
    EXPECT_EQ(table->ReferenceResolution(), Engine::Vector2(1920, 1080));
}

}  // namespace

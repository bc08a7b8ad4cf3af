// The strip of mode cards under a swipe: a slow release snaps to the nearer end within
// the snap time (0.6 goes to 1 within 0.2 s, 0.5 goes back to 0), a fast swipe glides
// first and snaps where it slowed down, and a new drag takes the strip over from a snap.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/event_system.h"
#include "engine/scroll_view.h"
#include "main_menu_test_support.h"

namespace {

class StripSnapTest : public MainMenuTest {
protected:
    // Pointer pixels are reference units at the full size; no pixel is looked at, so
    // frames are drawn now and then only.
    StripSnapTest() { drawEvery = 50; }
    void SetUp() override {
        MainMenuTest::SetUp();
        StorageManager::SetLocalFlag(MainMenuScript::DISPLAYED_FTUE_FLAG, true);
        OpenMenu();
        ASSERT_NE(Strip(), nullptr);
        scroll = Strip()->scrollRect;
        ASSERT_NE(scroll, nullptr);
        frame = scroll->Object()->Position();
    }
    // The content moves 1 per pixel dragged, and its whole way is its overflow.
    float Overflow() const { return scroll->Content()->Size().x - scroll->Object()->Size().x; }
    // Presses on the strip and drags it `dx` pixels (left when negative) in moves of
    // `step` pixels a frame, the first far enough to pass the drag threshold; holds on.
    // The content follows the whole way from the press.
    void Drag(float dx, float step) {
        const Engine::Vector2 start{frame.x, frame.y};
        app.PointerDown(start);
        Frame();
        const float distance = std::abs(dx);
        const float sign = dx < 0 ? -1.f : 1.f;
        float moved = std::min(distance, std::max(step, Engine::EventSystem::kDragThreshold + 1));
        while (true) {
            pointer = {start.x + sign * moved, start.y};
            app.PointerMove(pointer);
            Frame();
            if (moved >= distance) break;
            moved = std::min(distance, moved + step);
        }
    }
    void Release() { app.PointerUp(pointer); }

    Engine::ScrollView* scroll = nullptr;
    Engine::Vector3 frame;
    Engine::Vector2 pointer;
};

TEST_F(StripSnapTest, ASlowReleaseSnapsToTheNearerEndWithinTheSnapTime) {
    ASSERT_GT(Overflow(), 0) << "the strip must move under a swipe";
    EXPECT_FLOAT_EQ(scroll->HorizontalPosition(), 0) << "the strip opens at its start";
    struct Case {
        float released;
        float goal;
    };
    for (const Case& c : {Case{0.6f, 1}, Case{0.5f, 0}, Case{0.35f, 0}, Case{0.9f, 1}}) {
        SCOPED_TRACE(c.released);
        scroll->SetHorizontalPosition(0);
        // Slow steps at the end: far below the velocity that must glide out first.
        Drag(-c.released * Overflow(), 2);
        ASSERT_LT(std::abs(scroll->Velocity().x), GameTypeOptions::SNAP_VELOCITY);
        ASSERT_NEAR(scroll->HorizontalPosition(), c.released, 0.001f);
        Release();
        // 0.2 s of 0.02 s frames, and the frame of the release.
        Frame(11);
        EXPECT_FLOAT_EQ(scroll->HorizontalPosition(), c.goal);
        Frame(20);
        EXPECT_FLOAT_EQ(scroll->HorizontalPosition(), c.goal) << "the strip rests at the end";
    }
}

TEST_F(StripSnapTest, AFastSwipeGlidesFirstAndANewDragTakesTheStripOverFromASnap) {
    // Fast steps: the strip is thrown, and snaps only once it has slowed down.
    Drag(-0.3f * Overflow(), 0.3f * Overflow());
    EXPECT_GT(std::abs(scroll->Velocity().x), GameTypeOptions::SNAP_VELOCITY);
    Release();
    Frame();
    EXPECT_GT(scroll->HorizontalPosition(), 0.3f) << "it glides on past the release";
    Frame(100);
    EXPECT_FLOAT_EQ(scroll->HorizontalPosition(), 1);

    // Released slowly at 0.6, then caught while it snaps to 1.
    Drag(0.4f * Overflow(), 2);
    ASSERT_NEAR(scroll->HorizontalPosition(), 0.6f, 0.001f);
    Release();
    Frame(3);
    const float snapping = scroll->HorizontalPosition();
    EXPECT_GT(snapping, 0.6f);
    EXPECT_LT(snapping, 1.f);
    // Caught by a new drag: the snap lets go, the strip stays under the finger.
    Drag(Engine::EventSystem::kDragThreshold + 1, Engine::EventSystem::kDragThreshold + 1);
    const float held = scroll->HorizontalPosition();
    EXPECT_LT(held, snapping);
    Frame(20);
    EXPECT_FLOAT_EQ(scroll->HorizontalPosition(), held);
    // Let go again, it comes to rest at an end.
    Release();
    Frame(100);
    const float rest = scroll->HorizontalPosition();
    EXPECT_TRUE(rest == 0 || rest == 1) << rest;
}

}  // namespace

// Tween timing, completion and object lifetime.
#include "engine/game_object.h"
#include "engine/tween.h"
#include "headless_app.h"

using namespace Engine;

class TweenTest : public HeadlessAppTest {};

TEST_F(TweenTest, MovesToTheTargetInTheGivenTimeAndReportsOnce) {
    GameObject* card = GameObject::Create("card");
    int completed = 0;
    // Linear easing makes the halfway point predictable: 10 frames of 0.025 s are 0.25 of 0.5 s,
    // so x is 50.
    app.Tweens().MoveLocal(card, {100, 50, 0}, 0.5f, Ease::Linear)->OnComplete([&] { ++completed; });
    app.RunFrames(10, 0.025);  // 0.25 s
    EXPECT_NEAR(card->LocalPosition().x, 50, 1e-3);
    EXPECT_EQ(completed, 0);
    app.RunFrames(10, 0.025);
    // Compared exactly, because a finished tween has to land on its target without a rounding
    // remainder.
    EXPECT_EQ(card->LocalPosition(), Vector3(100, 50, 0));
    EXPECT_EQ(completed, 1);
    app.RunFrames(5, 0.025);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(app.Tweens().RunningCount(), 0u);
}

TEST_F(TweenTest, EasedRotationAndScaleReachTheirTargets) {
    GameObject* card = GameObject::Create("card");
    app.Tweens().RotateLocal(card, Vector3{0, 90, 0}, 0.25f);
    app.Tweens().ScaleLocal(card, {2, 2, 1}, 0.25f, Ease::OutBack);
    // Halfway through the 0.25 s. The wide range from 20 to 70 degrees leaves room for the shape
    // of the easing.
    app.RunFrames(5, 0.025);
    EXPECT_GT(card->LocalEulerAngles().y, 20);
    EXPECT_LT(card->LocalEulerAngles().y, 70);
    // Eleven frames make 0.275 s, one frame past the end.
    app.RunFrames(6, 0.025);
    EXPECT_NEAR(card->LocalEulerAngles().y, 90, 0.01);
    EXPECT_EQ(card->LocalScale(), Vector3(2, 2, 1));
    // Turned 90 degrees about the vertical axis, the card is edge-on: zero width.
    EXPECT_NEAR(card->LocalToWorld().a, 0, 1e-4);
}

TEST_F(TweenTest, ANewMoveReplacesTheRunningOneAndDestroyedObjectsEndQuietly) {
    GameObject* card = GameObject::Create("card");
    int first = 0, second = 0;
    app.Tweens().MoveLocal(card, {100, 0, 0}, 0.2f)->OnComplete([&] { ++first; });
    Frame(2);
    // Started while the first move is still running on the same card. The replaced move must
    // neither report completion nor go on pulling x towards 100.
    app.Tweens().MoveLocal(card, {0, 100, 0}, 0.2f)->OnComplete([&] { ++second; });
    Frame(20);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(card->LocalPosition(), Vector3(0, 100, 0));

    app.Tweens().MoveLocal(card, {0, 0, 0}, 0.2f)->OnComplete([&] { ++second; });
    // The tween is still running here. It has to drop out without its callback, so the count stays
    // at 1 from the earlier move.
    GameObject::Destroy(card);
    Frame(20);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(app.Tweens().RunningCount(), 0u);
}

// Bouncer: the swing arithmetic of the damped scale bounce, its end, the burst's
// report and the restart after the delay.
#include "effects/bouncer.h"

#include "effect_test.h"

using namespace Engine;

class BouncerTest : public EffectTest {
protected:
    Bouncer* MakeBouncer(Vector3 amount, bool burst) {
        object = MakeObject("badge", {50, 50});
        Bouncer* b = object->AddComponent<Bouncer>();
        b->BounceMax = amount;
        b->BounceSpeed = 0.1f;         // a swing every 5 steps
        b->BounceRestartDelay = 0.1f;  // 5 steps
        b->BurstBounce = burst;
        b->StoppedMoving.Add([this] { ++stops; });
        return b;
    }
    GameObject* object = nullptr;
    int stops = 0;
};

TEST_F(BouncerTest, EachSwingShrinksAndFlipsTheAmplitudeUntilItIsHalfAUnit) {
    Bouncer* b = MakeBouncer({4, 0, 0}, true);
    Frame();
    EXPECT_EQ(b->SwingSteps(), 5);
    Frame();  // the first swing comes at the first step
    EXPECT_NEAR(object->LocalScale().x, 1 - 0.05f * 3, 1e-6);
    EXPECT_EQ(object->LocalScale().y, 1);
    Frame(4);
    EXPECT_NEAR(object->LocalScale().x, 0.85f, 1e-6);
    Frame();
    EXPECT_NEAR(object->LocalScale().x, 1 + 0.05f * 2.25f, 1e-6);
    // 4 * 0.75^8 is the first amplitude of 0.5 or less: the ninth swing, at step 41, ends it.
    Frame(34);
    EXPECT_TRUE(b->Bouncing());
    EXPECT_EQ(stops, 0);
    Frame();
    EXPECT_FALSE(b->Bouncing());
    EXPECT_FALSE(b->Active());
    EXPECT_EQ(object->LocalScale(), Vector3(1, 1, 1));
    EXPECT_EQ(stops, 1);
    Frame(100);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(object->LocalScale(), Vector3(1, 1, 1));
}

TEST_F(BouncerTest, WithoutBurstItRestartsAfterTheDelayAroundItsRestScale) {
    Bouncer* b = MakeBouncer({0, 0, 4}, false);
    b->Scale = {2, 2, 2};
    Frame(42);  // start and 41 steps: the bounce has just ended
    EXPECT_FALSE(b->Bouncing());
    EXPECT_EQ(object->LocalScale(), Vector3(2, 2, 2));
    Frame(5);  // the delay counts 5, 4, 3, 2, 1 and restarts when it was 0
    EXPECT_FALSE(b->Bouncing());
    Frame();
    EXPECT_TRUE(b->Bouncing());
    Frame();
    EXPECT_NEAR(object->LocalScale().z, 2 - 0.05f * 3, 1e-6);
    EXPECT_EQ(stops, 0);
    EXPECT_TRUE(b->Active());
}

TEST_F(BouncerTest, ATinyBurstEndsAtOnceAndReports) {
    MakeBouncer({0.2f, 0.2f, 0}, true);
    Frame(2);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(object->LocalScale(), Vector3(1, 1, 1));
}

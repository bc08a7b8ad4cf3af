// Mover: the jiggle's legs at constant and smooth speed, the Boing decay, the swing
// counters of bounce and wiggle, the spin, and the report when everything stopped.
#include "effects/mover.h"

#include "effect_test.h"

using namespace Engine;

class MoverTest : public EffectTest {
protected:
    Mover* MakeMover() {
        object = MakeObject("symbol", {50, 50});
        Mover* m = object->AddComponent<Mover>();
        m->StoppedMoving.Add([this] { ++stops; });
        return m;
    }
    float X() const { return object->LocalPosition().x; }
    GameObject* object = nullptr;
    int stops = 0;
};

TEST_F(MoverTest, AJiggleGoesOutBackAndHomeAtConstantSpeed) {
    Mover* m = MakeMover();
    m->JiggleOffset = {100, 0, 0};
    m->JiggleSpeed = 0.1f;  // a fraction of 0.2 per step: 40 units per step
    m->BurstJiggle = true;
    Frame();
    const float expected[] = {40, 80, 100, 100, 60, 20, -20, -60, -100, -100, -60, -20, 0};
    for (float x : expected) {
        Frame();
        EXPECT_NEAR(X(), x, 1e-4);
    }
    EXPECT_EQ(m->JiggleState(), 2);
    EXPECT_EQ(stops, 0);
    Frame();  // arrival at home ends a burst
    EXPECT_FALSE(m->Jiggling());
    EXPECT_FALSE(m->Active());
    EXPECT_EQ(stops, 1);
    Frame(20);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(stops, 1);
}

TEST_F(MoverTest, AJiggleWithoutDelayLoopsAndSmoothLegsEaseIn) {
    Mover* m = MakeMover();
    m->JiggleOffset = {100, 0, 0};
    m->JiggleSpeed = 0.1f;
    m->SmoothOut = true;
    Frame(3);
    EXPECT_NEAR(X(), 36, 1e-3);  // 20, then 20 + 80 * 0.2
    Frame(200);
    EXPECT_TRUE(m->Jiggling());
    EXPECT_TRUE(m->Active());
    EXPECT_EQ(stops, 0);
}

TEST_F(MoverTest, BoingShrinksEveryLegUntilTheJiggleSnapsHome) {
    Mover* m = MakeMover();
    object->SetLocalPosition({10, 10, 0});
    m->JiggleOffset = {100, 0, 0};
    m->JiggleSpeed = 0.02f;  // a fraction of 1 per step: 200 units per step
    m->Boing = 0.5f;
    m->BurstJiggle = true;
    Frame();
    Frame();
    EXPECT_EQ(object->LocalPosition(), Vector3(110, 10, 0));
    Frame();  // arrival: the offset halves to 50 and the next leg targets origin - 50
    Frame();
    EXPECT_EQ(object->LocalPosition(), Vector3(-40, 10, 0));
    Frame(40);
    EXPECT_EQ(object->LocalPosition(), Vector3(10, 10, 0));
    EXPECT_FALSE(m->Jiggling());
    EXPECT_EQ(stops, 1);
}

TEST_F(MoverTest, BounceAndWiggleFireWhenTheirCountersRunOut) {
    Mover* m = MakeMover();
    m->BounceMax = {4, 0, 0};
    m->BounceSpeed = 0.1f;  // 5 steps: fires when the counter was below 0, every 7th step
    m->WiggleMax = {0, 0, 4};
    m->WiggleSpeed = 0.1f;  // fires when the counter was below 1, every 6th step
    m->BurstBounce = true;
    m->BurstWiggle = true;
    Frame();
    Frame(5);
    EXPECT_EQ(object->LocalScale(), Vector3(1, 1, 1));
    Frame();  // step 6: the wiggle
    EXPECT_EQ(object->LocalRotation(), Quaternion(0, 0, 0.025f * -3, 1));
    Frame();  // step 7: the bounce
    EXPECT_EQ(object->LocalScale(), Vector3(1 - 0.05f * 3, 1, 1));
    Frame(5);  // step 12: the second wiggle
    EXPECT_NEAR(object->LocalRotation().z, 0.025f * 2.25f, 1e-6);
    Frame();  // step 13: nothing
    EXPECT_EQ(object->LocalScale(), Vector3(1 - 0.05f * 3, 1, 1));
    Frame();  // step 14: the second bounce
    EXPECT_NEAR(object->LocalScale().x, 1 + 0.05f * 2.25f, 1e-6);

    // 4 * 0.75^n drops below 1e-5 at n = 45: the wiggle ends at step 270, the bounce at 315.
    Frame(270 - 14);
    EXPECT_FALSE(m->Wiggling());
    EXPECT_EQ(object->LocalRotation(), Quaternion::Identity());
    EXPECT_TRUE(m->Bouncing());
    Frame(315 - 270 - 1);
    EXPECT_EQ(stops, 0);
    Frame();
    EXPECT_FALSE(m->Bouncing());
    EXPECT_EQ(object->LocalScale(), Vector3(1, 1, 1));
    EXPECT_EQ(stops, 1);
}

TEST_F(MoverTest, ASpinTurnsByItsSpeedEveryStepAndNeverStops) {
    Mover* m = MakeMover();
    m->RotateSpeed = 3;
    Frame(11);
    EXPECT_NEAR(object->LocalEulerAngles().z, 30, 1e-3);
    EXPECT_TRUE(m->Rotating());
    EXPECT_EQ(stops, 0);
}

TEST_F(MoverTest, ABounceWithARestartDelayComesBack) {
    Mover* m = MakeMover();
    m->BounceMax = {1, 0, 0};
    m->BounceSpeed = 0.02f;  // 1 step: fires every 3rd step
    m->BounceRestartDelay = 0.1f;
    Frame();
    // 1 * 0.75^n < 1e-5 at n = 41: the bounce ends at step 123.
    Frame(123);
    EXPECT_EQ(object->LocalScale(), Vector3(1, 1, 1));
    EXPECT_TRUE(m->Bouncing());  // resting until its delay has run out
    // The delay counts 5, 4, 3, 2, 1, 0, -1 and restarts on the seventh step; the
    // counter of the new bounce fires three steps later.
    Frame(9);
    EXPECT_EQ(object->LocalScale(), Vector3(1, 1, 1));
    Frame();
    EXPECT_EQ(object->LocalScale(), Vector3(1 - 0.05f * 0.75f, 1, 1));
    EXPECT_EQ(stops, 0);
}

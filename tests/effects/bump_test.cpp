// Bump: entries from offsets and from beyond a source area, eased and constant
// speed, fades, the pause (counted twice with an opacity group), the triggered exit,
// the completion events and the removal of the object.
#include "effects/bump.h"

#include "effect_test.h"
#include "engine/canvas_group.h"

using namespace Engine;

class BumpTest : public EffectTest {
protected:
    Bump* MakeNotice(bool withGroup) {
        notice = MakeObject("notice", {100, 50});
        if (withGroup) group = notice->AddComponent<CanvasGroup>();
        Bump* b = notice->AddComponent<Bump>();
        b->bump.BumpInComplete.Add([this] { ++entries; });
        b->bump.BumpOutComplete.Add([this] { ++exits; });
        return b;
    }
    GameObject* notice = nullptr;
    CanvasGroup* group = nullptr;
    int entries = 0;
    int exits = 0;
};

TEST_F(BumpTest, AFadeInWithoutOffsetReportsTheEntryAndWaitsForTheTrigger) {
    Bump* b = MakeNotice(true);
    b->bump.FadeIn = 0.16f;  // 8 steps of 0.125
    b->bump.FadeOut = 0.1f;  // 5 steps of 0.2
    b->bump.BumpOutOffset = {100, 0};
    b->bump.BumpSpeed = 0.2f;
    b->bump.TriggerBumpOut = true;
    b->bump.DeleteMe = true;
    Frame();
    EXPECT_EQ(group->Alpha(), 0);
    EXPECT_TRUE(b->bump.ActiveFadeIn);
    EXPECT_FALSE(b->bump.ActiveBumpOut);
    EXPECT_FALSE(b->bump.ActiveFadeOut);

    Frame(4);
    EXPECT_NEAR(group->Alpha(), 0.5f, 1e-5);
    EXPECT_EQ(entries, 0);
    Frame(5);
    EXPECT_EQ(group->Alpha(), 1);
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(notice->LocalPosition(), Vector3(0, 0, 0));

    // Nothing moves until the trigger; the object is kept although DeleteMe is set.
    Frame(50);
    EXPECT_EQ(exits, 0);
    EXPECT_FALSE(notice->IsDestroyed());
    EXPECT_EQ(group->Alpha(), 1);
    EXPECT_TRUE(b->WaitingForTrigger());

    b->TriggerBumpOut();
    Frame(5);
    EXPECT_NEAR(group->Alpha(), 0, 1e-5);
    EXPECT_GT(notice->LocalPosition().x, 50);
    EXPECT_EQ(exits, 0);
    std::weak_ptr<GameObject> handle = notice->Handle();
    Frame(6);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(entries, 1);
    EXPECT_TRUE(handle.expired());  // DeleteMe: removed once everything has finished
}

TEST_F(BumpTest, ASourceAreaPutsTheStartAndEndJustBeyondItsEdges) {
    GameObject* area = MakeObject("area", {800, 600});
    Bump* b = MakeNotice(false);
    notice->SetLocalPosition({10, 20, 0});
    b->bump.SourceScene = area;
    b->bump.BumpInOffset = {-5, 0};  // only the side counts
    b->bump.BumpOutOffset = {0, 3};
    Frame();
    EXPECT_EQ(notice->LocalPosition(), Vector3(-450, 20, 0));  // -(400 + 50)
    EXPECT_EQ(b->bump.TargetIn, Vector3(-450, 20, 0));
    EXPECT_EQ(b->bump.TargetOut, Vector3(10, 325, 0));  // 300 + 25
    EXPECT_EQ(b->bump.ObjSize, Vector2(50, 0));       // the axis without offset counts no size
    EXPECT_TRUE(b->bump.ActiveBumpIn);
    EXPECT_TRUE(b->bump.ActiveBumpOut);

    // A larger source object adds its own half size instead.
    GameObject* big = MakeObject("big", {300, 300});
    Bump* other = MakeNotice(false);
    other->bump.SourceScene = area;
    other->bump.SourceObject = big;
    other->bump.BumpInOffset = {0, 1};
    Frame();
    EXPECT_EQ(notice->LocalPosition(), Vector3(0, 450, 0));
}

TEST_F(BumpTest, ConstantSpeedEntryPauseAndExitCountWholeSteps) {
    Bump* b = MakeNotice(false);
    b->bump.NoLerp = true;
    b->bump.BumpSpeed = 0.2f;  // 10 steps for the entry's 100 units: 10 per step
    b->bump.BumpInOffset = {0, -100};
    b->bump.BumpOutOffset = {100, 0};
    b->bump.BumpPause = 0.1f;  // 5 steps
    Frame();
    EXPECT_EQ(notice->LocalPosition(), Vector3(0, -100, 0));
    Frame();
    EXPECT_NEAR(notice->LocalPosition().y, -90, 1e-4);
    Frame(9);
    EXPECT_NEAR(notice->LocalPosition().y, 0, 1e-4);
    EXPECT_EQ(entries, 0);
    Frame();  // arrival is seen one step later
    EXPECT_EQ(entries, 1);

    Frame(5);  // the pause
    EXPECT_EQ(notice->LocalPosition(), Vector3(0, 0, 0));
    Frame();
    EXPECT_NEAR(notice->LocalPosition().x, 10, 1e-4);
    Frame(10);
    EXPECT_EQ(notice->LocalPosition(), Vector3(100, 0, 0));
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(b->bump.Active);
    EXPECT_FALSE(notice->IsDestroyed());
}

TEST_F(BumpTest, WithAnOpacityGroupThePauseRunsDownTwiceAsFast) {
    Bump* b = MakeNotice(true);
    b->bump.NoLerp = true;
    b->bump.BumpSpeed = 0.2f;
    b->bump.BumpInOffset = {0, -100};
    b->bump.BumpOutOffset = {100, 0};
    b->bump.BumpPause = 0.1f;
    Frame(12);  // start, 10 steps of entry, the arrival (the pause ran out meanwhile)
    EXPECT_EQ(entries, 1);
    Frame();
    EXPECT_NEAR(notice->LocalPosition().x, 10, 1e-4);
}

TEST_F(BumpTest, AnExitWithoutOffsetOrFadeStillReportsAndAnEarlyTriggerIsKept) {
    Bump* b = MakeNotice(false);
    b->bump.BumpInOffset = {0, 40};
    b->bump.TriggerBumpOut = true;
    b->bump.BumpSpeed = 0.1f;
    Frame(10);
    EXPECT_EQ(entries, 1);
    b->TriggerBumpOut();
    Frame();
    EXPECT_EQ(exits, 1);

    // A trigger before the start lets the exit follow the entry by itself.
    Bump* early = MakeNotice(false);
    early->bump.BumpInOffset = {0, 40};
    early->bump.BumpOutOffset = {0, -40};
    early->bump.BumpSpeed = 0.1f;
    early->bump.TriggerBumpOut = true;
    early->TriggerBumpOut();
    Frame(20);
    EXPECT_EQ(entries, 2);
    EXPECT_EQ(exits, 2);
    EXPECT_EQ(notice->LocalPosition(), Vector3(0, -40, 0));
}

TEST_F(BumpTest, ReactivationRunsAgainFromTheRememberedRestPosition) {
    Bump* b = MakeNotice(false);
    notice->SetLocalPosition({5, 5, 0});
    b->bump.BumpInOffset = {0, 200};
    b->bump.BumpSpeed = 0.1f;
    Frame(3);
    notice->SetActive(false);
    notice->SetActive(true);
    Frame();
    EXPECT_EQ(b->RestPosition(), Vector3(5, 5, 0));
    EXPECT_EQ(notice->LocalPosition(), Vector3(5, 205, 0));
    Frame(10);
    EXPECT_EQ(notice->LocalPosition(), Vector3(5, 5, 0));
    EXPECT_EQ(entries, 1);
}

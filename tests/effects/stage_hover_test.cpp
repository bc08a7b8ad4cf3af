// Stage and HoverBehavior: timed steps in order, tap-driven steps, the emptied list,
// and hover growth with its return to the initial scale.
#include <vector>

#include "effect_test.h"
#include "effects/hover_behavior.h"
#include "effects/stage.h"
#include "engine/image.h"

using namespace Engine;

class StageTest : public EffectTest {
protected:
    Stage* MakeStage(const std::vector<std::pair<float, bool>>& steps) {
        GameObject* holder = MakeObject("intro", {100, 100});
        Stage* s = holder->AddComponent<Stage>();
        for (auto [timer, tap] : steps) {
            GameObject* page = MakeObject("page", {10, 10}, holder);
            pages.push_back(page);
            Stage::clsStage step;
            step.StageEvent = page;
            step.Timer = timer;
            step.TapContinue = tap;
            s->stage.push_back(std::move(step));
        }
        for (std::size_t i = 0; i < s->stage.size(); ++i) {
            s->stage[i].StageCompleted.Add([this, i] { completed.push_back({static_cast<int>(i) + 1, stepCount}); });
        }
        return s;
    }
    void Step() {
        ++stepCount;
        Frame();
    }
    std::vector<GameObject*> pages;
    std::vector<std::pair<int, int>> completed;  // step id, fixed step of its completion
    int stepCount = 0;
};

TEST_F(StageTest, ThreeTimedStepsCompleteInOrderAndEmptyTheList) {
    Stage* s = MakeStage({{0.04f, false}, {0.02f, false}, {0, false}});
    for (GameObject* page : pages) EXPECT_TRUE(page->ActiveSelf());
    Step();  // prepared before its first step: pages hidden, ids given
    for (GameObject* page : pages) EXPECT_FALSE(page->ActiveSelf());
    EXPECT_TRUE(s->Ready());
    EXPECT_EQ(s->stage[2].Id, 3);
    Step();
    Step();  // the first timer ran out: shown and completed; the second counts in the same pass
    EXPECT_TRUE(pages[0]->ActiveSelf());
    EXPECT_FALSE(pages[1]->ActiveSelf());
    Step();  // the second and then the third (no timer) in one pass
    const std::vector<std::pair<int, int>> expected{{1, 3}, {2, 4}, {3, 4}};
    EXPECT_EQ(completed, expected);
    for (GameObject* page : pages) EXPECT_TRUE(page->ActiveSelf());
    EXPECT_TRUE(s->stage.empty());
    EXPECT_EQ(s->stageindex, 4);
}

TEST_F(StageTest, ATapStepWaitsForATapOnceShownThenHidesItsObject) {
    Stage* s = MakeStage({{0.04f, true}, {0, false}});
    s->stage[1].StartHidden = false;
    Step();
    EXPECT_TRUE(pages[1]->ActiveSelf());  // not hidden at the start
    s->IncrementStage();                  // too early: the page does not show yet
    Step();
    Step();
    Step();
    EXPECT_TRUE(pages[0]->ActiveSelf());
    EXPECT_TRUE(completed.empty());
    Step();
    EXPECT_TRUE(completed.empty());
    s->IncrementStage();
    Step();
    EXPECT_FALSE(pages[0]->ActiveSelf());
    const std::vector<std::pair<int, int>> expected{{1, 6}, {2, 6}};
    EXPECT_EQ(completed, expected);
    EXPECT_TRUE(s->stage.empty());
}

class HoverBehaviorTest : public EffectTest {};

TEST_F(HoverBehaviorTest, GrowsWhileThePointerIsOverAndReturnsToTheInitialScale) {
    GameObject* button = MakeObject("button", {200, 100});
    button->SetLocalScale({2, 2, 1});
    auto* hover = button->AddComponent<HoverBehavior>();
    button->SetLocalScale({3, 3, 1});  // later changes do not move the remembered scale
    PointerEventData data;
    hover->OnPointerEnter(data);
    EXPECT_EQ(button->LocalScale(), Vector3(2.4f, 2.4f, 1.2f));
    hover->OnPointerExit(data);
    EXPECT_EQ(button->LocalScale(), Vector3(2, 2, 1));
    hover->hoverScale = 1.5f;
    hover->OnPointerEnter(data);
    hover->Disable();
    EXPECT_EQ(button->LocalScale(), Vector3(2, 2, 1));
}

TEST_F(HoverBehaviorTest, ThePointerOverTheObjectOnScreenMakesItGrow) {
    GameObject* button = MakeObject("button", {200, 100}, nullptr, {500, 500, 0});
    button->AddComponent<Image>();
    button->AddComponent<HoverBehavior>();
    Frame();
    app.PointerMove({500, 500});
    Frame();
    EXPECT_EQ(button->LocalScale(), Vector3(1.2f, 1.2f, 1.2f));
    app.PointerMove({100, 100});
    Frame();
    EXPECT_EQ(button->LocalScale(), Vector3(1, 1, 1));
}

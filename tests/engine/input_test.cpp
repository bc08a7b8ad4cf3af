// Pointer gestures (tap versus drag, enter and exit), hits in local coordinates and
// the canvas scaler.
#include <string>
#include <vector>

#include "engine/button.h"
#include "engine/canvas.h"
#include "engine/canvas_group.h"
#include "engine/event_system.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/input.h"
#include "headless_app.h"

using namespace Engine;

namespace {
// Writes one short word per pointer callback into seen, in the order the calls arrive, so a test
// can compare a whole gesture with one list.
class Gestures : public Component, public PointerHandler {
public:
    std::vector<std::string> seen;
    // Holds the delta of the latest OnDrag; beginning or ending a drag leaves it alone.
    Vector2 lastDragDelta;
    void OnPointerDown(const PointerEventData&) override { seen.push_back("down"); }
    void OnPointerUp(const PointerEventData&) override { seen.push_back("up"); }
    void OnPointerClick(const PointerEventData&) override { seen.push_back("click"); }
    void OnBeginDrag(const PointerEventData&) override { seen.push_back("begin"); }
    void OnDrag(const PointerEventData& d) override {
        seen.push_back("drag");
        lastDragDelta = d.delta;
    }
    void OnEndDrag(const PointerEventData&) override { seen.push_back("end"); }
    void OnPointerEnter(const PointerEventData&) override { seen.push_back("enter"); }
    void OnPointerExit(const PointerEventData&) override { seen.push_back("exit"); }
};
}  // namespace

class InputTest : public HeadlessAppTest {
protected:
    // With the canvas at scale 1 the target is centred at (1060, 540) and covers x 960 to 1160 and
    // y 490 to 590. The coordinates in the tests rest on these numbers.
    void SetUp() override {
        HeadlessAppTest::SetUp();
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        target = GameObject::Create("target", canvas);
        target->SetSize({200, 100});
        target->SetLocalPosition({100, 0, 0});  // screen centre is (960, 540)
        target->AddComponent<Image>();
        gestures = target->AddComponent<Gestures>();
        Frame();
    }
    // Plain pointers into the scene tree: once a test destroys target, neither it nor gestures may
    // be used again.
    GameObject* canvas = nullptr;
    GameObject* target = nullptr;
    Gestures* gestures = nullptr;
};

TEST_F(InputTest, TapIsAClickAndADragIsNot) {
    app.PointerDown({1060, 540}, 0);
    app.PointerMove({1065, 543}, 0);  // under the drag threshold
    app.PointerUp({1065, 543}, 0);
    // The pointer moved about 5.8 pixels and still clicks. Exit comes last because lifting this
    // pointer also ends its stay over the target.
    EXPECT_EQ(gestures->seen, (std::vector<std::string>{"enter", "down", "up", "click", "exit"}));

    gestures->seen.clear();
    app.PointerDown({1060, 540}, 3);
    // Twenty pixels pass the threshold, and this one move reports both begin and drag.
    app.PointerMove({1080, 540}, 3);
    app.PointerMove({1300, 700}, 3);  // far outside the target: still dragging it
    app.PointerUp({1300, 700}, 3);
    EXPECT_EQ(gestures->seen,
              (std::vector<std::string>{"enter", "down", "begin", "drag", "exit", "drag", "up", "end"}));
    // The delta counts from the previous move, (1300 - 1080, 700 - 540); counted from the press it
    // would be 240 across.
    EXPECT_EQ(gestures->lastDragDelta, Vector2(220, 160));
}

TEST_F(InputTest, MouseHoverEntersAndExitsWithoutAPress) {
    // Outside, inside, inside, outside: the third position is still left of the edge at x = 1160,
    // so it must not report a second enter.
    app.PointerMove({500, 500});
    app.PointerMove({1000, 560});
    app.PointerMove({1150, 560});
    app.PointerMove({1200, 560});
    EXPECT_EQ(gestures->seen, (std::vector<std::string>{"enter", "exit"}));
}

TEST_F(InputTest, HitsUseTheLocalRectangleEdgesIncludedAndTheTopmostObject) {
    // Right edge of the 200-wide target centred at x = 1060 is x = 1160.
    EXPECT_EQ(app.Events().Raycast({1160, 590}), target);
    EXPECT_EQ(app.Events().Raycast({1160.5f, 590}), nullptr);
    // Rotated by 90 degrees, the target is 100 wide and 200 high.
    target->SetLocalEulerAngles({0, 0, 90});
    // Turned about its centre, the target covers x 1010 to 1110 and y 440 to 640. This point would
    // have missed before the turn, and the next one would have hit.
    EXPECT_EQ(app.Events().Raycast({1060, 635}), target);
    EXPECT_EQ(app.Events().Raycast({1120, 540}), nullptr);
    Vector2 local;
    // The point lies 100 above the centre on the screen. Undoing the quarter turn makes that 100
    // along the target's own x axis, with the local origin at its centre.
    ASSERT_TRUE(EventSystem::ScreenPointToLocalPointInRectangle(target, {1060, 640}, &local));
    EXPECT_NEAR(local.x, 100, 1e-3);
    EXPECT_NEAR(local.y, 0, 1e-3);

    // Shares the target's parent and centre but was created later, so it lies on top and takes the
    // hit.
    GameObject* cover = GameObject::Create("cover", canvas);
    cover->SetSize({400, 400});
    cover->SetLocalPosition({100, 0, 0});
    cover->AddComponent<Image>();
    EXPECT_EQ(app.Events().Raycast({1060, 540}), cover);
    // The ray now passes through the cover to what lies beneath, instead of stopping there with no
    // hit.
    cover->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    EXPECT_EQ(app.Events().Raycast({1060, 540}), target);
}

TEST_F(InputTest, ButtonClicksOnlyWhenInteractable) {
    int clicks = 0;
    // The target's left edge is at x = 960, exactly where the button gets pressed, so it has to go
    // first.
    GameObject::Destroy(target);
    GameObject* button = GameObject::Create("button", canvas);
    button->SetSize({100, 50});
    button->AddComponent<Image>();
    button->AddComponent<Button>()->OnClick().Add([&] { ++clicks; });
    Frame();
    app.PointerDown({960, 540});
    app.PointerUp({960, 540});
    EXPECT_EQ(clicks, 1);
    // The group sits on the button's own object; the same press and release must now leave the
    // count at 1.
    button->AddComponent<CanvasGroup>()->SetInteractable(false);
    app.PointerDown({960, 540});
    app.PointerUp({960, 540});
    EXPECT_EQ(clicks, 1);
}

// Needs no app: ScaleFactor computes from the size it is given, while Layout also writes scale,
// size and position to the object.
TEST(CanvasScaler, FitsTheReferenceResolution) {
    GameObject* object = GameObject::Create("scaled");
    auto* canvas = object->AddComponent<Canvas>();
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(1920, 1080), 1);
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(960, 540), 0.5f);
    // Match 0 follows the width, 2400 / 1920 = 1.25, and match 1 the height, 1080 / 1080 = 1. The
    // two screens above have the reference's shape, so there both sides agree.
    canvas->SetMatchWidthOrHeight(0);
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(2400, 1080), 1.25f);
    canvas->SetMatchWidthOrHeight(1);
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(2400, 1080), 1);
    canvas->SetReferenceResolution({2400, 1080});
    canvas->SetMatchWidthOrHeight(0);
    // The scale is 1920 / 2400 = 0.8. The canvas measures the screen in its own units, 1920 / 0.8
    // = 2400, and is centred on the screen.
    canvas->Layout(1920, 1080);
    EXPECT_FLOAT_EQ(object->LocalScale().x, 0.8f);
    EXPECT_FLOAT_EQ(object->Size().x, 2400);
    EXPECT_EQ(object->LocalPosition(), Vector3(960, 540, 0));
    // Expanding, the whole reference shows: a 4:3 screen fits its width and a wider one
    // its height, the canvas growing along the other side.
    canvas->SetReferenceResolution({1920, 1080});
    canvas->SetMatchMode(Canvas::ScreenMatchMode::Expand);
    canvas->Layout(1024, 768);
    // Expand takes the smaller ratio: 1024 / 1920 is about 0.533 against 768 / 1080, about 0.711.
    // The height then grows to 768 / 0.533 = 1440 units.
    EXPECT_FLOAT_EQ(object->LocalScale().x, 1024.f / 1920);
    EXPECT_FLOAT_EQ(object->Size().x, 1920);
    EXPECT_FLOAT_EQ(object->Size().y, 1440);
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(2560, 1080), 1);
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(960, 540), 0.5f);
    GameObject::Destroy(object);
}

TEST_F(InputTest, BackKeyHoldsForOneFrame) {
    // Sets the key state directly. The fixture's own PressBackKey sends an SDL event and runs a
    // frame itself, which would leave no moment to look before the frame.
    Input::PressBackKey();
    EXPECT_TRUE(Input::BackKeyPressed());
    Frame();
    EXPECT_FALSE(Input::BackKeyPressed());
    EXPECT_EQ(Input::Acceleration(), Vector3());
}

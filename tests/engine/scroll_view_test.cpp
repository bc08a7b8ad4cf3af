// Scroll views: dragging moves the content within its bounds; a released drag glides
// on, slows down and stops at the end.
#include "engine/canvas.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/rect_mask.h"
#include "engine/scroll_view.h"
#include "headless_app.h"

using namespace Engine;

namespace {

class ScrollViewTest : public HeadlessAppTest {
protected:
    void SetUp() override {
        HeadlessAppTest::SetUp();
        // A viewport 800 wide at the screen's centre over a strip 2000 wide: the strip
        // can move 600 to either side.
        GameObject* viewport = GameObject::Create("viewport");
        viewport->SetLocalPosition({960, 540, 0});
        viewport->SetSize({800, 300});
        viewport->AddComponent<Image>();
        viewport->AddComponent<RectMask>();
        content = GameObject::Create("strip", viewport);
        content->SetSize({2000, 300});
        scroll = viewport->AddComponent<ScrollView>();
        scroll->SetContent(content);
        Frame();
    }
    // A drag from x0 to x1 at the viewport's height, in `moves` steps of one frame each.
    void Drag(float x0, float x1, int moves) {
        app.PointerDown({x0, 540});
        for (int i = 1; i <= moves; ++i) {
            app.PointerMove({x0 + (x1 - x0) * i / moves, 540});
            Frame();
        }
        app.PointerUp({x1, 540});
    }
    GameObject* content = nullptr;
    ScrollView* scroll = nullptr;
};

TEST_F(ScrollViewTest, TheContentFollowsTheDragAndGlidesOnAfterwards) {
    EXPECT_FLOAT_EQ(scroll->HorizontalPosition(), 0.5f);
    Drag(1000, 800, 4);
    EXPECT_FLOAT_EQ(content->LocalPosition().x, -200);
    const float released = content->LocalPosition().x;
    Frame();
    const float firstGlide = content->LocalPosition().x - released;
    EXPECT_LT(firstGlide, 0) << "keeps going the way it was dragged";
    Frame(200);
    const float stopped = content->LocalPosition().x;
    EXPECT_LT(stopped, released);
    EXPECT_FLOAT_EQ(scroll->Velocity().x, 0);
    Frame(10);
    EXPECT_FLOAT_EQ(content->LocalPosition().x, stopped);
    EXPECT_FLOAT_EQ(content->LocalPosition().y, 0) << "a horizontal view never moves vertically";
}

TEST_F(ScrollViewTest, TheContentStopsAtEitherEnd) {
    Drag(1000, 100, 3);
    Frame(100);
    EXPECT_FLOAT_EQ(content->LocalPosition().x, -600);
    EXPECT_FLOAT_EQ(scroll->HorizontalPosition(), 1);
    Drag(600, 1900, 2);  // a drag may leave the viewport once it started inside
    Frame(100);
    EXPECT_FLOAT_EQ(content->LocalPosition().x, 600);
    EXPECT_FLOAT_EQ(scroll->HorizontalPosition(), 0);
    scroll->SetHorizontalPosition(0.25f);
    EXPECT_FLOAT_EQ(content->LocalPosition().x, 300);
}

}  // namespace

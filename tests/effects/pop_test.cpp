// Pop: entry and exit sides, the 0.35 s slide with its fade, the completion events
// and a second entry after an exit.
#include "effects/pop.h"

#include "effect_test.h"
#include "engine/canvas_group.h"
#include "platform/log.h"

using namespace Engine;

// Each test runs a Pop through fixed steps of 0.02 s and checks position, opacity and event counts
// between them. MakeDialog builds a screen and a dialog, keeps the dialog and its opacity group in
// shared fields and ties both completion events to counters. The directions are set before the
// first Frame, because that frame puts the dialog at its start position. The slide then needs 18
// more steps: 17 give 0.34 s and 18 give 0.36 s, the first total past 0.35 s.
class PopTest : public EffectTest {
protected:
    // A 300 x 400 dialog in a 1000 x 1000 parent: a = (1000 + 400) / 2, b = (1000 + 300) / 2.
    Pop* MakeDialog(Pop::ScrollDirections in, Pop::ScrollDirections out) {
        GameObject* screen = MakeObject("screen", {1000, 1000});
        dialog = MakeObject("dialog", {300, 400}, screen, {10, 20, 0});
        group = dialog->AddComponent<CanvasGroup>();
        Pop* pop = dialog->AddComponent<Pop>();
        pop->scrollInDirection = in;
        pop->scrollOutDirection = out;
        pop->bumpInComplete.Add([this] { ++entries; });
        pop->bumpOutComplete.Add([this] { ++exits; });
        return pop;
    }
    GameObject* dialog = nullptr;
    CanvasGroup* group = nullptr;
    int entries = 0;
    int exits = 0;
};

TEST_F(PopTest, EntryFromBelowSlidesInAndFadesInOverThePopTime) {
    MakeDialog(Pop::ScrollDirections::Up, Pop::ScrollDirections::None);
    // Opacity is 0 before any frame has run, so the dialog does not flash up at its rest position
    // ahead of the slide.
    EXPECT_EQ(group->Alpha(), 0);
    Frame();  // starts at the end of the frame
    EXPECT_EQ(dialog->LocalPosition(), Vector3(10, -700, 0));
    EXPECT_EQ(group->Alpha(), 0);

    Frame(8);
    // Eased: sin(0.16 / 0.35 * pi / 2) of the way after 8 steps.
    EXPECT_NEAR(dialog->LocalPosition().y, -700 + 720 * std::sin(0.16f / 0.35f * kPi / 2), 0.01);
    EXPECT_NEAR(group->Alpha(), 8 * 0.02f / 0.35f, 1e-5);

    Frame(9);  // 0.34 s: within a unit of the rest position, the fade not yet done
    // The sine flattens towards its end, so y is already about 19.3, while the linear fade stands
    // at 0.34 / 0.35, about 0.97.
    EXPECT_NEAR(dialog->LocalPosition().y, 20, 1);
    EXPECT_LT(group->Alpha(), 1);
    EXPECT_EQ(entries, 0);

    Frame();
    EXPECT_EQ(dialog->LocalPosition(), Vector3(10, 20, 0));
    EXPECT_EQ(group->Alpha(), 1);
    EXPECT_EQ(entries, 1);
    // Ten idle frames show that a finished entry is not reported again on later steps.
    Frame(10);
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(exits, 0);
}

TEST_F(PopTest, EachSideStartsAndEndsJustBeyondTheParent) {
    using D = Pop::ScrollDirections;
    struct Case {
        D side;
        Vector3 start;  // entry from that side
        Vector3 end;    // exit to that side
    };
    // Only the axis of travel changes: y becomes 700 either way for Up and Down, x becomes 650
    // either way for Left and Right. The other coordinate keeps its rest value. The distance
    // replaces the rest coordinate and is not added to it, so Up starts at -700, not at 20 - 700.
    const Case cases[] = {
        {D::None, {10, 20, 0}, {10, 20, 0}},  {D::Up, {10, -700, 0}, {10, 700, 0}},
        {D::Down, {10, 700, 0}, {10, -700, 0}}, {D::Left, {650, 20, 0}, {-650, 20, 0}},
        {D::Right, {-650, 20, 0}, {650, 20, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.side));
        Pop* pop = MakeDialog(c.side, c.side);
        Frame();
        EXPECT_EQ(pop->StartPosition(), c.start);
        EXPECT_EQ(pop->EndPosition(), c.end);
        EXPECT_EQ(pop->RestPosition(), Vector3(10, 20, 0));
        // Each case makes its own screen, so the old one goes first. The dialog field is stale
        // from here until MakeDialog sets it again.
        GameObject::Destroy(dialog->Parent());
    }
}

TEST_F(PopTest, ExitReportsOnceAndLeavesTheDialogReadyToEnterAgain) {
    Pop* pop = MakeDialog(Pop::ScrollDirections::Up, Pop::ScrollDirections::Down);
    Frame(20);
    ASSERT_EQ(entries, 1);

    pop->BumpOut();
    EXPECT_TRUE(pop->Busy());
    // Nine steps are 0.18 s, about half the exit: the eased y is near -500 and the opacity near
    // 0.49.
    Frame(9);
    EXPECT_LT(dialog->LocalPosition().y, -300);
    EXPECT_GT(group->Alpha(), 0);
    Frame(9);
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(pop->Busy());
    EXPECT_FALSE(pop->Initialized());
    EXPECT_EQ(group->Alpha(), 0);
    // The dialog returns to rest while fully transparent, so the jump is unseen and the next entry
    // still ends at the right place.
    EXPECT_EQ(dialog->LocalPosition(), Vector3(10, 20, 0));
    Frame(10);
    EXPECT_EQ(exits, 1);

    // Shown again, it enters from the same place.
    dialog->SetActive(false);
    dialog->SetActive(true);
    Frame();
    EXPECT_EQ(dialog->LocalPosition(), Vector3(10, -700, 0));
    Frame(18);
    EXPECT_EQ(entries, 2);
    EXPECT_EQ(dialog->LocalPosition(), Vector3(10, 20, 0));
}

TEST_F(PopTest, BumpInRestartsTheEntryAndAHiddenDialogKeepsItsRestPosition) {
    Pop* pop = MakeDialog(Pop::ScrollDirections::Right, Pop::ScrollDirections::None);
    Frame(6);
    ASSERT_GT(dialog->LocalPosition().x, -650);
    pop->BumpIn();
    // No frame runs in between: BumpIn itself moves the dialog back to the start.
    EXPECT_EQ(dialog->LocalPosition(), Vector3(-650, 20, 0));

    // Hidden in mid-flight and shown again: the rest position is still the template's.
    Frame(4);
    dialog->SetActive(false);
    EXPECT_EQ(dialog->LocalPosition(), Vector3(10, 20, 0));
    dialog->SetActive(true);
    Frame();
    EXPECT_EQ(pop->RestPosition(), Vector3(10, 20, 0));
    Frame(18);
    EXPECT_EQ(dialog->LocalPosition(), Vector3(10, 20, 0));
    // Neither the restarted run nor the hidden one counted as an entry; only the last one
    // finished.
    EXPECT_EQ(entries, 1);
}

TEST_F(PopTest, FadesTheNamedObjectAndMovesTheNamedObject) {
    GameObject* screen = MakeObject("screen", {1000, 1000});
    GameObject* holder = MakeObject("holder", {0, 0}, screen);
    GameObject* panel = MakeObject("panel", {200, 200}, holder);
    GameObject* shade = MakeObject("shade", {1000, 1000}, screen);
    auto* shadeGroup = shade->AddComponent<CanvasGroup>();
    Pop* pop = holder->AddComponent<Pop>();
    pop->bumpTransform = panel;
    pop->fadeTransform = shade;
    pop->scrollInDirection = Pop::ScrollDirections::Down;
    Frame();
    EXPECT_EQ(shadeGroup->Alpha(), 0);
    // The distance comes from the panel's direct parent, the zero-sized holder. Measured against
    // the screen it would be 600.
    EXPECT_EQ(panel->LocalPosition(), Vector3(0, 100, 0));  // (0 + 200) / 2 above its parent
    EXPECT_EQ(holder->LocalPosition(), Vector3(0, 0, 0));
    Frame(18);
    EXPECT_EQ(shadeGroup->Alpha(), 1);
    EXPECT_EQ(panel->LocalPosition(), Vector3(0, 0, 0));
}

TEST_F(PopTest, WithoutAnOpacityGroupTheSlideAloneEndsTheEntryAndAWarningSaysWhy) {
    // The capture is set up before the Pop exists, so a warning is caught whenever it is logged.
    Platform::LogCapture log;
    GameObject* screen = MakeObject("screen", {1000, 1000});
    dialog = MakeObject("bare", {300, 400}, screen);
    Pop* pop = dialog->AddComponent<Pop>();
    pop->scrollInDirection = Pop::ScrollDirections::Left;
    pop->bumpInComplete.Add([this] { ++entries; });
    Frame(19);
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(dialog->LocalPosition(), Vector3(0, 0, 0));
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "no opacity group on bare"));
}

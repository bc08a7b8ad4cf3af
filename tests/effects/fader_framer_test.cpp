// Fader and Framer: the overlay's fade timeline, its loop and burst, and the frame
// animation's timing, loop delay, burst and refusal to start with a single frame.
#include <memory>

#include "effect_test.h"
#include "effects/fader.h"
#include "effects/framer.h"
#include "engine/image.h"

using namespace Engine;

namespace {
float OverlayAlpha(const GameObject* overlay) { return overlay->GetComponent<Image>()->GetColor().a; }

PicturePtr NamedPicture(const char* name) {
    auto picture = std::make_shared<Picture>();
    picture->name = name;
    return picture;
}
}  // namespace

class FaderTest : public EffectTest {
protected:
    Fader* MakeFader() {
        object = MakeObject("glow", {120, 80}, nullptr, {30, 40, 0});
        object->SetPivot({0, 1});
        Fader* f = object->AddComponent<Fader>();
        f->FadeIn = 0.16f;  // 8 steps of 0.125
        f->FadeDelay = 0.1f;
        f->FadeOut = 0.16f;
        f->Colour = {1, 0.5f, 0.25f, 1};
        return f;
    }
    GameObject* object = nullptr;
};

TEST_F(FaderTest, TheOverlayFadesInHoldsAndFadesOutOnceAsABurst) {
    Fader* f = MakeFader();
    f->BurstFader = true;
    Frame();
    GameObject* overlay = object->FindChild("fader");
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->LocalPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(overlay->Size(), Vector2(120, 80));
    EXPECT_EQ(overlay->Pivot(), Vector2(0, 1));
    EXPECT_EQ(overlay->GetComponent<Image>()->GetColor(), Color(1, 0.5f, 0.25f, 0));

    Frame(4);
    EXPECT_FLOAT_EQ(OverlayAlpha(overlay), 0.5f);
    Frame(5);  // at 1 after 8 steps; the fade-in ends when it exceeds 1, at the ninth
    EXPECT_FLOAT_EQ(OverlayAlpha(overlay), 1);
    Frame(5);  // the fade delay
    EXPECT_FLOAT_EQ(f->Opacity(), 1.125f);
    Frame(5);
    EXPECT_FLOAT_EQ(OverlayAlpha(overlay), 0.5f);
    Frame(4);
    EXPECT_TRUE(f->Active());
    Frame();  // below 0: reset, and a burst stops
    EXPECT_FALSE(f->Active());
    EXPECT_EQ(OverlayAlpha(overlay), 0);
    Frame(30);
    EXPECT_EQ(OverlayAlpha(overlay), 0);
}

TEST_F(FaderTest, ALoopWaitsItsDelayThenFadesInAgain) {
    Fader* f = MakeFader();
    f->FadeLoopDelay = 0.1f;  // 5 steps
    Frame();
    Frame(5);  // the first loop waits too
    EXPECT_EQ(f->Opacity(), 0);
    Frame();
    EXPECT_FLOAT_EQ(f->Opacity(), 0.125f);
    Frame(23);  // 9 in, 5 held, 10 out: below 0 and reset
    EXPECT_EQ(f->Opacity(), 0);
    EXPECT_TRUE(f->Active());
    Frame(5);
    EXPECT_EQ(f->Opacity(), 0);
    Frame();
    EXPECT_FLOAT_EQ(f->Opacity(), 0.125f);
}

TEST_F(FaderTest, WithoutFadesItStaysInactiveAndMakesNoOverlay) {
    Fader* f = MakeFader();
    f->FadeIn = 0;
    f->FadeOut = 0;
    Frame(5);
    EXPECT_FALSE(f->Active());
    EXPECT_EQ(object->FindChild("fader"), nullptr);
}

class FramerTest : public EffectTest {
protected:
    Framer* MakeFramer(int frames) {
        object = MakeObject("sparkle", {64, 64});
        Framer* f = object->AddComponent<Framer>();
        const char* names[] = {"f0", "f1", "f2", "f3"};
        for (int i = 0; i < frames; ++i) f->SpriteImage.push_back(NamedPicture(names[i]));
        f->AnimationSpeed = 0.06f;  // 3 steps
        f->LoopDelay = 0.1f;        // 5 steps
        return f;
    }
    std::string Shown() const {
        const GameObject* animator = object->FindChild("animator");
        if (!animator || animator->IsDestroyed()) return "";
        return animator->GetComponent<Image>()->GetPicture()->name;
    }
    GameObject* object = nullptr;
};

TEST_F(FramerTest, FramesFollowEachOtherAfterTheLoopDelayAndTheLoopRepeats) {
    Framer* f = MakeFramer(3);
    Frame();  // started one frame after activation, before this frame's step
    ASSERT_TRUE(f->Active());
    EXPECT_EQ(Shown(), "f0");
    // The loop delay (5 steps), then each frame counts 3 steps down and turns on the 4th.
    Frame(7);
    EXPECT_EQ(Shown(), "f0");
    Frame();
    EXPECT_EQ(Shown(), "f1");
    Frame(4);
    EXPECT_EQ(Shown(), "f2");
    Frame(4);
    EXPECT_EQ(Shown(), "f0");
    Frame(5 + 3);
    EXPECT_EQ(Shown(), "f0");
    Frame();
    EXPECT_EQ(Shown(), "f1");
}

TEST_F(FramerTest, ABurstPlaysOnceFromTheFirstFrameAndRemovesItsPicture) {
    Framer* f = MakeFramer(2);
    f->BurstAnimation = true;
    f->AnimateOnEnable = true;
    f->AnimationFrame = 1;
    Frame();
    EXPECT_EQ(Shown(), "f1");
    Frame(2);
    EXPECT_TRUE(f->Active());
    Frame();  // past the last frame: the burst ends
    EXPECT_FALSE(f->Active());
    EXPECT_EQ(Shown(), "");
    Frame();
    EXPECT_EQ(object->FindChild("animator"), nullptr);
}

TEST_F(FramerTest, OneFrameNeverStartsAndAMissingFrameStops) {
    Framer* single = MakeFramer(1);
    Frame(10);
    EXPECT_FALSE(single->Active());
    EXPECT_EQ(object->FindChild("animator"), nullptr);

    Framer* gap = MakeFramer(3);
    gap->SpriteImage[1] = nullptr;
    gap->AnimateOnEnable = true;
    Frame(20);
    EXPECT_FALSE(gap->Active());
    EXPECT_EQ(Shown(), "f0");
}

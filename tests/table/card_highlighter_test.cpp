// The highlighter's state machine on the fixed step: a present swells and settles the
// frame while it fades in over a second, then pulses; show, hide, clear; a missing
// image is reported and nothing breaks.
#include "engine/image.h"
#include "platform/log.h"
#include "table/card_highlighter.h"
#include "table/highlight_frame.h"
#include "table_test_support.h"

using State = CardHighlighter::State;

class CardHighlighterTest : public CardTableTest {
protected:
    CardHighlighter* MakeHighlighter(float width = 400, float height = 200) {
        Engine::GameObject* object = Engine::GameObject::Create("Glow", playArea);
        object->SetSize({width, height});
        image = object->AddComponent<Engine::Image>();
        return object->AddComponent<CardHighlighter>();
    }
    float ImageAlpha() const { return image->GetColor().a * 255; }
    Engine::Image* image = nullptr;
};

TEST_F(CardHighlighterTest, APresentSwellsForHalfASecondAndReachesFullAlphaInOne) {
    CardHighlighter* glow = MakeHighlighter(400, 200);
    EXPECT_EQ(glow->GetState(), State::None);
    EXPECT_EQ(ImageAlpha(), 0);
    // Both sides grow by the same length: 0.1 of the short side, 20 units.
    glow->Present(0);
    Frame();  // the delay of a sequence ends at the next frame
    EXPECT_EQ(glow->GetState(), State::Present);
    EXPECT_NEAR(glow->ScaleMaxTargetX(), 1.05f, 1e-5);
    EXPECT_NEAR(glow->ScaleMaxTargetY(), 1.1f, 1e-5);
    Seconds(0.5);
    EXPECT_NEAR(glow->CurrentScaleY(), 1.1f, 0.005f);
    EXPECT_NEAR(glow->CurrentScaleX(), 1.05f, 0.005f);
    EXPECT_NEAR(glow->CurrentAlpha(), 127.5f, 6);
    Seconds(0.5);
    // Full alpha after a second (the last step of the present may already pulse down).
    EXPECT_EQ(glow->GetState(), State::Pulse);
    EXPECT_NEAR(glow->CurrentAlpha(), 255, 1.1f);
    EXPECT_NEAR(ImageAlpha(), 255, 1.1f);
    EXPECT_NEAR(glow->Object()->LocalScale().x, 1, 0.005f);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(glow->Object()->LocalScale().y, 1);  // it stays settled
}

TEST_F(CardHighlighterTest, ThePulseTakesTwoAndAHalfSecondsEachWay) {
    CardHighlighter* glow = MakeHighlighter();
    glow->Show();
    Seconds(0.2);
    ASSERT_EQ(glow->GetState(), State::Pulse);
    EXPECT_FLOAT_EQ(glow->CurrentAlpha(), 255);
    Seconds(1.26);
    EXPECT_NEAR(glow->CurrentAlpha(), 191, 1.1f);
    Seconds(1.24);
    EXPECT_NEAR(glow->CurrentAlpha(), 128, 0.01f);
    Seconds(2.5);
    EXPECT_NEAR(glow->CurrentAlpha(), 255, 0.01f);
    EXPECT_GE(glow->CurrentAlpha(), 128);
    EXPECT_LE(glow->CurrentAlpha(), 255);
}

TEST_F(CardHighlighterTest, ShowFadesInAndHideFadesOutInAFifthOfASecond) {
    CardHighlighter* glow = MakeHighlighter();
    glow->Object()->SetActive(false);
    glow->Show();
    EXPECT_TRUE(glow->Object()->ActiveSelf());
    EXPECT_EQ(glow->GetState(), State::FadeIn);
    Seconds(0.1);
    EXPECT_NEAR(glow->CurrentAlpha(), 127.5f, 1);
    Seconds(0.1);
    EXPECT_EQ(glow->GetState(), State::Pulse);
    glow->Show();  // pulsing already: nothing changes
    EXPECT_EQ(glow->GetState(), State::Pulse);

    glow->Hide();
    EXPECT_EQ(glow->GetState(), State::FadeOut);
    Seconds(0.2);
    EXPECT_EQ(glow->GetState(), State::None);
    EXPECT_EQ(ImageAlpha(), 0);
    glow->Hide();  // nothing shows: stays None
    EXPECT_EQ(glow->GetState(), State::None);
}

TEST_F(CardHighlighterTest, ClearStopsAtOnceAndResizeSetsTheFrame) {
    CardHighlighter* glow = MakeHighlighter(300, 300);
    glow->Present(0.5f);
    Seconds(0.4);
    EXPECT_EQ(glow->GetState(), State::None);  // still waiting out the delay
    EXPECT_EQ(ImageAlpha(), 0);
    Seconds(0.4);
    ASSERT_EQ(glow->GetState(), State::Present);
    ASSERT_GT(glow->Object()->LocalScale().x, 1.01f);
    glow->Clear();
    EXPECT_EQ(glow->GetState(), State::None);
    EXPECT_EQ(ImageAlpha(), 0);
    EXPECT_EQ(glow->Object()->LocalScale().x, 1);
    Seconds(0.5);
    EXPECT_EQ(ImageAlpha(), 0);

    glow->Resize(500, 120);
    EXPECT_EQ(glow->Width(), 500);
    EXPECT_EQ(glow->Height(), 120);
}

TEST_F(CardHighlighterTest, AMissingImageIsReportedAndTheStatesStillRun) {
    Platform::LogCapture log;
    Engine::GameObject* object = Engine::GameObject::Create("MeldGlow", playArea);
    auto* glow = object->AddComponent<CardHighlighter>();
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_EQ(log.Lines().back().level, Platform::LogLevel::Warning);
    EXPECT_EQ(log.Lines().back().message, "Highlighter: Missing Highlighter Image on MeldGlow");
    glow->Show();
    Seconds(0.2);
    EXPECT_EQ(glow->GetState(), State::Pulse);
}

TEST_F(CardHighlighterTest, TheGlowFrameStretchesAroundAnyRectangle) {
    Engine::PicturePtr frame = HighlightFrame::Picture();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->HasBorder());
    EXPECT_EQ(HighlightFrame::Picture(), frame);  // drawn once while in use

    CardHighlighter* glow = MakeHighlighter(600, 260);
    image->SetPicture(frame);
    image->SetSliced(true);
    glow->Object()->SetLocalPosition({960, 540, 0});
    glow->Show();
    Seconds(0.2);
    // Bright on the outline, clear inside: the table under the frame shows through.
    Engine::Color background = app.PixelAt(960, 540);
    Engine::Color edge = app.PixelAt(960 - 300 + HighlightFrame::GLOW - 2, 540);
    EXPECT_GT(edge.r + edge.g + edge.b, background.r + background.g + background.b + 1.5f);
    EXPECT_LT(background.r + background.g + background.b, 0.6f);
}

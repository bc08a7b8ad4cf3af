// The game's introduction: taps and swipes turn its pages by their rules, with the tap
// sound for every turn and none for a gesture that turns nothing; past the last page it
// leaves, ignores further touches and reports once. A headless screenshot of its first
// page is checked where its layout table puts the panel, the lit dot and the examples.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "dialogs/dialog_look.h"
#include "dialogs/theme_shades.h"
#include "engine/game_object.h"
#include "shell/intro_dialog.h"
#include "shell/intro_layout.h"
#include "table/card_factory.h"
#include "widgets/screen_test.h"

namespace {

using Engine::Vector2;

// Drives a live introduction dialog through simulated touches and frames, then reads back its
// pages, its sound count and its pixels. The fixture's set-up builds a dialog for each test and
// lets it run 25 frames, and the done counter goes up whenever the dialog reports that it has
// finished. The gesture tests send taps and drags in canvas coordinates and let frames pass before
// they judge where a page rests or whether the report came. The layout table supplies both a touch
// point and the places where the pixels are sampled.
class IntroDialogTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The factory is in the canvas before the dialog is instantiated, so it already exists
        // while the dialog is being built.
        Engine::GameObject::Create("CardFactory", canvas)->AddComponent<CardFactory>();
        root = IntroDialog::Template().Instantiate(canvas);
        intro = root->GetComponent<IntroDialog>();
        intro->DialogDone.Add([this] { ++done; });
        Frame(25);
    }
    /// A press at `from`, moved in even steps to `to` and released there.
    void Drag(Vector2 from, Vector2 to, int steps = 6) {
        app.PointerDown(ScreenPoint(from));
        Frame();
        for (int step = 1; step <= steps; ++step) {
            // The cast keeps the division from being a whole-number one, which would give 0 until
            // the last step. From 100 to -50 in six steps the pointer moves 25 at a time, and the
            // last step lands on the end point, so the release adds no movement.
            const float t = static_cast<float>(step) / steps;
            app.PointerMove(ScreenPoint({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}));
            Frame();
        }
        app.PointerUp(ScreenPoint(to));
        Frame();
    }
    /// Which page shows (-1 when none or more than one).
    int ShownPage() const {
        int shown = -1;
        for (std::size_t page = 0; page < intro->pages.size(); ++page) {
            if (!intro->pages[page]->ActiveSelf()) continue;
            // A second active page ends the search with -1, so two pages left showing after a turn
            // cannot pass for one.
            if (shown >= 0) return -1;
            shown = static_cast<int>(page);
        }
        return shown;
    }

    Engine::GameObject* root = nullptr;
    IntroDialog* intro = nullptr;
    int done = 0;
};

TEST_F(IntroDialogTest, TapsAndSwipesTurnThePagesByTheirRules) {
    ASSERT_EQ(intro->pages.size(), static_cast<std::size_t>(IntroLayout::kPageCount));
    EXPECT_EQ(ShownPage(), 0);
    struct Gesture {
        const char* what;
        Vector2 from, to;
        int pageAfter;
        int sounds;
    };
    // The rows run in order on one dialog, so each expected page builds on the row before: 0, 1,
    // 2, 1, 1, 1, 2, 3. Moving or adding a row shifts those after it. The sounds are those of the
    // row's own gesture.
    const Gesture gestures[] = {
        {"a swipe to the right on the first page", {-100, 0}, {150, 0}, 0, 0},
        {"a tap", {0, 0}, {0, 0}, 1, 1},
        {"a drag of path length 20, like a tap", {0, 0}, {-20, 0}, 2, 1},
        {"a swipe of 150 to the right", {-100, 0}, {50, 0}, 1, 1},
        {"a swipe of 60 to the left", {0, 0}, {-60, 0}, 1, 0},
        {"a long drag upwards", {0, -200}, {40, 150}, 1, 0},
        {"a swipe of 150 to the left", {100, 0}, {-50, 0}, 2, 1},
        {"a tap on an example card's place", IntroLayout::kTable.PlacedBox(IntroLayout::Id::JokerExample).Centre(),
         IntroLayout::kTable.PlacedBox(IntroLayout::Id::JokerExample).Centre(), 3, 1},
    };
    for (const Gesture& gesture : gestures) {
        // Plays keeps a running count, so the row compares the difference.
        const int before = Plays(Sounds::ButtonTap);
        if (gesture.from.x == gesture.to.x && gesture.from.y == gesture.to.y) {
            TapAt(gesture.from);
        } else {
            Drag(gesture.from, gesture.to);
        }
        // The turn needs time to finish before the page's resting position is checked.
        Frame(20);
        EXPECT_EQ(ShownPage(), gesture.pageAfter) << gesture.what;
        EXPECT_EQ(intro->CurrentPage(), gesture.pageAfter) << gesture.what;
        EXPECT_EQ(Plays(Sounds::ButtonTap) - before, gesture.sounds) << gesture.what;
        // The page that came in rests in its place.
        EXPECT_NEAR(intro->pages[intro->CurrentPage()]->LocalPosition().x, 0, 0.5f) << gesture.what;
    }
    EXPECT_EQ(done, 0);
}

TEST_F(IntroDialogTest, PastTheLastPageItLeavesIgnoresTouchesAndReportsOnce) {
    // Starting from page 0, one tap fewer than there are pages reaches the last one without
    // closing the dialog.
    for (int page = 1; page < IntroLayout::kPageCount; ++page) TapAt({0, 0});
    Frame(20);
    ASSERT_EQ(intro->CurrentPage(), IntroLayout::kPageCount - 1);
    EXPECT_TRUE(intro->TouchEnabled());
    TapAt({0, 0});
    EXPECT_FALSE(intro->TouchEnabled());
    // Counted after the closing tap, so that tap's own sound stays out of the comparison.
    const int sounds = Plays(Sounds::ButtonTap);
    TapAt({0, 0});
    Drag({100, 0}, {-100, 0});
    Drag({-100, 0}, {100, 0});
    EXPECT_EQ(Plays(Sounds::ButtonTap), sounds) << "touches after the close are ignored";
    EXPECT_EQ(intro->CurrentPage(), IntroLayout::kPageCount - 1);
    Frame(60);
    EXPECT_EQ(done, 1);
    // The report has already come by now, and a late back key must not bring a second one.
    intro->BackKeyPressed();
    Frame(10);
    EXPECT_EQ(done, 1);
}

TEST_F(IntroDialogTest, TheBackKeyClosesItFromAnyPage) {
    // One tap first, so the key is tried on the second page rather than the opening one.
    TapAt({0, 0});
    intro->BackKeyPressed();
    EXPECT_FALSE(intro->TouchEnabled());
    Frame(60);
    EXPECT_EQ(done, 1);
}

// Comparing with an empty list, rather than asking whether it is empty, lets a failure print the
// problems themselves.
TEST_F(IntroDialogTest, ItsTableIsSound) { EXPECT_EQ(IntroLayout::kTable.Problems(), std::vector<std::string>{}); }

TEST_F(IntroDialogTest, ItsFirstPageRestsWhereItsTableSays) {
    std::filesystem::create_directories(RUMMY_SCREENSHOT_DIR);
    EXPECT_TRUE(app.SaveScreenshot(std::string(RUMMY_SCREENSHOT_DIR) + "/intro.png"));
    using IntroLayout::Id;
    const auto colourAt = [&](Vector2 canvasPoint) {
        const Vector2 at = ScreenPoint(canvasPoint);
        return app.PixelAt(static_cast<int>(at.x), static_cast<int>(at.y));
    };
    // Each colour channel may differ by just under 0.05, about 12 steps of 255; alpha is not
    // compared.
    const auto near = [](Engine::Color seen, Engine::Color expected) {
        return std::abs(seen.r - expected.r) < 0.05f && std::abs(seen.g - expected.g) < 0.05f &&
               std::abs(seen.b - expected.b) < 0.05f;
    };
    const Engine::Box panel = IntroLayout::kTable.PlacedBox(Id::Panel);
    // Sampled 30 units in from the panel's lower left corner, clear of its very edge.
    EXPECT_TRUE(near(colourAt({panel.Left() + 30, panel.Bottom() + 30}), ThemeShades::Current().felt));
    EXPECT_TRUE(near(colourAt(IntroLayout::kTable.PlacedBox(Id::Dot1).Centre()), DialogLook::kGold));
    EXPECT_FALSE(near(colourAt(IntroLayout::kTable.PlacedBox(Id::Dot2).Centre()), DialogLook::kGold));
    // The examples' cards are drawn there: light faces, not the felt.
    for (Id example : {Id::SetExample, Id::RunExample}) {
        const Engine::Color face = colourAt(IntroLayout::kTable.PlacedBox(example).Centre());
        // The three channels add up to at most 3, so a sum above 2 means they average over two
        // thirds.
        EXPECT_GT(face.r + face.g + face.b, 2.0f) << "no card at the example";
    }
}

}  // namespace

// The table as a person sees it: headless screenshots after the deal and mid-hand with
// melds on the table, checked by regions (the person's cards drawn where the hand lies).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "game_view_test_support.h"
#include "table/game_table_layout.h"

namespace {

using Vantrel::GameMode;
using Vantrel::GameStage;
using Vantrel::PlayerId;

/// Where the screenshots go: RUMMY_SCREENSHOT_DIR, else beside the test program (in the
/// build folder).
std::filesystem::path ShotPath(const std::string& name) {
    if (const char* dir = std::getenv("RUMMY_SCREENSHOT_DIR")) return std::filesystem::path(dir) / name;
    std::error_code error;
    const auto program = std::filesystem::canonical("/proc/self/exe", error);
    return (error ? std::filesystem::path(".") : program.parent_path()) / name;
}

class GameViewLookTest : public GameViewTest {};

TEST_F(GameViewLookTest, MidHandWithMeldsOnTheTable) {
    BuildTable();
    BoardTest::Script script{.hands = {"2C,3C,4C,7D,8D,9D,KS,KH,0J,5H,JD", "2H,3H,4H,5S,6S,7S,8S,9S,10S"},
                             .deck = "AC,AD,AS,AH,10C,10D,10H,JC,JH,JS",
                             .discard = "QC,QD",
                             .stage = GameStage::Meld};
    board = BoardTest::MakeBoard(script);
    BoardTest::AddTableMeld(*board, PlayerId::Two, "6H,7H,8H");
    BoardTest::AddTableMeld(*board, PlayerId::Two, "QS,QH,QC(1J)");
    BoardTest::AddTableMeld(*board, PlayerId::One, "5D,6D(1J)");
    view->LoadGame(board);
    Frame();
    view->EnableMove();
    Seconds(1.5);
    ASSERT_TRUE(app.SaveScreenshot(ShotPath("table_mid_hand.png").string()));
    // The person's cards are drawn at the hand's place: not the bare felt.
    const auto& hand = GameTableLayout::ForPlayers(2).seats[0].hand;
    Engine::Vector2 at = view->ScreenPoint(hand.Centre());
    Engine::Color pixel = app.PixelAt(static_cast<int>(at.x), 1080 - static_cast<int>(at.y));
    // The felt sums to about 0.35; a card's face or the theme's back to well above 1.
    EXPECT_GT(pixel.r + pixel.g + pixel.b, 1.2f);
}

}  // namespace

namespace {

TEST_F(GameViewLookTest, AThreeSeatTableAfterTheDeal) {
    BuildTable(3);
    board = std::make_shared<Vantrel::RummyBoard>(std::make_shared<Vantrel::RummyConfiguration>(GameMode::ThreePlayers));
    view->LoadGame(board);
    view->ApplyMove(board->StartNewHand());
    Seconds(2);
    view->ApplyMove(board->DiscardUpturnCard());
    Seconds(1);
    ASSERT_TRUE(app.SaveScreenshot(ShotPath("table_three_seats.png").string()));
    // Every seat's cards are drawn where its hand lies.
    for (const auto& seat : GameTableLayout::ForPlayers(3).seats) {
        Engine::Vector2 at = view->ScreenPoint(seat.hand.Centre());
        Engine::Color pixel = app.PixelAt(static_cast<int>(at.x), 1080 - static_cast<int>(at.y));
        EXPECT_NE(pixel, (Engine::Color{0.05f, 0.2f, 0.12f, 1})) << seat.hand.centerX << "," << seat.hand.centerY;
    }
}

TEST_F(GameViewLookTest, TheJokerChoiceOverTheTable) {
    BuildTable();
    board = BoardTest::MakeBoard(BoardTest::Script{.hands = {"5H,6H,0J,KS,2C,9D,9S", "2H,3H,4H,5S"},
                                                   .deck = "AC,AD", .discard = "QC", .stage = GameStage::Meld});
    view->LoadGame(board);
    Frame();
    view->EnableMove();
    for (const char* face : {"5H", "6H", "0J"}) Tap(Centre(HandCard(face)));
    Seconds(0.5);
    view->CommitButtonTapped();
    Seconds(1.5);
    ASSERT_EQ(view->Mode(), GameViewMode::Joker);
    ASSERT_TRUE(app.SaveScreenshot(ShotPath("table_joker_choice.png").string()));
}

}  // namespace

namespace {

TEST_F(GameViewLookTest, TheTableIsBuiltWhereItsLayoutTableSays) {
    using GameTableLayout::TablePart;
    EXPECT_TRUE(GameTableLayout::Parts().Problems().empty());
    BuildTable();
    for (const auto& part : GameTableLayout::Parts().Parts()) {
        if (part.id == TablePart::Table || part.id == TablePart::HintButton || part.id == TablePart::JokerButton) continue;
        Engine::GameObject* object = view->Object()->FindInChildren(part.name);
        ASSERT_NE(object, nullptr) << part.name;
        EXPECT_EQ(object->LocalPosition().XY(), part.box.Centre()) << part.name;
        EXPECT_EQ(object->Size(), part.box.Size()) << part.name;
    }
    EXPECT_EQ(view->commitButton->Name(), GameTableLayout::Parts().Part(TablePart::CommitButton).name);
}

}  // namespace

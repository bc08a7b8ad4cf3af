// The table view shows each move the board applied at the pace of the game speed, and
// lays out boards in any stage with every card where the board says.
#include <gtest/gtest.h>

#include "game_view_test_support.h"

namespace {

using Vantrel::GameMode;
using Vantrel::GameSpeed;
using Vantrel::GameStage;
using Vantrel::PlayerId;

/// Every card object of the view lies in the fan the board says, face up or down.
void ExpectTableMatchesBoard(GameView& view, const Vantrel::RummyBoard& board) {
    for (int seat = 0; seat < board.PlayerCount(); ++seat) {
        auto player = static_cast<PlayerId>(seat);
        CardFanController* fan = view.HandFan(player);
        auto hand = board.HandForPlayer(player);
        ASSERT_EQ(fan->Count(), static_cast<std::size_t>(hand->Count())) << "seat " << seat;
        for (const auto& card : *hand) {
            CardController* controller = fan->ControllerForCard(card);
            ASSERT_NE(controller, nullptr) << card->ToShortString() << " not in the hand of seat " << seat;
            EXPECT_EQ(controller->Card()->CurrentState() == CardLibrary::CardState::FaceUp, seat == 0)
                << card->ToShortString();
        }
    }
    ASSERT_EQ(view.deckFan->Count(), static_cast<std::size_t>(board.Deck()->Count()));
    if (board.Deck()->Count() > 0) {
        EXPECT_EQ(view.deckFan->LastCard()->Card()->UniqueId(), board.Deck()->GetLastCard()->UniqueId());
    }
    ASSERT_EQ(view.discardFan->Count(), static_cast<std::size_t>(board.DiscardPile()->Count()));
    if (board.DiscardPile()->Count() > 0) {
        EXPECT_EQ(view.discardFan->LastCard()->Card()->UniqueId(), board.DiscardPile()->GetLastCard()->UniqueId());
    }
}

class GameViewMovesTest : public GameViewTest {};

TEST_F(GameViewMovesTest, TheDealTakesItsGapsAndTwoStepsAtEachSpeed) {
    BuildTable();
    struct Case {
        GameSpeed speed;
        double seconds;  // 20 cards dealt
    };
    for (Case c : {Case{GameSpeed::Normal, 20 * 0.08 + 2 * 0.8}, Case{GameSpeed::Fast, 20 * 0.05 + 2 * 0.5},
                   Case{GameSpeed::Zippy, 20 * 0.03 + 2 * 0.3}}) {
        Vantrel::SettingsAccessLayer::UpdateGameSpeed(c.speed);
        board = std::make_shared<Vantrel::RummyBoard>(std::make_shared<Vantrel::RummyConfiguration>(GameMode::Standard));
        view->LoadGame(board);
        completions = 0;
        view->ApplyMove(board->StartNewHand());
        // Frames of 5 ms: each of the 22 waits ends within a frame of its time.
        constexpr double kFine = 0.005;
        double elapsed = 0;
        while (completions == 0 && elapsed < 10) {
            app.RunFrames(1, kFine);
            elapsed += kFine;
        }
        EXPECT_GE(elapsed, c.seconds - 1e-6) << static_cast<int>(c.speed);
        EXPECT_LE(elapsed, c.seconds + 22 * kFine + 1e-6) << static_cast<int>(c.speed);
        EXPECT_NEAR(GamePace::ForSpeed(c.speed).DealSeconds(20), c.seconds, 1e-5);
        ExpectTableMatchesBoard(*view, *board);
    }
}

TEST_F(GameViewMovesTest, AThreePlayerDealFillsEveryHandFromTheSeatAfterTheDealer) {
    BuildTable(3);
    board = std::make_shared<Vantrel::RummyBoard>(std::make_shared<Vantrel::RummyConfiguration>(GameMode::ThreePlayers));
    view->LoadGame(board);
    view->ApplyMove(board->StartNewHand());
    Seconds(2);
    ASSERT_EQ(completions, 1);
    ExpectTableMatchesBoard(*view, *board);
    view->ApplyMove(board->DiscardUpturnCard());
    Seconds(0.5);
    EXPECT_EQ(completions, 2);
    ExpectTableMatchesBoard(*view, *board);
}

}  // namespace

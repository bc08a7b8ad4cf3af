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
    // Seat 0 is the person, whose cards lie face up; the other seats must lie face down.
    for (int seat = 0; seat < board.PlayerCount(); ++seat) {
        auto player = static_cast<PlayerId>(seat);
        CardFanController* fan = view.HandFan(player);
        auto hand = board.HandForPlayer(player);
        // Equal counts together with the lookup of each board card below rule out a stray card in
        // the fan as well as a missing one. A failed ASSERT leaves this helper and not the calling
        // test, which runs on.
        ASSERT_EQ(fan->Count(), static_cast<std::size_t>(hand->Count())) << "seat " << seat;
        for (const auto& card : *hand) {
            CardController* controller = fan->ControllerForCard(card);
            ASSERT_NE(controller, nullptr) << card->ToShortString() << " not in the hand of seat " << seat;
            // Compares two truths, so a face-down card of the person fails just as a face-up card
            // of another seat does.
            EXPECT_EQ(controller->Card()->CurrentState() == CardLibrary::CardState::FaceUp, seat == 0)
                << card->ToShortString();
        }
    }
    ASSERT_EQ(view.deckFan->Count(), static_cast<std::size_t>(board.Deck()->Count()));
    // The last card is compared only when there is one; an empty pile is settled by the count.
    if (board.Deck()->Count() > 0) {
        EXPECT_EQ(view.deckFan->LastCard()->Card()->UniqueId(), board.Deck()->GetLastCard()->UniqueId());
    }
    ASSERT_EQ(view.discardFan->Count(), static_cast<std::size_t>(board.DiscardPile()->Count()));
    if (board.DiscardPile()->Count() > 0) {
        EXPECT_EQ(view.discardFan->LastCard()->Card()->UniqueId(), board.DiscardPile()->GetLastCard()->UniqueId());
    }
}

/// Many frames and no pixels: a small screen keeps the drawing cheap.
class GameViewMovesTest : public GameViewTest {
protected:
    // The size is set in the constructor because SetUp reads it when it initializes the app.
    GameViewMovesTest() {
        screenWidth = 480;
        screenHeight = 270;
    }
};

TEST_F(GameViewMovesTest, TheDealTakesItsGapsAndTwoStepsAtEachSpeed) {
    BuildTable();
    struct Case {
        GameSpeed speed;
        double seconds;  // 20 cards dealt
    };
    // Each card waits one gap and two longer steps follow, so the expected times are 1.6 + 1.6 =
    // 3.2 s, 1.0 + 1.0 = 2.0 s and 0.6 + 0.6 = 1.2 s.
    for (Case c : {Case{GameSpeed::Normal, 20 * 0.08 + 2 * 0.8}, Case{GameSpeed::Fast, 20 * 0.05 + 2 * 0.5},
                   Case{GameSpeed::Zippy, 20 * 0.03 + 2 * 0.3}}) {
        // The speed is stored before the board is loaded, so the whole deal runs at it.
        Vantrel::SettingsAccessLayer::UpdateGameSpeed(c.speed);
        board = std::make_shared<Vantrel::RummyBoard>(std::make_shared<Vantrel::RummyConfiguration>(GameMode::Standard));
        view->LoadGame(board);
        // The counter runs on from one case to the next, and the loop below waits for it to leave
        // zero.
        completions = 0;
        // StartNewHand changes the board and returns the move, so the board is already dealt while
        // the view is still showing it.
        view->ApplyMove(board->StartNewHand());
        // Frames of 5 ms: each of the 22 waits ends within a frame of its time.
        constexpr double kFine = 0.005;
        double elapsed = 0;
        // The ten-second cap ends the loop if the deal never completes; the upper bound below then
        // fails instead of the test hanging.
        while (completions == 0 && elapsed < 10) {
            app.RunFrames(1, kFine);
            elapsed += kFine;
        }
        EXPECT_GE(elapsed, c.seconds - 1e-6) << static_cast<int>(c.speed);
        // Up to one late frame for each of the 22 waits gives 0.11 s of slack, so Normal must
        // finish between 3.2 and 3.31 s. The 1e-6 absorbs rounding in the summed frame times.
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
    // SetUp left the speed at Zippy, so two seconds are enough to show the whole deal.
    Seconds(2);
    ASSERT_EQ(completions, 1);
    ExpectTableMatchesBoard(*view, *board);
    view->ApplyMove(board->DiscardUpturnCard());
    Seconds(0.5);
    // The counter was not reset, so two means the deal and the upturn discard completed once each.
    EXPECT_EQ(completions, 2);
    ExpectTableMatchesBoard(*view, *board);
}

}  // namespace

namespace {

class GameViewComputerMovesTest : public GameViewTest {
protected:
    GameViewComputerMovesTest() {
        screenWidth = 480;
        screenHeight = 270;
    }
    void SetUp() override {
        // The base SetUp creates the play area that BuildTable builds in, so it has to run first.
        GameViewTest::SetUp();
        BuildTable();
    }
    /// The computer (seat Two) to act with this hand; the person holds a few cards.
    void ComputerTurn(const std::string& hand, GameStage stage, std::vector<std::string> theirMelds = {}) {
        board = BoardTest::MakeBoard(BoardTest::Script{.hands = {"2C,3C,4C", hand}, .deck = "AC,AD,AS,AH",
                                                       .discard = "QC,QD", .stage = stage, .current = PlayerId::Two});
        // Melds go on the board before LoadGame, so they are laid out with the rest and not shown
        // as moves.
        for (const auto& cards : theirMelds) BoardTest::AddTableMeld(*board, PlayerId::One, cards);
        view->LoadGame(board);
        Frame();
    }
    /// Applies a computer move as the driver does and returns the seconds until it is shown.
    double Show(const GameView::MovePtr& move) {
        // The board takes the move first, because the view shows a move the board has already
        // applied.
        board->ApplyMove(move);
        // Read before the view gets the move, so that a completion raised inside ApplyMove would
        // still be counted.
        const int before = completions;
        view->ApplyMove(move);
        double elapsed = 0;
        // A move that never completes gives about five seconds here rather than an endless loop.
        // The result is a whole number of 0.01 s frames.
        while (completions == before && elapsed < 5) {
            app.RunFrames(1, 0.01);
            elapsed += 0.01;
        }
        return elapsed;
    }
};

TEST_F(GameViewComputerMovesTest, AComputerDrawFromThePileGoesFaceDownIntoItsHand) {
    ComputerTurn("2H,3H,4H", GameStage::Draw);
    // Taken before the move, while the card is still the last one of the pile.
    auto top = board->DiscardPile()->GetLastCard();
    Show(std::make_shared<Vantrel::DrawMove>(PlayerId::Two, Vantrel::DrawType::Discard, top));
    CardController* card = view->HandFan(PlayerId::Two)->ControllerForCard(top);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Card()->CurrentState(), CardLibrary::CardState::FaceDown);
    ExpectTableMatchesBoard(*view, *board);
}

TEST_F(GameViewComputerMovesTest, ASwappedJokerJoinsTheEndOfTheComputersHandFaceDown) {
    ComputerTurn("6H,9S,KS", GameStage::Meld, {"5H,6H(0J),7H"});
    // The six of hearts in the hand replaces the joker that stands for it in the person's meld 5H,
    // 6H, 7H.
    auto move = board->GetSwapMove(BoardTest::HandCard(*board, PlayerId::Two, "6H"));
    ASSERT_NE(move, nullptr);
    Show(move);
    CardFanController* hand = view->HandFan(PlayerId::Two);
    // One card leaves and one arrives, so the hand stays at three, and the meld checked at the end
    // keeps its three as well.
    ASSERT_EQ(hand->Count(), 3u);
    CardController* joker = hand->Cards().back();
    // Back in a hand the joker is a joker again and no longer shows the six it stood for.
    EXPECT_EQ(joker->Card()->Suit(), CardLibrary::PlayingCardSuit::Jokers);
    EXPECT_EQ(joker->Card()->CurrentState(), CardLibrary::CardState::FaceDown);
    EXPECT_EQ(view->MeldTableFor(PlayerId::One)->GetCardControllers().size(), 3u);
}

TEST_F(GameViewComputerMovesTest, AMeldWithAJokerTakesItsFaceAMomentLater) {
    ComputerTurn("5H,6H,7H,5S,6S,0J,KS", GameStage::Meld);
    // A meld of the same length without a joker gives the base time, so the difference to the next
    // one is the wait for the joker's face alone. The king stays behind, so the hand is never
    // emptied.
    const double plain = Show(std::make_shared<Vantrel::MeldMove>(
        PlayerId::Two, BoardTest::MeldFromHand(*board, PlayerId::Two, "5H,6H,7H")));
    const double wild = Show(std::make_shared<Vantrel::MeldMove>(
        PlayerId::Two, BoardTest::MeldFromHand(*board, PlayerId::Two, "5S,6S,7S(0J)")));
    // Both times are rounded to 0.01 s frames, so their difference may be off by a frame or so;
    // 0.025 allows for that.
    EXPECT_NEAR(wild - plain, GamePace::WILD_FACE_SECONDS, 0.025);
    MeldTableView* table = view->MeldTableFor(PlayerId::Two);
    ASSERT_EQ(table->MeldViews().size(), 2u);
    auto cards = table->MeldViews()[1]->cardFan->Cards();
    ASSERT_EQ(cards.size(), 3u);
    // The joker was melded as the seven of spades and must now read as that card.
    EXPECT_EQ(cards.back()->Card()->ToShortString(), "7S");
    EXPECT_EQ(cards.back()->Card()->CurrentState(), CardLibrary::CardState::FaceUp);
    ExpectTableMatchesBoard(*view, *board);
}

TEST_F(GameViewComputerMovesTest, AResumedMeldStageShowsTheHandsMeldsAndTheCardTakenFromThePile) {
    board = BoardTest::MakeBoard(BoardTest::Script{.hands = {"2C,3C,4C,9H,KS", "2H,3H,4H"}, .deck = "AC,AD,AS,AH",
                                                   .discard = "QC,QD", .stage = GameStage::Meld});
    BoardTest::AddTableMeld(*board, PlayerId::Two, "6S,7S,8S");
    BoardTest::AddTableMeld(*board, PlayerId::One, "JH,JS,JD");
    // Marks the king as the card drawn this turn, which is how the view can pick it out after a
    // resume.
    board->SetDrawnCard(BoardTest::HandCard(*board, PlayerId::One, "KS"));
    view->LoadGame(board);
    Frame();
    ExpectTableMatchesBoard(*view, *board);
    EXPECT_EQ(view->MeldTableFor(PlayerId::One)->MeldViews().size(), 1u);
    EXPECT_EQ(view->MeldTableFor(PlayerId::Two)->MeldViews().size(), 1u);
    // Loading only lays the cards out; the meld mode and the selection are checked once the
    // person's input is on.
    view->EnableMove();
    EXPECT_EQ(view->Mode(), GameViewMode::Meld);
    EXPECT_TRUE(HandCard("KS")->Selected());
    // The nine is the counterpart: a card that was not drawn stays unselected.
    EXPECT_FALSE(HandCard("9H")->Selected());
    // A new speed takes effect on every fan at once.
    Vantrel::SettingsAccessLayer::UpdateGameSpeed(Vantrel::GameSpeed::Normal);
    // The table was built at Zippy, so 0.8, the Normal step of the deal test above, shows that
    // fans already on the table follow the change.
    EXPECT_FLOAT_EQ(Hand()->cardSpeed, 0.8f);
    EXPECT_FLOAT_EQ(view->meldFan->cardSpeed, 0.8f);
}

}  // namespace

// Whole hands of every mode shown on the table: the computer player chooses the moves of
// every seat (the person's through its hints), a small loop applies them to the board and
// hands them to the view, and after every move has been shown each card object lies in
// the hand, meld or pile where the board has the card, face up or down as it should.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "ai/computer_player.h"
#include "game_view_test_support.h"

namespace {

using Vantrel::GameMode;
using Vantrel::GameStage;
using Vantrel::PlayerId;

// The hand drives itself: ApplyCurrentStage starts a move, the view reports it shown, and the
// handler in the test calls ApplyCurrentStage again until the hand is over.
class GameViewWholeHandTest : public GameViewTest, public ::testing::WithParamInterface<GameMode> {
protected:
    /// Hundreds of moves and no pixels: a small screen keeps the drawing cheap.
    GameViewWholeHandTest() {
        screenWidth = 480;
        screenHeight = 270;
    }
    /// Applies the board's stage as the driver does; the computer plays every seat.
    void ApplyCurrentStage() {
        switch (board->Stage()) {
            // StartNewHand and DiscardUpturnCard change the board themselves and return the move
            // for the view. They bypass MakeMove, which would apply it a second time, so they do
            // not count in moves.
            case GameStage::Deal: view->ApplyMove(board->StartNewHand()); break;
            case GameStage::UpTurn: view->ApplyMove(board->DiscardUpturnCard()); break;
            case GameStage::Draw:
                // The computation runs as a sequence on the runner component and hands its choice
                // to MakeMove through the callback.
                Loop().StartSequence(computer->ComputeDrawMove(board, [this](auto move) { MakeMove(move); }));
                break;
            case GameStage::Meld:
                Loop().StartSequence(computer->ComputeMeldMove(board, [this](auto move) { MakeMove(move); }));
                break;
            // Leads to the hand summary event, whose handler in the test counts the hand and so
            // ends the frame loop.
            case GameStage::HandOver: view->DisplayHandOver(); break;
            case GameStage::GameOver: break;
        }
    }
    // The board goes first, so that the view shows a move the board already holds.
    void MakeMove(const GameView::MovePtr& move) {
        board->ApplyMove(move);
        view->ApplyMove(move);
        ++moves;
    }
    /// The component that runs the computer's computations.
    Engine::Component& Loop() { return *playArea->GetComponent<ComputationRunner>(); }
    // Empty because it only carries the running sequences. It must be on the play area before the
    // first Draw or Meld stage, since Loop dereferences what it finds there.
    struct ComputationRunner : Engine::Component {};

    void ExpectTableMatchesBoard() {
        // Adds the move number to any failure below, which tells where in the hand the table went
        // wrong.
        SCOPED_TRACE("after move " + std::to_string(moves));
        for (int seat = 0; seat < board->PlayerCount(); ++seat) {
            auto player = static_cast<PlayerId>(seat);
            CardFanController* fan = view->HandFan(player);
            auto hand = board->HandForPlayer(player);
            // Cards the person has laid out for a meld lie in the meld fan but still belong to the
            // hand on the board, so seven in the hand fan and three in the meld fan match a hand
            // of ten.
            ASSERT_EQ(fan->Count() + (seat == 0 ? view->meldFan->Count() : 0), static_cast<std::size_t>(hand->Count()))
                << "seat " << seat;
            for (const auto& card : *hand) {
                CardController* controller = fan->ControllerForCard(card);
                if (!controller && seat == 0) controller = view->meldFan->ControllerForCard(card);
                ASSERT_NE(controller, nullptr) << card->ToShortString() << " of seat " << seat;
                EXPECT_EQ(controller->Card()->CurrentState() == CardLibrary::CardState::FaceUp, seat == 0);
            }
        }
        ASSERT_EQ(view->deckFan->Count(), static_cast<std::size_t>(board->Deck()->Count()));
        ASSERT_EQ(view->discardFan->Count(), static_cast<std::size_t>(board->DiscardPile()->Count()));
        if (board->DiscardPile()->Count() > 0) {
            EXPECT_EQ(view->discardFan->LastCard()->Card()->UniqueId(), board->DiscardPile()->GetLastCard()->UniqueId());
        }
        for (const auto& meld : board->Melds()) {
            MeldView* shown = nullptr;
            // All tables are searched, so this finds a meld wherever it is shown and does not
            // check whose table holds it.
            for (MeldTableView* table : view->meldTables) {
                if (MeldView* found = table->ViewForMeld(meld->UniqueId())) shown = found;
            }
            ASSERT_NE(shown, nullptr) << meld->ToString();
            ASSERT_EQ(shown->cardFan->Count(), static_cast<std::size_t>(meld->Count())) << meld->ToString();
            for (const auto& card : *meld) {
                CardController* controller = shown->cardFan->ControllerForCard(card);
                ASSERT_NE(controller, nullptr) << card->ToShortString() << " in " << meld->ToString();
                // Melded cards are face up whichever seat laid them.
                EXPECT_EQ(controller->Card()->CurrentState(), CardLibrary::CardState::FaceUp);
            }
        }
        // No card object is left anywhere else.
        std::vector<CardController*> all;
        // Collects the card objects under the whole view, including any that lie in none of the
        // fans checked above.
        view->Object()->GetComponentsInChildren(all);
        std::size_t onTable = 0;
        for (const auto& meld : board->Melds()) onTable += static_cast<std::size_t>(meld->Count());
        std::size_t inHands = 0;
        for (const auto& hand : board->PlayerHands()) inHands += static_cast<std::size_t>(hand->Count());
        std::size_t live = 0;
        // Objects already destroyed may still be listed, so they are left out of the count.
        for (CardController* card : all) live += card->Object()->IsDestroyed() ? 0 : 1;
        // With 20 cards in hands, 3 in melds and 30 in the two piles, exactly 53 objects may be
        // live; a leftover or doubled one breaks the sum.
        EXPECT_EQ(live, inHands + onTable + static_cast<std::size_t>(board->Deck()->Count() + board->DiscardPile()->Count()));
    }

    std::unique_ptr<Vantrel::ComputerPlayer> computer;
    int moves = 0;
};

TEST_P(GameViewWholeHandTest, EveryCardLiesWhereTheBoardSaysAfterEveryMove) {
    const GameMode mode = GetParam();
    BuildTable(mode == GameMode::ThreePlayers ? 3 : 2);
    // Added before the first stage is applied, because Loop looks it up.
    playArea->AddComponent<ComputationRunner>();
    const char* seedText = std::getenv("RUMMY_TABLE_SEED");
    // Replaces the seed from SetUp before the board and the computer exist, so a run can be
    // repeated. Without the variable the seed is 11; text that is no number gives 0.
    Platform::Random::Seed(seedText ? std::strtoull(seedText, nullptr, 10) : 11);
    board = std::make_shared<Vantrel::RummyBoard>(std::make_shared<Vantrel::RummyConfiguration>(mode));
    computer = std::make_unique<Vantrel::ComputerPlayer>(board);
    view->LoadGame(board);
    int hands = 0;
    bool checking = false;
    // Each completed move starts the next stage at once. The flag holds back the checks until the
    // deal has been shown, as the board is dealt well before the table is.
    view->GameViewMoveCompleted.Add([&] {
        checking = true;
        ApplyCurrentStage();
    });
    // Dismisses the round notice in the person's place, so that play can go on.
    view->ContractDealShown.Add([&] { view->RoundNotification_AlertDone(); });
    view->GameViewShowHandSummary.Add([&] {
        ++hands;
        board->EndHand();
    });
    ApplyCurrentStage();
    // Starts at -1 so that the table is also checked while moves is still 0, after the deal.
    int lastMoves = -1;
    int checks = 0;
    // The cap of 20000 frames of 0.05 s, 1000 seconds of table time, stops a hand that gets stuck;
    // the count of hands below then fails.
    for (int frame = 0; frame < 20000 && hands == 0; ++frame) {
        app.RunFrames(1, 0.05);
        // One check for each new move count, and only in a frame without animation, when the cards
        // have come to rest.
        if (checking && moves != lastMoves && !view->Animating()) {
            lastMoves = moves;
            ++checks;
            ExpectTableMatchesBoard();
            // A failed ASSERT leaves only the helper, so the test stops here itself instead of
            // repeating one mismatch after each later move.
            if (HasFatalFailure() || HasFailure()) return;
        }
    }
    EXPECT_EQ(hands, 1) << moves << " moves";
    EXPECT_GT(moves, 10);
    // A check is missed when the next move begins before a quiet frame, so half is enough: 41
    // moves need at least 20 checks.
    EXPECT_GE(checks, moves / 2) << "the table was checked after most moves";
}

// Runs the test once for each of the three modes, with the mode's name as the suffix of the test
// name.
INSTANTIATE_TEST_SUITE_P(Modes, GameViewWholeHandTest,
                         ::testing::Values(GameMode::Standard, GameMode::ThreePlayers, GameMode::Contract),
                         [](const auto& info) { return std::string(Vantrel::EnumName(info.param)); });

}  // namespace

// How the person's taps and drags on the table become moves: tap against drag, the drop
// targets of the draw and meld stages, the order of the hand, and gestures the board
// would refuse or that come at the wrong time.
#include <gtest/gtest.h>

#include "game_view_test_support.h"
#include "table/game_table_layout.h"

namespace {

using BoardTest::Script;
using Vantrel::GameMode;
using Vantrel::GameStage;
using Vantrel::MoveType;
using Vantrel::PlayerId;
using Engine::Vector2;
using Engine::Vector3;

class GameViewGestureTest : public GameViewTest {
protected:
    void SetUp() override {
        GameViewTest::SetUp();
        BuildTable();
    }
    /// The person in the meld stage with this hand; the opponent holds a few cards.
    void Meld(const std::string& hand, GameMode mode = GameMode::Standard) {
        Load(Script{.mode = mode, .hands = {hand, "2H,3H,4H,5S,6S"}, .deck = "AC,AD,AS,AH,10C,10D", .discard = "QC,QD",
                    .stage = GameStage::Meld});
    }
    /// A point where a card's frame lies with `fraction` of it over the hand (above it).
    static float CentreYWithFractionOverHand(double fraction) {
        const auto& hand = GameTableLayout::ForPlayers(2).seats[0].hand;
        const float top = hand.centerY + hand.height / 2;
        const float cardHeight = GameTableLayout::kCardSize.y;
        return top - static_cast<float>(fraction) * cardHeight + cardHeight / 2;
    }
    bool InMeldingArea(CardController* card) const { return view->meldFan->Contains(card); }
    std::string BoardHand() const { return board->HandForPlayer(PlayerId::One)->ToShortString(); }
};

TEST_F(GameViewGestureTest, APathOfTwentyNineUnitsIsATapAndOfThirtyADrag) {
    Meld("2C,3C,4C,9H,KS");
    CardController* tapped = HandCard("2C");
    Vector2 start = Centre(tapped);
    Press(start);
    MoveTo(start, start + Vector2{0, 15}, 3);
    MoveTo(start + Vector2{0, 15}, start + Vector2{0, 1}, 3);
    Release(start + Vector2{0, 1});
    EXPECT_TRUE(InMeldingArea(tapped)) << "a tap moves the card into the melding area";

    CardController* dragged = HandCard("3C");
    start = Centre(dragged);
    Press(start);
    MoveTo(start, start + Vector2{0, 15}, 3);
    MoveTo(start + Vector2{0, 15}, start, 3);
    Release(start);
    EXPECT_FALSE(InMeldingArea(dragged)) << "a drag dropped on the hand keeps the card there";
    EXPECT_TRUE(Hand()->Contains(dragged));
    EXPECT_TRUE(sent.empty());
}

TEST_F(GameViewGestureTest, ADropOverAMeldLaysOffUnlessSixTenthsOfTheCardLieOverTheHand) {
    struct Case {
        double overHand;
        bool laysOff;
    };
    for (Case c : {Case{0.55, true}, Case{0.65, false}}) {
        SCOPED_TRACE(c.overHand);
        Meld("2C,3C,9H,KS");
        auto meld = BoardTest::AddTableMeld(*board, PlayerId::One, "6H,7H,8H");
        view->LoadGame(board);
        // The person's meld table a little lower, so that its meld reaches the hand's edge.
        view->meldTables[0]->Object()->SetLocalPosition({-20, -140, 0});
        Frame();
        view->EnableMove();
        sent.clear();
        applyMoves = false;
        CardController* card = HandCard("9H");
        Drag(Centre(card), {-20, CentreYWithFractionOverHand(c.overHand)});
        if (c.laysOff) {
            ASSERT_EQ(sent.size(), 1u);
            ASSERT_EQ(sent[0]->MoveType(), MoveType::Meld);
            auto move = std::static_pointer_cast<Vantrel::MeldMove>(sent[0]);
            EXPECT_EQ(move->LayoffId(), meld->UniqueId());
            EXPECT_EQ(move->Meld()->ToShortString(), "9H");
        } else {
            EXPECT_TRUE(sent.empty());
            EXPECT_TRUE(Hand()->Contains(card));
        }
    }
}

TEST_F(GameViewGestureTest, ACardOverBothTheDiscardTargetAndTheHandIsDiscarded) {
    Meld("2C,3C,9H,KS");
    CardController* card = HandCard("KS");
    // Its lower edge over the hand's top, its upper part over the discard target.
    Drag(Centre(card), {GameTableLayout::kMeldDiscardTarget.centerX, -174});
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0]->MoveType(), MoveType::Discard);
    Seconds(1);
    EXPECT_EQ(view->discardFan->LastCard(), card);
    EXPECT_EQ(board->DiscardPile()->GetLastCard()->ToShortString(), "KS");
}

TEST_F(GameViewGestureTest, ContractMeldsShortOfTheContractBlockEveryDiscard) {
    Meld("2C,3C,9H,KS", GameMode::Contract);
    BoardTest::AddTableMeld(*board, PlayerId::One, "QS,QH,QC");
    view->LoadGame(board);
    Frame();
    view->EnableMove();
    ASSERT_FALSE(board->HasMetContract(PlayerId::One));
    CardController* card = HandCard("KS");
    Drag(Centre(card), GameTableLayout::kMeldDiscardTarget.Centre());
    EXPECT_TRUE(sent.empty());
    Seconds(0.5);
    EXPECT_TRUE(Hand()->Contains(card));
    EXPECT_TRUE(view->UndoOffered());

    // The one card of the melding area cannot be discarded by the button either.
    Tap(Centre(card));
    ASSERT_TRUE(InMeldingArea(card));
    EXPECT_FALSE(view->DiscardOffered());
    view->DiscardButtonTapped();
    Tap(GameTableLayout::kDiscardButton.Centre());
    EXPECT_TRUE(sent.empty());
}

TEST_F(GameViewGestureTest, ACardMovedRightwardsLandsBetweenItsNewNeighboursOnTheBoard) {
    Meld("2C,5D,9H,KS");
    ASSERT_EQ(BoardHand(), "2C,5D,9H,KS");
    const Vector2 between = (Centre(HandCard("9H")) + Centre(HandCard("KS"))) * 0.5f;
    Drag(Centre(HandCard("2C")), between);
    EXPECT_EQ(BoardHand(), "5D,9H,2C,KS");
    EXPECT_TRUE(sent.empty());
    // The order is saved with the game, so that a resumed game shows it.
    auto saved = Vantrel::GameAccessLayer::SavedGame(Vantrel::GameType::Single);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->HandForPlayer(PlayerId::One)->ToShortString(), "5D,9H,2C,KS");
    Seconds(1);
    // Back to the front, leftwards.
    Drag(Centre(HandCard("2C")), Centre(HandCard("5D")) - Vector2{30, 0});
    EXPECT_EQ(BoardHand(), "2C,5D,9H,KS");
}

TEST_F(GameViewGestureTest, DrawsByTapOrByDragOntoTheHand) {
    Load(Script{.hands = {"2C,5D,9H", "2H,3H,4H"}, .deck = "AC,AD,AS", .discard = "QC,QD"});
    applyMoves = false;
    CardController* top = view->discardFan->LastCard();
    const Vector3 pile = top->Object()->LocalPosition();
    // Let go over the table, the card goes back to the pile.
    Drag({pile.x, pile.y}, {0, 100});
    EXPECT_TRUE(sent.empty());
    Seconds(1);
    EXPECT_EQ(top->Object()->LocalPosition(), pile);
    // Onto the hand, it is drawn from the discard pile.
    Drag({pile.x, pile.y}, Centre(HandCard("5D")));
    ASSERT_EQ(sent.size(), 1u);
    auto draw = std::static_pointer_cast<Vantrel::DrawMove>(sent[0]);
    EXPECT_EQ(draw->DrawType(), Vantrel::DrawType::Discard);
    EXPECT_EQ(draw->Card()->ToShortString(), "QD");

    // A tap on the deck draws its top card.
    sent.clear();
    applyMoves = true;
    view->LoadGame(board);
    Frame();
    view->EnableMove();
    const Vector3 deck = view->deckFan->LastCard()->Object()->LocalPosition();
    Tap({deck.x, deck.y});
    ASSERT_EQ(sent.size(), 1u);
    draw = std::static_pointer_cast<Vantrel::DrawMove>(sent[0]);
    EXPECT_EQ(draw->DrawType(), Vantrel::DrawType::Deck);
    EXPECT_EQ(draw->Card()->ToShortString(), "AS");
    // Taps and drags while the draw is shown send nothing.
    Tap({deck.x, deck.y});
    Drag(Centre(HandCard("9H")), GameTableLayout::kMeldingArea.Centre());
    Seconds(1);
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_EQ(Hand()->Count(), 4u);
    EXPECT_EQ(board->HandForPlayer(PlayerId::One)->Count(), 4);
}

TEST_F(GameViewGestureTest, ADragOnEmptyTableWithAnotherPointerDoesNotBlockLaterDrags) {
    Meld("2C,3C,4C,9H,KS");
    // Pointer 1 drags over the empty table; while it is held a second pointer's drag is
    // not taken; once it is released drags work again.
    Press({0, 330}, 1);
    MoveTo({0, 330}, {200, 330}, 4, 1);
    CardController* card = HandCard("9H");
    Drag(Centre(card), GameTableLayout::kMeldingArea.Centre(), 8, 2);
    EXPECT_FALSE(InMeldingArea(card));
    Release({200, 330}, 1);
    Seconds(0.5);
    Drag(Centre(card), GameTableLayout::kMeldingArea.Centre(), 8, 2);
    EXPECT_TRUE(InMeldingArea(card));
}

TEST_F(GameViewGestureTest, AResizeDuringADragKeepsTheDropWhereThePointerIs) {
    Meld("2C,3C,4C,9H,KS");
    CardController* card = HandCard("9H");
    const Vector2 start = Centre(card);
    const Vector2 half = (start + GameTableLayout::kMeldingArea.Centre()) * 0.5f;
    Press(start);
    MoveTo(start, half, 4);
    // The table's scale changes (as when the window changes its shape): the same table
    // points lie elsewhere on the screen now.
    const Vector2 before = view->ScreenPoint(half);
    auto* canvas = playArea->Parent()->GetComponent<Engine::Canvas>();
    canvas->SetReferenceResolution({2400, 1350});
    Frame();
    ASSERT_NE(view->ScreenPoint(half), before);
    MoveTo(half, GameTableLayout::kMeldingArea.Centre(), 4);
    Release(GameTableLayout::kMeldingArea.Centre());
    EXPECT_TRUE(InMeldingArea(card));
    EXPECT_TRUE(sent.empty());
}

TEST_F(GameViewGestureTest, ADropOutsideEveryTargetBringsTheCardBack) {
    Meld("2C,3C,4C,9H,KS");
    CardController* card = HandCard("9H");
    const Vector3 place = card->Object()->LocalPosition();
    Drag(Centre(card), {0, 330});
    Seconds(1);
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(Hand()->Contains(card));
    EXPECT_EQ(card->Object()->LocalPosition(), place);
    EXPECT_EQ(BoardHand(), "2C,3C,4C,9H,KS");
}

}  // namespace

// The melding area: what a commit sends, the choice of a layoff's target and of a
// joker's value, the buttons it offers, the Contract mode's undo and limits, and hints.
#include <gtest/gtest.h>

#include <algorithm>

#include "game_view_test_support.h"
#include "table/game_table_layout.h"
#include "table/meld_view.h"

namespace {

using BoardTest::Script;
using Vantrel::GameMode;
using Vantrel::GameStage;
using Vantrel::MoveType;
using Vantrel::PlayerId;
using Engine::Vector2;

// Each test deals a scripted board with Meld(), moves cards with taps or drags, and then reads
// three things: the view's mode and buttons, the recorded moves in `sent`, and the board behind
// them. With `applyMoves` true a sent move is also played on the board and shown; with false it is
// only recorded, so the table stays as it was.
class GameViewMeldingTest : public GameViewTest {
protected:
    void SetUp() override {
        GameViewTest::SetUp();
        BuildTable();
    }
    /// The person in the meld stage with this hand and these melds on the table (the
    /// person's first, then the opponent's).
    void Meld(const std::string& hand, std::vector<std::string> own, std::vector<std::string> theirs,
              GameMode mode = GameMode::Standard) {
        // Builds a fresh board each time, so a test may call this twice. It does not touch `sent`:
        // a test that deals again clears the list itself, or SentMeld() would still return the
        // first deal's move. The opponent's five cards are counted by the last test of this file.
        board = BoardTest::MakeBoard(Script{.mode = mode, .hands = {hand, "2H,3H,4H,5S,6S"},
                                            .deck = "AC,AD,AS,AH,10C,10D", .discard = "QC,QD", .stage = GameStage::Meld});
        for (const auto& cards : own) BoardTest::AddTableMeld(*board, PlayerId::One, cards);
        for (const auto& cards : theirs) BoardTest::AddTableMeld(*board, PlayerId::Two, cards);
        // The melds must be on the board before it is loaded, as the view draws them from it. A
        // test that adds a meld after this helper has to load the board and enable the move again.
        view->LoadGame(board);
        Frame();
        view->EnableMove();
        Seconds(0.1);
    }
    /// Taps the person's card of that face into the melding area.
    void PutInMeldingArea(const std::string& face) {
        CardController* card = HandCard(face);
        // A fatal assertion in a helper returns from the helper only, so the test body goes on
        // after a failure here. The message names the card to make the failures that follow easier
        // to trace.
        ASSERT_NE(card, nullptr) << face;
        Tap(Centre(card));
        ASSERT_TRUE(view->meldFan->Contains(card)) << face;
        // Gives the cards time to settle, because the next gesture aims at a centre read from a
        // card's current position.
        Seconds(0.4);
    }
    // The faces come in the fan's order, and the tests compare them as a sequence: for 5H,6H and a
    // joker, "4H" must come before "7H".
    std::vector<std::string> Possibilities() const {
        std::vector<std::string> faces;
        for (CardController* card : view->possibilitiesFanController->Cards()) faces.push_back(card->Card()->ToShortString());
        return faces;
    }
    void ChooseJokerValue(const std::string& face) {
        for (CardController* card : view->possibilitiesFanController->Cards()) {
            if (card->Card()->ToShortString() == face) {
                Tap(Centre(card));
                // Leaves the loop at once, since the tap can refill or empty the very fan that is
                // being walked. FAIL is reached only when no card shows the wanted face.
                return;
            }
        }
        FAIL() << "no choice " << face;
    }
    // The type is checked before the cast because static_pointer_cast checks nothing at run time.
    // A null result means that there is no such move or that it is of another kind, so callers
    // assert on it before reading the meld.
    std::shared_ptr<Vantrel::MeldMove> SentMeld(std::size_t index = 0) const {
        if (index >= sent.size() || sent[index]->MoveType() != MoveType::Meld) return nullptr;
        return std::static_pointer_cast<Vantrel::MeldMove>(sent[index]);
    }
    // Counts in the order the melds were added: with one own meld and one of the opponent's, 0 is
    // the person's and 1 the opponent's. The index is not checked.
    Vantrel::RummyBoard::MeldPtr TableMeld(std::size_t index) const { return board->Melds()[index]; }
    /// The faces the jokers of a meld show, in the meld's order ("7H").
    static std::vector<std::string> JokerFaces(const Vantrel::RummyMeld& meld) {
        std::vector<std::string> faces;
        for (const auto& card : meld) {
            // A joker that has been given a value has a type other than Regular, while one still
            // without a value counts as Regular. An undecided joker is therefore left out of the
            // list.
            if (card->Type() != CardLibrary::CardType::Regular) faces.push_back(card->ToShortString());
        }
        return faces;
    }
};

// 9H extends the run 6H,7H,8H and completes the set of nines, so the commit cannot pick a target
// by itself. It switches to the layoff mode, reports both melds and sends nothing until one of
// them is tapped.
TEST_F(GameViewMeldingTest, ACardFittingTwoMeldsWaitsForTheChoiceOfOne) {
    Meld("9H,2C,KS", {"6H,7H,8H"}, {"9S,9D,9C"});
    std::vector<int> offered;
    view->LayoffChoiceRequested.Add([&](const std::vector<GameView::MeldPtr>& melds) {
        // The handler appends, so the list is compared before the second commit below, which would
        // add the same ids again.
        for (const auto& meld : melds) offered.push_back(meld->UniqueId());
    });
    PutInMeldingArea("9H");
    EXPECT_TRUE(view->CommitOffered());
    EXPECT_TRUE(view->DiscardOffered());
    view->CommitButtonTapped();
    EXPECT_EQ(view->Mode(), GameViewMode::Layoff);
    EXPECT_EQ(offered, (std::vector<int>{TableMeld(0)->UniqueId(), TableMeld(1)->UniqueId()}));
    EXPECT_FALSE(view->DiscardOffered()) << "no discard while a layoff's target is chosen";
    EXPECT_TRUE(sent.empty());

    // Recall keeps the card in the melding area and forgets the choice.
    view->RecallButtonTapped();
    EXPECT_EQ(view->Mode(), GameViewMode::Meld);
    EXPECT_EQ(view->meldFan->Count(), 1u);
    // -1 stands for no target chosen.
    EXPECT_EQ(view->LayoffId(), -1);

    // A tap on the set lays the card off there.
    view->CommitButtonTapped();
    ASSERT_EQ(view->Mode(), GameViewMode::Layoff);
    MeldView* set = view->MeldTableFor(PlayerId::Two)->ViewForMeld(TableMeld(1)->UniqueId());
    const Vector2 at = view->MeldTableFor(PlayerId::Two)->PlayAreaPosition(set).XY();
    Tap(at);
    ASSERT_NE(SentMeld(), nullptr);
    EXPECT_EQ(SentMeld()->LayoffId(), TableMeld(1)->UniqueId());
    Seconds(1);
    EXPECT_EQ(TableMeld(1)->Count(), 4);
    // The board's meld and the fan that shows it are counted separately, 3 + 1 cards in each, so
    // that a layoff played on the board but not shown would fail here.
    EXPECT_EQ(set->cardFan->Count(), 4u);
    EXPECT_EQ(view->Mode(), GameViewMode::Meld);
}

// A lone 2C fits neither the set of nines nor a meld of its own, so the commit does nothing and
// the card stays where it is. That is why adding just 3C and 4C is enough to complete the run.
TEST_F(GameViewMeldingTest, ACommitThatFindsNoTargetLeavesTheMeldToBuildOn) {
    Meld("2C,3C,4C,KS", {}, {"9S,9D,9C"});
    PutInMeldingArea("2C");
    EXPECT_FALSE(view->CommitOffered());
    view->CommitButtonTapped();
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(view->Mode(), GameViewMode::Meld);
    PutInMeldingArea("3C");
    PutInMeldingArea("4C");
    ASSERT_TRUE(view->CommitOffered());
    view->CommitButtonTapped();
    ASSERT_NE(SentMeld(), nullptr);
    EXPECT_NE(SentMeld()->Meld()->Type(), Vantrel::MeldType::Layoff);
    EXPECT_EQ(SentMeld()->Meld()->ToShortString(), "2C,3C,4C");
}

// Between 5H,6H and the table's rules the joker can stand at either end, as 4H or 7H. The meld's
// text shows the chosen face like a natural card's, so JokerFaces() is needed to prove that the 7H
// is the joker.
TEST_F(GameViewMeldingTest, AJokerWithTwoValuesIsChosenOnTheTable) {
    Meld("5H,6H,0J,KS", {}, {});
    for (const char* face : {"5H", "6H", "0J"}) PutInMeldingArea(face);
    ASSERT_TRUE(view->CommitOffered());
    view->CommitButtonTapped();
    ASSERT_EQ(view->Mode(), GameViewMode::Joker);
    EXPECT_EQ(Possibilities(), (std::vector<std::string>{"4H", "7H"}));
    EXPECT_FALSE(view->DiscardOffered());
    ChooseJokerValue("7H");
    auto move = SentMeld();
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->Meld()->ToShortString(), "5H,6H,7H");
    EXPECT_EQ(JokerFaces(*move->Meld()), (std::vector<std::string>{"7H"}));
    Seconds(1.5);
    EXPECT_EQ(view->Mode(), GameViewMode::Meld);
    EXPECT_EQ(view->MeldTableFor(PlayerId::One)->GetCardControllers().size(), 3u);
    EXPECT_TRUE(view->possibilitiesFanController->Cards().empty());
}

// The hand ends while a joker's value is still open. The three cards of the melding area must go
// back to KS, which makes four in the hand, and the summary is announced once, within the call
// itself.
TEST_F(GameViewMeldingTest, TheEndOfTheHandClosesTheMeldingAreaFromAChoice) {
    Meld("5H,6H,0J,KS", {}, {});
    for (const char* face : {"5H", "6H", "0J"}) PutInMeldingArea(face);
    view->CommitButtonTapped();
    ASSERT_EQ(view->Mode(), GameViewMode::Joker);
    int summaries = 0;
    view->GameViewShowHandSummary.Add([&] { ++summaries; });
    view->DisplayHandOver();
    EXPECT_EQ(summaries, 1);
    EXPECT_EQ(view->Mode(), GameViewMode::Draw);
    EXPECT_FALSE(view->jokerSelectionSurface->ActiveSelf());
    EXPECT_EQ(view->meldFan->Count(), 0u);
    EXPECT_EQ(Hand()->Count(), 4u);
    EXPECT_TRUE(view->possibilitiesFanController->Cards().empty());
    // The joker shows as a joker again.
    EXPECT_EQ(HandCard("0J")->Card()->Type(), CardLibrary::CardType::Regular);
    EXPECT_TRUE(sent.empty());
}

// Choosing 7H for the first joker leaves the second one open, so the mode stays and nothing is
// sent yet. The test takes whichever value is offered first for the second, then checks that four
// cards go out with no joker left undecided.
TEST_F(GameViewMeldingTest, TwoUndecidedJokersAreChosenOneAtATime) {
    Meld("5H,6H,0J,1J,KS", {}, {});
    for (const char* face : {"5H", "6H", "0J", "1J"}) PutInMeldingArea(face);
    view->CommitButtonTapped();
    ASSERT_EQ(view->Mode(), GameViewMode::Joker);
    ChooseJokerValue("7H");
    ASSERT_TRUE(sent.empty());
    ASSERT_EQ(view->Mode(), GameViewMode::Joker);
    const auto second = Possibilities();
    ASSERT_FALSE(second.empty());
    ChooseJokerValue(second.front());
    ASSERT_NE(SentMeld(), nullptr);
    EXPECT_EQ(SentMeld()->Meld()->Count(), 4);
    EXPECT_FALSE(SentMeld()->Meld()->ContainsWildCards());
}

// A set of 7H,7S,7D lacks only 7C, so there is nothing to ask and the commit sends the layoff
// directly.
TEST_F(GameViewMeldingTest, AJokerWithOneValueOnItsTargetIsLaidOffAtOnce) {
    Meld("0J,2C,KS", {}, {"7H,7S,7D"});
    PutInMeldingArea("0J");
    view->CommitButtonTapped();
    auto move = SentMeld();
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->LayoffId(), TableMeld(0)->UniqueId());
    EXPECT_EQ(JokerFaces(*move->Meld()), (std::vector<std::string>{"7C"}));
}

TEST_F(GameViewMeldingTest, AJokerLayoffWithTwoValuesIsChosenForItsTarget) {
    // By commit: the one target takes the joker as 4H or 8H.
    Meld("0J,2C,KS", {}, {"5H,6H,7H"});
    PutInMeldingArea("0J");
    view->CommitButtonTapped();
    ASSERT_TRUE(sent.empty());
    ASSERT_EQ(view->Mode(), GameViewMode::Joker);
    // The target is remembered while the value is being chosen; the layoff sent afterwards carries
    // the same id.
    EXPECT_EQ(view->LayoffId(), TableMeld(0)->UniqueId());
    EXPECT_EQ(Possibilities(), (std::vector<std::string>{"4H", "8H"}));
    ChooseJokerValue("8H");
    auto move = SentMeld();
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->LayoffId(), TableMeld(0)->UniqueId());
    EXPECT_EQ(JokerFaces(*move->Meld()), (std::vector<std::string>{"8H"}));
    Seconds(1.5);
    EXPECT_EQ(TableMeld(0)->ToShortString(), "5H,6H,7H,8H");
    EXPECT_EQ(JokerFaces(*TableMeld(0)), (std::vector<std::string>{"8H"}));

    // By drag onto the meld: the same choice.
    sent.clear();
    Meld("0J,2C,KS", {}, {"5H,6H,7H"});
    MeldView* run = view->MeldTableFor(PlayerId::Two)->MeldViews().front();
    Drag(Centre(HandCard("0J")), view->MeldTableFor(PlayerId::Two)->PlayAreaPosition(run).XY());
    ASSERT_TRUE(sent.empty());
    ASSERT_EQ(view->Mode(), GameViewMode::Joker);
    ChooseJokerValue("4H");
    ASSERT_NE(SentMeld(), nullptr);
    EXPECT_EQ(JokerFaces(*SentMeld()->Meld()), (std::vector<std::string>{"4H"}));
}

// The run reaches from 4D to 10D with its own joker as 5D, so the new joker can be 3D or JD. The
// move carries the new joker alone, which is why JokerFaces() gives "JD" without the 5D.
TEST_F(GameViewMeldingTest, AJokerLaidOffOnARunThatHoldsAJokerIsChosenForTheNewOne) {
    // The run's own joker is decided already; the choice is the new joker's, and a tap
    // on a value sends the layoff (it used to open the same choice again for ever).
    Meld("0J,2C,KS", {}, {"4D,5D(1J),6D,7D,8D,9D,10D"});
    PutInMeldingArea("0J");
    view->CommitButtonTapped();
    ASSERT_EQ(view->Mode(), GameViewMode::Joker);
    EXPECT_EQ(Possibilities(), (std::vector<std::string>{"3D", "JD"}));
    ChooseJokerValue("JD");
    auto move = SentMeld();
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->LayoffId(), TableMeld(0)->UniqueId());
    EXPECT_EQ(JokerFaces(*move->Meld()), (std::vector<std::string>{"JD"}));
    Seconds(1.5);
    EXPECT_EQ(TableMeld(0)->ToShortString(), "4D,5D,6D,7D,8D,9D,10D,JD");
}

// The person's threes are added first, so the run is TableMeld(1). Dragging the joker onto the run
// fixes the target before the value is chosen, and that target must hold after the choice.
TEST_F(GameViewMeldingTest, AJokerChosenAsAValueThatFitsTwoMeldsGoesToTheTargetItWasChosenFor) {
    // Chosen as 3D for the run, the joker would fit the set of threes too: the layoff
    // still goes to the run, once.
    Meld("AH,8S,1J", {"3C,3D(0J),3H,3S"}, {"4D,5D,6D,7D,8D,9D,10D"});
    MeldView* run = view->MeldTableFor(PlayerId::Two)->MeldViews().front();
    Drag(Centre(HandCard("1J")), view->MeldTableFor(PlayerId::Two)->PlayAreaPosition(run).XY());
    ASSERT_EQ(view->Mode(), GameViewMode::Joker);
    EXPECT_EQ(Possibilities(), (std::vector<std::string>{"3D", "JD"}));
    ChooseJokerValue("3D");
    ASSERT_EQ(sent.size(), 1u) << (sent.empty() ? "" : sent[0]->ToString());
    auto move = SentMeld();
    ASSERT_NE(move, nullptr) << sent[0]->ToString();
    EXPECT_EQ(move->LayoffId(), TableMeld(1)->UniqueId());
    EXPECT_EQ(JokerFaces(*move->Meld()), (std::vector<std::string>{"3D"}));
}

// The joker already stands for 6H, so the card replaces it instead of extending the run, and the
// move is a Swap. The hand still has three cards, with the joker last, and the run reads the same
// before and after.
TEST_F(GameViewMeldingTest, TheCommitButtonSwapsACardForTheJokerStandingForIt) {
    Meld("6H,2C,KS", {}, {"5H,6H(0J),7H"});
    PutInMeldingArea("6H");
    ASSERT_TRUE(view->CommitOffered());
    view->CommitButtonTapped();
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0]->MoveType(), MoveType::Swap);
    Seconds(1.5);
    CardFanController* hand = Hand();
    ASSERT_EQ(hand->Count(), 3u);
    EXPECT_EQ(hand->Cards().back()->Card()->ToShortString(), "0J");
    EXPECT_EQ(view->MeldTableFor(PlayerId::Two)->MeldViews().front()->cardFan->Count(), 3u);
    EXPECT_EQ(TableMeld(0)->ToShortString(), "5H,6H,7H");
}

TEST_F(GameViewMeldingTest, TheCardTakenFromThePileCannotBeDiscardedAgain) {
    Meld("9H,2C,KS", {}, {});
    board->SetDrawnCard(BoardTest::HandCard(*board, PlayerId::One, "KS"));
    // The drawn card was set after Meld() had enabled the move, so the move is enabled again for
    // the view to take notice of it.
    view->EnableMove();
    EXPECT_TRUE(HandCard("KS")->Selected());
    PutInMeldingArea("KS");
    EXPECT_FALSE(view->DiscardOffered());
    // Calls the handler directly although the button is not offered: the refusal must lie in the
    // handler too, not only in the button's visibility.
    view->DiscardButtonTapped();
    EXPECT_TRUE(sent.empty());
    view->RecallButtonTapped();
    PutInMeldingArea("2C");
    EXPECT_TRUE(view->DiscardOffered());
    view->DiscardButtonTapped();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->MoveType(), MoveType::Discard);
}

// The mark of the card taken from the pile stays with the hand: once that card is laid on
// the table it looks like every other card there.
TEST_F(GameViewMeldingTest, TheCardTakenFromThePileIsMarkedOnlyWhileThePersonHoldsIt) {
    // Between QD and AD the joker can only be KD, so the commit goes through without a choice of
    // value.
    Meld("QD,AD,0J,2C,5S,9H", {}, {});
    board->SetDrawnCard(BoardTest::HandCard(*board, PlayerId::One, "0J"));
    view->EnableMove();
    EXPECT_TRUE(HandCard("0J")->Selected());
    for (const char* face : {"QD", "AD", "0J"}) PutInMeldingArea(face);
    EXPECT_TRUE(view->meldFan->Cards().back()->Selected()) << "in the melding area it is still the person's";
    view->CommitButtonTapped();
    Seconds(1.5);
    ASSERT_EQ(board->Melds().size(), 1u);
    // Enabling the move is what put the mark on the joker above, so it is repeated to show that
    // the mark does not return on a card that has been laid.
    view->EnableMove();
    const auto laid = view->MeldTableFor(PlayerId::One)->MeldViews().front()->cardFan->Cards();
    ASSERT_EQ(laid.size(), 3u);
    for (CardController* card : laid) EXPECT_FALSE(card->Selected()) << card->Card()->ToShortString();
}

// Three deals' worth of rules in two boards: an unfinished contract offers the undo, allows a
// layoff on one's own queens, and refuses 9H on the opponent's run 6H,7H,8H even though it fits.
// The refusal is tried by commit and by drag, as each has its own way to a move.
TEST_F(GameViewMeldingTest, ContractMeldsShortOfTheContractCanBeTakenBack) {
    Meld("QS,QH,QC,QD,2C,5D", {}, {"6H,7H,8H"}, GameMode::Contract);
    for (const char* face : {"QS", "QH", "QC"}) PutInMeldingArea(face);
    view->CommitButtonTapped();
    Seconds(1.5);
    ASSERT_EQ(board->Melds().size(), 2u);
    view->EnableMove();
    EXPECT_TRUE(view->UndoOffered());
    // Before its contract is met, the person lays off onto its own melds only.
    PutInMeldingArea("QD");
    EXPECT_TRUE(view->CommitOffered());
    view->RecallButtonTapped();
    Seconds(0.5);
    sent.clear();
    applyMoves = false;
    Meld("9H,2C", {}, {"6H,7H,8H"}, GameMode::Contract);
    BoardTest::AddTableMeld(*board, PlayerId::One, "QS,QH,QC");
    // Loaded again because the queens were added after Meld() had already shown the board without
    // them.
    view->LoadGame(board);
    Frame();
    view->EnableMove();
    PutInMeldingArea("9H");
    EXPECT_FALSE(view->CommitOffered());
    view->CommitButtonTapped();
    EXPECT_TRUE(sent.empty());
    view->RecallButtonTapped();
    Seconds(0.5);
    MeldTableView* theirs = view->MeldTableFor(PlayerId::Two);
    Drag(Centre(HandCard("9H")), theirs->PlayAreaPosition(theirs->MeldViews().front()).XY());
    EXPECT_TRUE(sent.empty());

    // Undo takes the person's melds back into the hand.
    applyMoves = true;
    view->UndoButtonTapped();
    ASSERT_EQ(sent.size(), 1u);
    Seconds(1);
    EXPECT_EQ(Hand()->Count(), 5u);
    EXPECT_TRUE(view->MeldTableFor(PlayerId::One)->MeldViews().empty());
    EXPECT_EQ(board->HandForPlayer(PlayerId::One)->Count(), 5);
}

TEST_F(GameViewMeldingTest, AHintToTakeMeldsBackEmptiesTheMeldingAreaAndPointsAtTheUndo) {
    Meld("5D,9H,2C", {"QS,QH,QC"}, {}, GameMode::Contract);
    PutInMeldingArea("9H");
    EXPECT_FALSE(view->UndoOffered());
    // Read before the hint, as the bounce moves the button and the end of the test compares with
    // its resting place.
    const Engine::Vector3 home = view->undoButton->LocalPosition();
    view->DisplayMeldMoveHint(std::make_shared<Vantrel::UndoMove>(PlayerId::One));
    EXPECT_EQ(view->meldFan->Count(), 0u);
    EXPECT_EQ(Hand()->Count(), 3u);
    ASSERT_TRUE(view->UndoOffered());
    float highest = home.y;
    // Samples the height in each frame, since a look at the end would find the button back at
    // rest. The bounce must rise more than 30 units and finish within the 60 frames.
    for (int frame = 0; frame < 60; ++frame) {
        Frame();
        highest = std::max(highest, view->undoButton->LocalPosition().y);
    }
    EXPECT_GT(highest, home.y + 30) << "the undo button did not bounce";
    EXPECT_EQ(view->undoButton->LocalPosition().y, home.y);
    EXPECT_TRUE(sent.empty()) << "a hint sends nothing";
}

TEST_F(GameViewMeldingTest, AtZippyAMeldsCardsHaveLandedWhenTheMoveIsReportedShown) {
    Meld("5H,6H,7H,2C,KS", {}, {});
    std::size_t landed = 0;
    // Counts at the moment the move is reported as shown. Counting after the wait below would also
    // pass if the cards landed later than the report.
    view->GameViewMoveCompleted.Add([&] { landed = view->MeldTableFor(PlayerId::One)->GetCardControllers().size(); });
    for (const char* face : {"5H", "6H", "7H"}) PutInMeldingArea(face);
    view->CommitButtonTapped();
    Seconds(1.5);
    ASSERT_EQ(completions, 1);
    EXPECT_EQ(landed, 3u);
}

// A hinted meld comes in the hand analysis's order, where a joker may come before the
// naturals whose places it could take (the ace of an ace-high run sorts first).
TEST_F(GameViewMeldingTest, AHintedMeldIsLaidWithAllItsCards) {
    struct Case {
        const char* hand;
        std::vector<const char*> hinted;  // the hint's cards in its order, jokers as placed
        const char* laid;
    };
    const std::vector<Case> cases = {
        {"AC,QC,KC,0J,5D,9S", {"AC", "JC(0J)", "QC", "KC"}, "JC,QC,KC,AC"},
        {"AH,JH,KH,0J,1J,5D", {"AH", "10H(0J)", "JH", "QH(1J)", "KH"}, "10H,JH,QH,KH,AH"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        Meld(c.hand, {}, {});
        sent.clear();
        // The hint's own meld: copies of the hand's cards in its order, the jokers placed.
        auto hinted = std::make_shared<Vantrel::RummyMeld>(Vantrel::MeldType::Unknown);
        for (const char* face : c.hinted) {
            auto placed = CardLibrary::PlayingCard::FromString(face);
            const bool joker = placed->Type() == CardLibrary::CardType::Wild;
            // A placed joker is written as its face with the joker in brackets. For "JC(0J)" the
            // bracket is at 2, so two characters from 3 give "0J", the name under which the hand
            // holds it.
            auto own = BoardTest::HandCard(*board, PlayerId::One, joker ? std::string(face).substr(std::string(face).find('(') + 1, 2) : face);
            ASSERT_NE(own, nullptr) << face;
            // Gives the value to a copy, so that the joker in the person's hand stays undecided,
            // as it is when a hint arrives.
            auto copy = std::make_shared<CardLibrary::PlayingCard>(*own);
            if (joker) copy->ApplyWildTransform(placed->Suit(), placed->Rank());
            hinted->Cards().push_back(copy);
        }
        ASSERT_EQ(hinted->Count(), static_cast<int>(c.hinted.size()));
        view->DisplayMeldMoveHint(std::make_shared<Vantrel::MeldMove>(PlayerId::One, hinted));
        EXPECT_EQ(view->meldFan->Count(), c.hinted.size());
        ASSERT_TRUE(view->CommitOffered());
        view->CommitButtonTapped();
        ASSERT_NE(SentMeld(), nullptr);
        CardLibrary::CardCollection laid(*SentMeld()->Meld());
        EXPECT_EQ(SentMeld()->Meld()->Count(), static_cast<int>(c.hinted.size()));
        // Both sides are sorted, so this checks which cards are laid and not their order.
        EXPECT_EQ(BoardTest::SortedText(laid), BoardTest::SortedText(CardLibrary::CardCollection(c.laid)));
        Seconds(1.5);
    }
}

TEST_F(GameViewMeldingTest, HintsThatCameTooLateShowNothing) {
    Meld("5H,6H,7H,2C,KS", {}, {});
    auto boardHand = board->HandForPlayer(PlayerId::One);
    auto hinted = BoardTest::MeldFromHand(*board, PlayerId::One, "5H,6H,7H");
    auto hint = std::make_shared<Vantrel::MeldMove>(PlayerId::One, hinted);
    view->DisplayMeldMoveHint(hint);
    EXPECT_EQ(view->meldFan->Count(), 3u);
    EXPECT_TRUE(view->CommitOffered());
    view->CommitButtonTapped();
    ASSERT_EQ(sent.size(), 1u);
    // The same hint again, after the commit: the meld is gone from the hand.
    view->DisplayMeldMoveHint(hint);
    Seconds(1.5);
    EXPECT_EQ(view->meldFan->Count(), 0u);
    EXPECT_EQ(Hand()->Count(), 2u);
    // A hint in the computer's turn does not touch its cards.
    board->SetCurrentPlayer(PlayerId::Two);
    board->SetStage(GameStage::Draw);
    view->EnableMove();
    auto theirs = BoardTest::MeldFromHand(*board, PlayerId::Two, "2H,3H,4H");
    view->DisplayMeldMoveHint(std::make_shared<Vantrel::MeldMove>(PlayerId::Two, theirs));
    EXPECT_EQ(view->HandFan(PlayerId::Two)->Count(), 5u);
    EXPECT_EQ(view->meldFan->Count(), 0u);
}

}  // namespace

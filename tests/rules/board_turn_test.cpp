// Draws, discards, turn passing, the person's own card order and the end of a hand by
// an empty hand or an empty deck.
#include "board_test_support.h"

namespace BoardTest {
namespace {

using CardLibrary::CardCollection;
using Vantrel::DiscardMove;
using Vantrel::DrawMove;
using Vantrel::DrawType;

// Each test scripts a position, drives it through ApplyMove and compares hands, piles, stage and
// current player. The fixture's fresh store matters because a draw also saves the game, so a saved
// board would otherwise carry over into the next test.
class BoardTurnTest : public BoardFixture {};

// Builds the options anew from the board's current piles and picks by type, so callers don't
// depend on their order. When the type is not on offer the test is marked as failed but keeps
// running: the null result goes into ApplyMove, which ignores it.
std::shared_ptr<DrawMove> Draw(RummyBoard& board, DrawType type) {
    for (const auto& move : board.GetPossibleDrawMoves()) {
        if (move->DrawType() == type) return move;
    }
    ADD_FAILURE() << "no draw of that type";
    return nullptr;
}

// Discards for whoever is current, so the turn must already be right when it is called. ASSERT_NE
// needs a function returning void, and it leaves this helper only: the calling test carries on
// after a missing card.
void Discard(RummyBoard& board, const std::string& face) {
    auto card = HandCard(board, board.CurrentPlayer(), face);
    ASSERT_NE(card, nullptr) << face;
    board.ApplyMove(std::make_shared<DiscardMove>(board.CurrentPlayer(), card));
}

TEST_F(BoardTurnTest, DrawOptionsAreTheDeckTopThenTheDiscardTop) {
    auto board = MakeBoard({.hands = {"2C", "3C"}, .deck = "4D,5D", .discard = "8S,9S"});
    const auto& moves = board->GetPossibleDrawMoves();
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0]->DrawType(), DrawType::Deck);
    EXPECT_EQ(moves[0]->Card()->ToShortString(), "5D");
    EXPECT_EQ(moves[0]->Player(), PlayerId::One);
    EXPECT_EQ(moves[1]->DrawType(), DrawType::Discard);
    EXPECT_EQ(moves[1]->Card()->ToShortString(), "9S");
    // DrawMoves reads the list that GetPossibleDrawMoves has just built, without building it
    // again.
    EXPECT_EQ(board->DrawMoves().size(), 2u);
    // A move that the caller keeps stays as it was when the list is made again.
    const auto keptDeckDraw = moves[0];

    // An empty deck offers no draw of its own, which leaves the discard top, 9S, as the single
    // option.
    board->SetDeck(CardCollection::FromString(""));
    ASSERT_EQ(board->GetPossibleDrawMoves().size(), 1u);
    EXPECT_EQ(board->DrawMoves()[0]->DrawType(), DrawType::Discard);
    EXPECT_EQ(keptDeckDraw->DrawType(), DrawType::Deck);
    EXPECT_EQ(keptDeckDraw->Card()->ToShortString(), "5D");

    board->SetDiscardPile(CardCollection::FromString(""));
    // With both piles empty the list still holds one move, and its card is null. Code that walks
    // the options must check the card before using it.
    ASSERT_EQ(board->GetPossibleDrawMoves().size(), 1u);
    EXPECT_EQ(board->DrawMoves()[0]->Card(), nullptr);
}

TEST_F(BoardTurnTest, DrawFromTheDiscardPileSetsTheDrawnCardAndADeckDrawClearsIt) {
    auto board = MakeBoard({.hands = {"KC,2C", "3C,4C"}, .deck = "4D,5D", .discard = "8S,9S"});
    auto draw = Draw(*board, DrawType::Discard);
    // A leftover count from an earlier turn, planted so that the zero expected below proves the
    // draw resets it.
    board->SetMeldCount(3);
    board->ApplyMove(draw);
    EXPECT_EQ(board->Stage(), GameStage::Meld);
    EXPECT_EQ(HandText(*board, PlayerId::One), "2C,KC,9S");  // the person's hand is sorted
    EXPECT_EQ(board->DiscardPile()->ToShortString(), "8S");
    ASSERT_NE(board->DrawnCard(), nullptr);
    EXPECT_EQ(board->DrawnCard()->ToShortString(), "9S");
    // The board keeps the very move object it was given, and the list of options is emptied once
    // one of them has been taken.
    EXPECT_EQ(board->DrawMove(), draw);
    EXPECT_TRUE(board->DrawMoves().empty());
    EXPECT_EQ(board->MeldCount(), 0);
    // Points follow the hands after the draw: 2C, KC and 9S give 2 + 10 + 9 = 21, and 3C with 4C
    // give 7.
    EXPECT_EQ(board->HandPoints(), (std::vector<int>{21, 7}));
    EXPECT_EQ(StorageManager::SavedGame(), board);

    Discard(*board, "KC");
    EXPECT_EQ(board->CurrentPlayer(), PlayerId::Two);
    board->ApplyMove(Draw(*board, DrawType::Deck));
    EXPECT_EQ(board->DrawnCard(), nullptr);
    EXPECT_EQ(HandText(*board, PlayerId::Two), "3C,4C,5D");
    EXPECT_EQ(board->Deck()->ToShortString(), "4D");
    // The card tracking learnt the discard-pile draw and the discard.
    EXPECT_TRUE(board->KnownCards()->PlayerHands()[0]->ContainsCard(HandCard(*board, PlayerId::One, "9S")));
    // KC went onto the pile after 9S had left it, so the tracked pile must end with KC just as the
    // real one does.
    EXPECT_EQ(board->KnownCards()->DiscardPile()->GetLastCard()->ToShortString(), "KC");
}

TEST_F(BoardTurnTest, DiscardPassesTheTurnInSeatOrderWithWrapAround) {
    auto board = MakeBoard({.mode = GameMode::ThreePlayers,
                            .hands = {"2C,3C", "2D,3D", "2S,3S"},
                            .deck = "5H,6H,7H,8H",
                            .discard = "9S",
                            .current = PlayerId::Two});
    // Play starts at seat Two, so three turns cover the step to Three, the wrap to One and the
    // return to Two.
    const PlayerId expected[] = {PlayerId::Three, PlayerId::One, PlayerId::Two};
    for (PlayerId next : expected) {
        board->ApplyMove(Draw(*board, DrawType::Deck));
        // Taken before the discard, because that move changes the current player. The handle
        // follows the live hand: 2 cards, 3 after the draw, 2 again after the discard.
        const auto hand = board->HandForPlayer(board->CurrentPlayer());
        board->ApplyMove(std::make_shared<DiscardMove>(board->CurrentPlayer(), hand->Item(0)));
        EXPECT_EQ(board->Stage(), GameStage::Draw);
        EXPECT_EQ(board->CurrentPlayer(), next);
        EXPECT_EQ(hand->Count(), 2);
    }
    // Three turns move three cards: the pile grows from 1 to 4 and the deck shrinks from 4 to 1.
    EXPECT_EQ(board->DiscardPile()->Count(), 4);
    EXPECT_EQ(board->Deck()->Count(), 1);
}

struct EmptyDeckCase {
    const char* name;
    int meldsThisTurn;
    GameStage stage;
    PlayerId current;
};

// The discard is made with the deck already empty, and the discarder still holds 2C and 3C, so the
// hand can't end through an empty hand here. The meld count of the turn alone decides between the
// two outcomes.
TEST_F(BoardTurnTest, DiscardOnAnEmptyDeckEndsTheHandUnlessTheDiscarderMelded) {
    const EmptyDeckCase cases[] = {
        {"no meld: the hand is blocked", 0, GameStage::HandOver, PlayerId::None},
        {"a meld: the next player draws from the pile", 1, GameStage::Draw, PlayerId::Two},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto board = MakeBoard({.hands = {"2C,3C,9H", "2D,3D"}, .deck = "", .discard = "9S", .stage = GameStage::Meld});
        board->SetMeldCount(c.meldsThisTurn);
        Discard(*board, "9H");
        EXPECT_EQ(board->Stage(), c.stage);
        EXPECT_EQ(board->CurrentPlayer(), c.current);
        if (c.stage == GameStage::Draw) {
            // Nothing here asks for the options, so passing the turn must have built them. The one
            // draw left is the 9H just discarded.
            ASSERT_EQ(board->DrawMoves().size(), 1u);
            EXPECT_EQ(board->DrawMoves()[0]->DrawType(), DrawType::Discard);
            EXPECT_EQ(board->DrawMoves()[0]->Card()->ToShortString(), "9H");
        }
    }
}

TEST_F(BoardTurnTest, DiscardOfTheLastCardEndsTheHand) {
    auto board = MakeBoard({.hands = {"9H", "2D,3D"}, .deck = "4C,5C", .discard = "9S", .stage = GameStage::Meld});
    Discard(*board, "9H");
    EXPECT_EQ(board->Stage(), GameStage::HandOver);
    EXPECT_EQ(board->CurrentPlayer(), PlayerId::None);
    // The player who went out counts 0, and the other is left with 2D and 3D, 2 + 3 = 5.
    EXPECT_EQ(board->HandPoints(), (std::vector<int>{0, 5}));
    // A later check on a finished hand changes nothing.
    board->SetCurrentPlayer(PlayerId::Two);
    board->CheckForEndOfHand();
    EXPECT_EQ(board->CurrentPlayer(), PlayerId::Two);
}

TEST_F(BoardTurnTest, PersonsOwnCardOrderSurvivesDrawsUntilItIsSortedAgain) {
    auto board = MakeBoard({.hands = {"2C,5C,9D", "3C,4C"}, .deck = "8H,7H,AC", .discard = "9S"});
    auto nine = HandCard(*board, PlayerId::One, "9D");
    board->MoveCardToIndex(PlayerId::One, nine, 2);  // already there: nothing happens
    // PlayerSort is true while the person's own order is in force. A move to the card's present
    // index must not switch it on, or later draws would stop sorting.
    EXPECT_FALSE(board->PlayerSort());
    board->MoveCardToIndex(PlayerId::One, nine, 0);
    EXPECT_TRUE(board->PlayerSort());
    EXPECT_EQ(HandText(*board, PlayerId::One), "9D,2C,5C");

    board->ApplyMove(Draw(*board, DrawType::Deck));  // AC is appended, not sorted in
    EXPECT_EQ(HandText(*board, PlayerId::One), "9D,2C,5C,AC");
    EXPECT_TRUE(board->PlayerSort());

    // Put the hand back in sorted order by hand: the next draw notices and sorts again.
    board->MoveCardToIndex(PlayerId::One, nine, 3);
    // Moving 9D to the end gave 2C,5C,AC,9D, and bringing AC to the front completes the sorted
    // order, in which the ace is low and clubs come before diamonds.
    board->MoveCardToIndex(PlayerId::One, HandCard(*board, PlayerId::One, "AC"), 0);
    EXPECT_EQ(HandText(*board, PlayerId::One), "AC,2C,5C,9D");
    Discard(*board, "5C");
    // The discard passed the turn to Two. Setting the player back skips that turn, so the next
    // deck card, 7H, goes to the person.
    board->SetCurrentPlayer(PlayerId::One);
    board->ApplyMove(Draw(*board, DrawType::Deck));
    EXPECT_FALSE(board->PlayerSort());
    EXPECT_EQ(HandText(*board, PlayerId::One), "AC,2C,9D,7H");
}

TEST_F(BoardTurnTest, AComputersDrawLeavesThePersonsArrangementAlone) {
    struct Case {
        const char* computerHand;  // in order, as a short hand often is by chance
        Vantrel::GameMode mode;
    };
    // The third scripted hand is dealt in the three-player case only, since MakeBoard stops at the
    // number of seats the mode has.
    const Case cases[] = {
        {"KC", GameMode::Standard},  // one card is always in order
        {"3C,4C,9D", GameMode::Standard},
        {"2D,5S", GameMode::ThreePlayers},
    };
    for (const auto& c : cases) {
        auto board = MakeBoard({.mode = c.mode, .hands = {"2C,5C,9D", c.computerHand, "7S,6S"},
                                .deck = "8H,7H,AC", .discard = "9S", .current = PlayerId::Two});
        board->MoveCardToIndex(PlayerId::One, HandCard(*board, PlayerId::One, "9D"), 0);
        // Seat Two takes AC here. The check for a sorted hand must look at the person's cards, not
        // at those of the player drawing, or an ordered computer hand would clear the flag.
        board->ApplyMove(Draw(*board, DrawType::Deck));
        EXPECT_TRUE(board->PlayerSort()) << c.computerHand;

        // The person's next draw still keeps the hand as arranged.
        board->SetCurrentPlayer(PlayerId::One);
        // 7H is now the deck top, and it lands at the end behind the untouched 9D,2C,5C.
        board->ApplyMove(Draw(*board, DrawType::Deck));
        EXPECT_EQ(HandText(*board, PlayerId::One), "9D,2C,5C,7H") << c.computerHand;
    }
}

TEST_F(BoardTurnTest, ComputerHandsAreNeverSorted) {
    auto board = MakeBoard({.hands = {"2C", "KS,3C"}, .deck = "AD", .discard = "9S", .current = PlayerId::Two});
    board->ApplyMove(Draw(*board, DrawType::Deck));
    // Sorting would have put 3C first and KS last. The drawn AD is simply added at the end.
    EXPECT_EQ(HandText(*board, PlayerId::Two), "KS,3C,AD");
}

TEST_F(BoardTurnTest, DrawnCardIsClearedWhenItIsTheLastCardLeft) {
    auto board = MakeBoard({.hands = {"4H,5H,6H", "3C,4C"}, .deck = "AD", .discard = "9S"});
    board->ApplyMove(Draw(*board, DrawType::Discard));
    ASSERT_NE(board->DrawnCard(), nullptr);
    // Melding takes three of the four cards and leaves just the drawn 9S. The meld is built from
    // the hand's own card objects, not from fresh cards with the same faces.
    board->ApplyMove(std::make_shared<Vantrel::MeldMove>(PlayerId::One, MeldFromHand(*board, PlayerId::One, "4H,5H,6H")));
    EXPECT_EQ(HandText(*board, PlayerId::One), "9S");
    EXPECT_EQ(board->DrawnCard(), nullptr);
    // One card is still held, so the hand isn't over and the player has yet to discard.
    EXPECT_EQ(board->Stage(), GameStage::Meld);
}

TEST_F(BoardTurnTest, MovesOfAnUnknownKindChangeNothing) {
    auto board = MakeBoard({.hands = {"2C", "3C"}, .deck = "AD", .discard = "9S"});
    // Neither a move type the board doesn't handle nor a null move may throw, change the stage or
    // touch the cards.
    board->ApplyMove(std::make_shared<Vantrel::HandScoreMove>(nullptr));
    board->ApplyMove(nullptr);
    EXPECT_EQ(board->Stage(), GameStage::Draw);
    EXPECT_EQ(HandText(*board, PlayerId::One), "2C");
    EXPECT_EQ(board->Deck()->Count(), 1);
}

}  // namespace
}  // namespace BoardTest

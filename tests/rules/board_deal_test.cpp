// The board's construction, deal, dealer rotation, tutorial deals, upturn, card values
// and trial copies.
#include <set>

#include "board_test_support.h"
#include "cards/deck.h"
#include "platform/random.h"

namespace BoardTest {
namespace {

using CardLibrary::CardCollection;
using Vantrel::PlayerType;

// Adds nothing to BoardFixture; it only gives the plain tests here a suite name of their own, next
// to the parameterised BoardDealCountsTest.
class BoardDealTest : public BoardFixture {};

TEST_F(BoardDealTest, NewBoardHasOneEmptyHandPlayerAndZeroPointsPerSeat) {
    for (GameMode mode : {GameMode::Standard, GameMode::ThreePlayers, GameMode::Contract}) {
        RummyBoard board(MakeConfig(mode));
        // Contract is a two-seat game like Standard; ThreePlayers alone has a third seat.
        const std::size_t seats = mode == GameMode::ThreePlayers ? 3 : 2;
        ASSERT_EQ(board.PlayerHands().size(), seats);
        ASSERT_EQ(board.Players().size(), seats);
        EXPECT_EQ(board.Stage(), GameStage::Deal);
        EXPECT_EQ(board.CurrentPlayer(), PlayerId::None);
        EXPECT_EQ(board.Dealer(), PlayerId::None);
        EXPECT_EQ(board.MeldPoints(), std::vector<int>(seats, 0));
        EXPECT_EQ(board.HandPoints(), std::vector<int>(seats, 0));
        EXPECT_EQ(board.ContractMet(), std::vector<bool>(seats, false));
        EXPECT_EQ(board.PlayerScores(), std::vector<int>(seats, 0));
        EXPECT_EQ(board.ScoreCard()->Variant(), mode);
        EXPECT_EQ(board.Players()[0]->Name(), "Me");
        EXPECT_EQ(board.Players()[0]->Type(), PlayerType::User);
        // Seat 0 is the person, so the loop starts at 1. A seat's index in the vectors equals the
        // numeric value of its PlayerId, which is why the cast works: index 1 is PlayerId::Two.
        for (std::size_t i = 1; i < seats; ++i) {
            EXPECT_EQ(board.Players()[i]->Name(), "Computer");
            EXPECT_EQ(board.Players()[i]->Type(), PlayerType::Computer);
            EXPECT_EQ(board.Players()[i]->PlayerId(), static_cast<PlayerId>(i));
        }
        EXPECT_NE(board.KnownCards(), nullptr);
        EXPECT_EQ(board.CurrentRound(), 1);
        EXPECT_EQ(board.Winner(), PlayerId::None);
    }
}

TEST_F(BoardDealTest, OnlySingleAndTutorialGamesGetAPlayableBoard) {
    // An online board is built without seats, so both vectors are empty and the score card is
    // null. StartNewHand then returns null before it changes anything: the stage stays Deal and no
    // deck is created.
    RummyBoard online(MakeConfig(GameMode::Standard, GameType::Online));
    EXPECT_TRUE(online.PlayerHands().empty());
    EXPECT_TRUE(online.Players().empty());
    EXPECT_EQ(online.ScoreCard(), nullptr);
    EXPECT_EQ(online.StartNewHand(), nullptr);  // no seats to deal to
    EXPECT_EQ(online.Stage(), GameStage::Deal);
    EXPECT_EQ(online.Deck(), nullptr);

    RummyBoard tutorial(MakeConfig(GameMode::Standard, GameType::Tutorial));
    // The two-seat tutorial starts with a score already on the board, 50 for the person and 10 for
    // the computer. The three-seat tutorial below has no such head start.
    EXPECT_EQ(tutorial.PlayerScores(), (std::vector<int>{50, 10}));
    RummyBoard threeTutorial(MakeConfig(GameMode::ThreePlayers, GameType::Tutorial));
    EXPECT_EQ(threeTutorial.PlayerScores(), (std::vector<int>{0, 0, 0}));

    // A default-constructed board has a discard pile from the start but no deck, so callers may
    // count the pile at once while the deck needs a null check until the first deal.
    RummyBoard empty;
    EXPECT_EQ(empty.Stage(), GameStage::Deal);
    EXPECT_EQ(empty.Deck(), nullptr);
    ASSERT_NE(empty.DiscardPile(), nullptr);
    EXPECT_EQ(empty.DiscardPile()->Count(), 0);
    EXPECT_EQ(empty.DrawnCard(), nullptr);
    EXPECT_EQ(empty.DrawMove(), nullptr);
    EXPECT_EQ(empty.JokerCount(), 0);
    EXPECT_FALSE(empty.IsComputerBoard());
}

// One row per mode. deckAfterDeal is the count before the upturn; the test subtracts one more for
// the upturned card.
struct DealCase {
    GameMode mode;
    int seats;
    int handSize;
    int deckAfterDeal;
};

class BoardDealCountsTest : public BoardFixture, public ::testing::WithParamInterface<DealCase> {};

TEST_P(BoardDealCountsTest, DealAndUpturnLeaveTheRightCounts) {
    const DealCase& c = GetParam();
    // Held by shared_ptr because the last check compares the saved game with this very object.
    auto board = std::make_shared<RummyBoard>(MakeConfig(c.mode));
    auto deal = board->StartNewHand();
    ASSERT_NE(deal, nullptr);
    EXPECT_EQ(deal->HandCount(), c.handSize);
    // The deal move keeps all 54 cards while the board's own deck has shrunk to deckAfterDeal, so
    // the two are separate collections and the move still describes the deck as it was before
    // dealing.
    EXPECT_EQ(deal->Deck()->Count(), 54);
    EXPECT_EQ(deal->Dealer(), board->Dealer());
    EXPECT_EQ(deal->Player(), board->Dealer());
    for (int seat = 0; seat < c.seats; ++seat) EXPECT_EQ(board->PlayerHands()[seat]->Count(), c.handSize);
    EXPECT_EQ(board->Deck()->Count(), c.deckAfterDeal);
    EXPECT_EQ(board->Stage(), GameStage::UpTurn);
    // The dealer stays the current player until the upturn; only then does the turn pass to the
    // next seat.
    EXPECT_EQ(board->CurrentPlayer(), board->Dealer());
    // Dealing does not tell the card tracking anything: all 54 cards still count as unseen.
    EXPECT_EQ(board->KnownCards()->CardsLeft()->Count(), 54);

    // Taken before the upturn, which removes it from the deck. The last card of the collection is
    // the top of the deck.
    const CardPtr top = board->Deck()->GetLastCard();
    auto upturn = board->DiscardUpturnCard();
    EXPECT_TRUE(upturn->Card()->Equals(top));
    // The upturn belongs to no seat, although the dealer was the current player when it was made.
    EXPECT_EQ(upturn->Player(), PlayerId::None);
    EXPECT_EQ(board->DiscardPile()->Count(), 1);
    EXPECT_EQ(board->Deck()->Count(), c.deckAfterDeal - 1);
    EXPECT_EQ(board->Stage(), GameStage::Draw);
    EXPECT_EQ(board->CurrentPlayer(), board->NextPlayer(board->Dealer()));
    // The upturn saves the game.
    EXPECT_EQ(StorageManager::SavedGame(), board);
}

// The deck counts follow from 54 cards less seats times hand size: 54 - 2 * 10 = 34 and 54 - 3 * 7
// = 33.
INSTANTIATE_TEST_SUITE_P(Modes, BoardDealCountsTest,
                         ::testing::Values(DealCase{GameMode::Standard, 2, 10, 34},
                                           DealCase{GameMode::ThreePlayers, 3, 7, 33},
                                           DealCase{GameMode::Contract, 2, 10, 34}));

TEST_F(BoardDealTest, DealStartsAtTheSeatAfterTheDealerAndSortsOnlyThePersonsHand) {
    // Dealer One on entry rotates to Two (the last seat): One receives the first card of
    // every round, so from the unshuffled deck (top 1J, 0J, KH, QH...) One gets 1J, KH,
    // JH... down to 10S and Two gets 0J, QH, 10H... down to 9S.
    auto board = std::make_shared<RummyBoard>(MakeConfig(GameMode::Standard));
    board->SetDealer(PlayerId::One);
    board->StartHandWithDeck(CardLibrary::Deck::NewStandardJokerDeck(1), false);
    EXPECT_EQ(board->Dealer(), PlayerId::Two);
    EXPECT_EQ(board->CurrentPlayer(), PlayerId::Two);
    // The order shown puts spades before hearts, ranks the ace low (AH before 3H) and leaves the
    // joker at the end.
    EXPECT_EQ(HandText(*board, PlayerId::One), "10S,QS,AH,3H,5H,7H,9H,JH,KH,1J");  // sorted by suit, rank
    EXPECT_EQ(HandText(*board, PlayerId::Two), "0J,QH,10H,8H,6H,4H,2H,KS,JS,9S");  // dealt order
}

TEST_F(BoardDealTest, DealerMovesOneSeatOnEachHand) {
    // The generator is shared by the whole program, so the seed makes this test repeatable and the
    // Unseed at its end keeps the fixed sequence from reaching later tests.
    Platform::Random::Seed(7);
    auto two = std::make_shared<RummyBoard>(MakeConfig(GameMode::Standard));
    two->StartNewHand();
    const PlayerId first = two->Dealer();
    two->StartNewHand();
    // The first dealer is drawn, so the test compares with it instead of naming a seat. With two
    // seats, two further hands bring the deal back to the same seat.
    EXPECT_EQ(two->Dealer(), two->NextPlayer(first));
    two->StartNewHand();
    EXPECT_EQ(two->Dealer(), first);

    auto three = std::make_shared<RummyBoard>(MakeConfig(GameMode::ThreePlayers));
    // Three is the last seat, so the first rotation must wrap round to One and the second goes on
    // to Two.
    three->SetDealer(PlayerId::Three);
    three->StartNewHand();
    EXPECT_EQ(three->Dealer(), PlayerId::One);
    three->StartNewHand();
    EXPECT_EQ(three->Dealer(), PlayerId::Two);
    Platform::Random::Unseed();
}

TEST_F(BoardDealTest, FirstDealerIsDrawnAtRandomOverAllSeats) {
    Platform::Random::Seed(11);
    std::set<PlayerId> dealers;
    for (int i = 0; i < 40; ++i) {
        // Each pass needs a new board: one that already has a dealer would rotate instead of
        // drawing. With three equally likely seats, the chance that 40 draws miss one of them is
        // about 3 * (2/3)^40, less than one in a million.
        RummyBoard board(MakeConfig(GameMode::ThreePlayers));
        board.StartNewHand();
        dealers.insert(board.Dealer());
    }
    EXPECT_EQ(dealers, (std::set<PlayerId>{PlayerId::One, PlayerId::Two, PlayerId::Three}));
    Platform::Random::Unseed();
}

TEST_F(BoardDealTest, DealClearsTheStateOfThePreviousHand) {
    // The board is loaded with leftovers that differ from a new hand's values, so each check below
    // can tell a reset from a value that was never set.
    auto board = MakeBoard({.hands = {"AH,2H", "3C"}, .deck = "5D", .discard = "9S", .stage = GameStage::Meld});
    AddTableMeld(*board, PlayerId::One, "4H,5H,6H");
    board->SetHasJokerPowerup(true);
    board->SetPlayerSort(true);
    board->SetContractMet({true, true});
    // Called for its side effect: it stores the list that DrawMoves() returns. The result itself
    // is not needed.
    board->GetPossibleDrawMoves();
    board->StartNewHand();
    EXPECT_TRUE(board->Melds().empty());
    EXPECT_EQ(board->DiscardPile()->Count(), 0);
    EXPECT_TRUE(board->DrawMoves().empty());
    EXPECT_FALSE(board->HasJokerPowerup());
    EXPECT_FALSE(board->PlayerSort());
    EXPECT_EQ(board->ContractMet(), (std::vector<bool>{false, false}));
    EXPECT_EQ(board->MeldPoints(), (std::vector<int>{0, 0}));
    EXPECT_EQ(board->PlayerHands()[0]->Count(), 10);
    // The deal recomputes the hand points from the new cards; the old hand AH,2H was worth 15 + 2
    // = 17.
    EXPECT_EQ(board->HandPoints()[0], RummyBoard::ComputeDeadwoodForCards(*board->PlayerHands()[0]));
}

TEST_F(BoardDealTest, GameStartedIsPostedForTheFirstHandOnly) {
    NotificationLog log;
    auto board = std::make_shared<RummyBoard>(MakeConfig(GameMode::Standard));
    board->StartNewHand();
    ASSERT_EQ(log.Count(RummyBoard::GAME_START_NOTIFICATION), 1);
    const auto* entry = log.Last(RummyBoard::GAME_START_NOTIFICATION);
    EXPECT_EQ(entry->sender, board.get());
    // The notification carries the board as a shared_ptr inside std::any. The cast must name
    // exactly that type, or it throws.
    EXPECT_EQ(std::any_cast<std::shared_ptr<RummyBoard>>(entry->data), board);

    board->StartNewHand();  // still no finished hand: the deal was repeated
    EXPECT_EQ(log.Count(RummyBoard::GAME_START_NOTIFICATION), 2);
    // What ends the announcements is a recorded hand score, not the number of deals: the second
    // deal still posted, the third does not.
    board->ScoreCard()->RecordHandScore(std::make_shared<Vantrel::HandScore>(2));
    board->StartNewHand();
    EXPECT_EQ(log.Count(RummyBoard::GAME_START_NOTIFICATION), 2);
}

TEST_F(BoardDealTest, DealIsNotSavedButTheUpturnIs) {
    auto board = std::make_shared<RummyBoard>(MakeConfig(GameMode::Standard));
    board->StartNewHand();
    // Between deal and upturn there is nothing saved; the first saved state is therefore one in
    // the Draw stage.
    EXPECT_EQ(StorageManager::SavedGame(), nullptr);
    board->DiscardUpturnCard();
    EXPECT_EQ(StorageManager::SavedGame(), board);
}

// A card written as "5C(0J)" is the joker 0J standing for the 5C.
struct ValueCase {
    const char* card;
    int value;
};

TEST_F(BoardDealTest, CardValuesFollowTheCurrentFace) {
    // Aces and jokers without a face count 15, court cards 10, the others their rank. A joker with
    // a face counts as that face, so 5C(0J) is 5 and AS(1J) is 15.
    const ValueCase cases[] = {
        {"AH", 15}, {"0J", 15}, {"1J", 15}, {"2J", 15}, {"KS", 10}, {"QD", 10}, {"JC", 10},
        {"10D", 10}, {"7C", 7}, {"2H", 2}, {"5C(0J)", 5}, {"AS(1J)", 15}, {"QH(0J)", 10},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RummyBoard::ValueForCard(CardLibrary::PlayingCard::FromString(c.card)), c.value) << c.card;
    }
    // Null counts as zero, so callers need not test for a missing card.
    EXPECT_EQ(RummyBoard::ValueForCard(nullptr), 0);
    // 15 + 15 + 10 + 7 + 2 = 49.
    EXPECT_EQ(RummyBoard::ComputeDeadwoodForCards(CardCollection("AH,0J,KS,7C,2H")), 49);
    EXPECT_EQ(RummyBoard::ComputeDeadwoodForCards(CardCollection("")), 0);
}

TEST_F(BoardDealTest, EvaluateRummyHandRewardsJokersAndMeldsAndPunishesLooseCards) {
    // No meld: minus the loose cards.
    EXPECT_EQ(RummyBoard::EvaluateRummyHand(Vantrel::RummyHand(CardCollection("2C,9D,KS"))), -(2 + 9 + 10));
    // One run, loose KS: 5 - 10.
    EXPECT_EQ(RummyBoard::EvaluateRummyHand(Vantrel::RummyHand(CardCollection("4H,5H,6H,KS"))), 5 - 10);
    // A joker counts 10 and is never loose; with it the pair of sevens and 5H 6H make
    // candidate melds.
    Vantrel::RummyHand withJoker(CardCollection("7C,7D,5H,6H,0J"));
    // The number of candidate melds is asked from the hand rather than written down, so the test
    // checks the formula and not the meld search.
    const int melds = static_cast<int>(withJoker.ComputePossibleMelds().size());
    // Without at least one meld the 5-point term would go untested.
    EXPECT_GT(melds, 0);
    EXPECT_EQ(RummyBoard::EvaluateRummyHand(withJoker), 10 + 5 * melds);
}

TEST_F(BoardDealTest, TutorialDealsGiveThePersonBetterHandsThanPlainDeals) {
    // The tutorial keeps the best of three shuffles for seat One; over many deals its
    // hands must score clearly above plain deals.
    Platform::Random::Seed(2024);
    double tutorial = 0;
    double plain = 0;
    // A single deal says little, as a plain shuffle can also be lucky; the comparison is between
    // averages over 40 deals of each kind.
    const int deals = 40;
    for (int i = 0; i < deals; ++i) {
        // Seat One is index 0. A fresh board per deal keeps scores and dealer rotation of earlier
        // hands out of the comparison.
        RummyBoard tutorialBoard(MakeConfig(GameMode::Standard, GameType::Tutorial));
        tutorialBoard.StartNewHand();
        tutorial += RummyBoard::EvaluateRummyHand(*tutorialBoard.PlayerHands()[0]);
        RummyBoard plainBoard(MakeConfig(GameMode::Standard));
        plainBoard.StartNewHand();
        plain += RummyBoard::EvaluateRummyHand(*plainBoard.PlayerHands()[0]);
    }
    // The margin of 5 is what one candidate meld is worth, so a tutorial deal that is only
    // slightly better fails.
    EXPECT_GT(tutorial / deals, plain / deals + 5);
    Platform::Random::Unseed();
}

TEST_F(BoardDealTest, PowerupTutorialHandGivesThePersonTheArrangedCards) {
    Platform::Random::Seed(5);
    for (int i = 0; i < 6; ++i) {
        // A tutorial game improves shuffled deals only: the arranged deck keeps its order.
        auto board = std::make_shared<RummyBoard>(
            MakeConfig(GameMode::Standard, i % 2 == 0 ? GameType::Single : GameType::Tutorial));
        board->StartPowerupTutorialHand();
        // The arrangement depends on this dealer: with Two dealing, One gets the first, third,
        // fifth card and so on from the top, exactly the places where RearrangePowerupDeck puts
        // the picked cards.
        EXPECT_EQ(board->Dealer(), PlayerId::Two);
        EXPECT_EQ(HandText(*board, PlayerId::One), "4C,5C,6C,AS,3S,4S,8H,9H,10H,JH");
        EXPECT_EQ(board->PlayerHands()[1]->Count(), 10);
        EXPECT_EQ(board->Deck()->Count(), 34);
    }
    auto three = std::make_shared<RummyBoard>(MakeConfig(GameMode::ThreePlayers));
    three->StartPowerupTutorialHand();
    // Every second card does not match a three-seat deal, so only the hand size is checked here.
    EXPECT_EQ(three->PlayerHands()[0]->Count(), 7);
    Platform::Random::Unseed();
}

TEST_F(BoardDealTest, RearrangePowerupDeckAlternatesPickedAndOtherCardsFromTheTop) {
    // Thirty cards, bottom first, with the ten picked ones scattered between diamonds in the lower
    // part and none of them near the top.
    CardCollection deck(
        "2D,4C,3D,5C,4D,6C,5D,AS,6D,3S,7D,4S,8D,8H,9D,9H,10D,10H,JD,JH,QD,KD,KC,QC,JC,10C,9C,8C,7C,3C");
    RummyBoard::RearrangePowerupDeck(deck);
    // The ten picked cards leave their places; the ten cards nearest the top go to a
    // second pile (so its top is the deepest of them, QD), and the two piles are put back
    // alternately, other card first: the top of the deck is the first picked card (4C).
    EXPECT_EQ(deck.ToShortString(),
              "2D,3D,4D,5D,6D,7D,8D,9D,10D,JD,QD,JH,KD,10H,KC,9H,QC,8H,JC,4S,10C,3S,9C,AS,8C,6C,7C,5C,3C,4C");
    std::string everySecond;
    // Walks the top twenty cards from index 29 down to 11 in steps of two, which are the ten cards
    // seat One receives in a two-seat deal.
    for (int i = deck.Count() - 1; i >= deck.Count() - 20; i -= 2) {
        everySecond += (everySecond.empty() ? "" : ",") + deck.Item(i)->ToShortString();
    }
    EXPECT_EQ(everySecond, "4C,5C,6C,AS,3S,4S,8H,9H,10H,JH");
}

TEST_F(BoardDealTest, TrialCopyCopiesTheGameAndSharesOnlyTheDeck) {
    auto board = MakeBoard({.hands = {"AH,2H,3H,9C", "KS,KD"}, .deck = "5D,6D", .discard = "9S,10H", .stage = GameStage::Meld});
    AddTableMeld(*board, PlayerId::Two, "7C,8C,9C(0J)");
    board->SetDrawnCard(board->PlayerHands()[0]->Item(0));
    // This value and the next two differ from a new board's, so the checks further down show that
    // the copy really starts afresh.
    board->SetMeldCount(2);
    board->SetJokerCount(1);
    board->SetContractMet({true, false});
    board->SetIsComputerBoard(false);

    RummyBoard copy(*board);
    EXPECT_EQ(copy.Stage(), GameStage::Meld);
    EXPECT_EQ(copy.CurrentPlayer(), board->CurrentPlayer());
    EXPECT_EQ(copy.Dealer(), board->Dealer());
    // The copy's drawn card is still the original's object, while its hand holds new card objects.
    // Comparing the two by pointer on the copy therefore finds no match.
    EXPECT_EQ(copy.DrawnCard(), board->DrawnCard());  // the same object
    EXPECT_EQ(copy.Deck(), board->Deck());            // shared
    EXPECT_NE(copy.DiscardPile(), board->DiscardPile());
    EXPECT_EQ(copy.DiscardPile()->ToShortString(), "9S,10H");
    // Copied cards are new objects with the same face, so a trial move may change a card's group
    // or type without touching the real game.
    EXPECT_NE(copy.DiscardPile()->Item(0), board->DiscardPile()->Item(0));
    EXPECT_TRUE(copy.DiscardPile()->Item(0)->Equals(board->DiscardPile()->Item(0)));
    EXPECT_NE(copy.PlayerHands()[0]->Item(0), board->PlayerHands()[0]->Item(0));
    EXPECT_EQ(HandText(copy, PlayerId::One), HandText(*board, PlayerId::One));
    ASSERT_EQ(copy.Melds().size(), 1u);
    EXPECT_NE(copy.Melds()[0], board->Melds()[0]);
    // The identifier is kept although the meld is a new object, so a move that names its meld by
    // identifier finds the matching one on either board.
    EXPECT_EQ(copy.Melds()[0]->UniqueId(), board->Melds()[0]->UniqueId());
    EXPECT_EQ(copy.MeldPoints(), board->MeldPoints());
    EXPECT_NE(copy.ScoreCard(), board->ScoreCard());
    // Not taken over: the values of a new board.
    EXPECT_EQ(copy.MeldCount(), 0);
    EXPECT_EQ(copy.JokerCount(), 0);
    EXPECT_EQ(copy.ContractMet(), (std::vector<bool>{false, false}));
    EXPECT_FALSE(copy.IsComputerBoard());
    EXPECT_NE(copy.KnownCards(), board->KnownCards());

    // Play on the copy leaves the real board alone.
    copy.SetIsComputerBoard(true);
    // The discard uses the copy's own 9C, at index 3 of its hand. The computer flag has to be set
    // beforehand, because a copy starts without it.
    copy.ApplyMove(std::make_shared<Vantrel::DiscardMove>(PlayerId::One, copy.PlayerHands()[0]->Item(3)));
    EXPECT_EQ(HandText(*board, PlayerId::One), "AH,2H,3H,9C");
    EXPECT_EQ(board->DiscardPile()->Count(), 2);
    EXPECT_EQ(StorageManager::SavedGame(), nullptr);  // a computer board never saves
}

TEST_F(BoardDealTest, TrialCopyNeverTakesCardsFromTheSharedDeck) {
    auto board = MakeBoard({.hands = {"AH,2H", "KS,KD"}, .deck = "5D,6D,7D", .discard = "9S"});
    // Copying from a shared_ptr also yields a trial board.
    auto trial = std::make_shared<RummyBoard>(board);
    trial->SetIsComputerBoard(true);
    auto draw = trial->GetPossibleDrawMoves().front();
    ASSERT_EQ(draw->DrawType(), Vantrel::DrawType::Deck);
    trial->ApplyMove(draw);
    // The trial draws the 7D from a deck of its own: the deck is shared only until the first draw,
    // and then the trial's is replaced by a separate one with a card less.
    EXPECT_EQ(trial->Deck()->ToShortString(), "5D,6D");
    EXPECT_EQ(board->Deck()->ToShortString(), "5D,6D,7D");
    // The real 7D is not only still in place but unmarked: its group is unchanged by the trial's
    // draw.
    EXPECT_EQ(board->Deck()->GetLastCard()->Group(), 0);
    EXPECT_TRUE(trial->HandForPlayer(PlayerId::One)->ContainsCard(board->Deck()->GetLastCard()));
    EXPECT_NE(trial->Deck(), board->Deck());
}

}  // namespace
}  // namespace BoardTest

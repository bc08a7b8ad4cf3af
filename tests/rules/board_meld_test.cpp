// Melds, layoffs, joker swaps, joker powerups and undo, with the queries callers test
// before they offer a move.
#include "board_test_support.h"

namespace BoardTest {
namespace {

using CardLibrary::CardCollection;
using CardLibrary::CardType;
using CardLibrary::PlayingCard;
using CardLibrary::PlayingCardSuit;
using Vantrel::MeldMove;
using Vantrel::PowerupMove;
using Vantrel::PowerupType;
using Vantrel::SwapMove;
using Vantrel::UndoMove;

class BoardMeldTest : public BoardFixture {};

std::shared_ptr<MeldMove> Meld(RummyBoard& board, PlayerId player, const std::string& cards,
                               MeldType type = MeldType::Unknown) {
    auto move = std::make_shared<MeldMove>(player, MeldFromHand(board, player, cards, type));
    board.ApplyMove(move);
    return move;
}

std::shared_ptr<RummyMeld> Layoff(const std::string& cards) {
    auto meld = std::make_shared<RummyMeld>(MeldType::Layoff);
    for (const auto& card : CardCollection(cards)) meld->AppendCard(card);
    return meld;
}

TEST_F(BoardMeldTest, MeldLeavesTheHandSortedGroupedAndCommitted) {
    NotificationLog log;
    auto board = MakeBoard({.hands = {"9H,7H,0J,KS,2C", "3C,4C"}, .deck = "AD", .stage = GameStage::Meld});
    auto move = Meld(*board, PlayerId::One, "9H,7H,8H(0J)");

    ASSERT_EQ(board->Melds().size(), 1u);
    const auto& meld = board->Melds()[0];
    EXPECT_EQ(meld, move->Meld());
    EXPECT_EQ(meld->ToShortString(), "7H,8H,9H");
    EXPECT_EQ(meld->Type(), MeldType::Series);
    EXPECT_EQ(meld->Player(), PlayerId::One);
    EXPECT_TRUE(meld->WildMaps().empty());
    for (const auto& card : meld->Cards()) EXPECT_EQ(card->Group(), 1);
    EXPECT_EQ(meld->Item(1)->Type(), CardType::Commited);
    EXPECT_EQ(HandText(*board, PlayerId::One), "KS,2C");
    // On the table a joker counts 15; in the hand it would count as its face.
    EXPECT_EQ(board->MeldPoints(), (std::vector<int>{7 + 15 + 9, 0}));
    EXPECT_EQ(board->HandPoints(), (std::vector<int>{12, 7}));
    EXPECT_EQ(board->MeldCount(), 1);
    EXPECT_EQ(board->Stage(), GameStage::Meld);
    EXPECT_EQ(StorageManager::SavedGame(), board);
    ASSERT_EQ(log.Count(RummyBoard::MELD_NOTIFICATION), 1);
    EXPECT_EQ(std::any_cast<std::shared_ptr<MeldMove>>(log.Last(RummyBoard::MELD_NOTIFICATION)->data), move);
    // The card tracking has seen the meld.
    EXPECT_FALSE(board->KnownCards()->CardsLeft()->ContainsCard(meld->Item(0)));

    // A computer's meld is not announced.
    board->SetCurrentPlayer(PlayerId::Two);
    board->HandForPlayer(PlayerId::Two)->AppendCardsFromCollection(CardCollection("5C"));
    Meld(*board, PlayerId::Two, "3C,4C,5C");
    EXPECT_EQ(log.Count(RummyBoard::MELD_NOTIFICATION), 1);
    EXPECT_EQ(board->Melds()[1]->Item(0)->Group(), 2);
}

TEST_F(BoardMeldTest, NewMeldWithAClashingIdentifierIsRenumberedAboveTheTable) {
    auto board = MakeBoard({.hands = {"4S,5S,6S,KD", "3C"}, .deck = "AD", .stage = GameStage::Meld});
    auto table = AddTableMeld(*board, PlayerId::Two, "9C,10C,JC");
    table->SetUniqueId(RummyMeld::CurrentId() + 40);  // numbered in an earlier run
    auto meld = MeldFromHand(*board, PlayerId::One, "4S,5S,6S");
    meld->SetUniqueId(table->UniqueId());
    board->ApplyMove(std::make_shared<MeldMove>(PlayerId::One, meld));
    EXPECT_EQ(meld->UniqueId(), table->UniqueId() + 1);
    EXPECT_EQ(RummyMeld::CurrentId(), table->UniqueId() + 2);
    EXPECT_EQ(board->GetMeldForIdentifier(meld->UniqueId()), meld);
    EXPECT_EQ(board->GetMeldForIdentifier(table->UniqueId()), table);
    EXPECT_EQ(board->GetMeldForIdentifier(-5), nullptr);
}

TEST_F(BoardMeldTest, LayoffWithoutTargetGoesToTheFirstMeldThatAcceptsACard) {
    auto board = MakeBoard({.hands = {"2C", "8H,KD"}, .deck = "AD", .stage = GameStage::Meld, .current = PlayerId::Two});
    AddTableMeld(*board, PlayerId::One, "4S,5S,6S");
    auto first = AddTableMeld(*board, PlayerId::One, "5H,6H,7H");
    auto second = AddTableMeld(*board, PlayerId::One, "8C,8D,8S");
    auto move = std::make_shared<MeldMove>(PlayerId::Two, MeldFromHand(*board, PlayerId::Two, "8H", MeldType::Layoff));
    board->ApplyMove(move);
    EXPECT_EQ(move->LayoffId(), first->UniqueId());
    EXPECT_EQ(first->ToShortString(), "5H,6H,7H,8H");
    EXPECT_EQ(second->Count(), 3);
    EXPECT_EQ(HandText(*board, PlayerId::Two), "KD");
    // The laid-off card counts for the seat that laid it off.
    EXPECT_EQ(board->MeldPoints(), (std::vector<int>{15 + 18 + 24, 8}));
    EXPECT_EQ(first->Player(), PlayerId::One);

    // With a target named, only that meld is considered.
    board->HandForPlayer(PlayerId::Two)->AppendCardsFromCollection(CardCollection("8H"));
    // (a second 8H: the set of eights takes hearts)
    auto named = std::make_shared<MeldMove>(PlayerId::Two, MeldFromHand(*board, PlayerId::Two, "8H", MeldType::Layoff));
    named->SetLayoffId(second->UniqueId());
    board->ApplyMove(named);
    EXPECT_EQ(second->Count(), 4);
    EXPECT_EQ(first->Count(), 4);
}

TEST_F(BoardMeldTest, LayoffThatNoMeldTakesMovesNothing) {
    auto board = MakeBoard({.hands = {"KD,2C,3C", "3H"}, .deck = "AD", .stage = GameStage::Meld});
    auto table = AddTableMeld(*board, PlayerId::Two, "5H,6H,7H");
    for (int layoffId : {-1, table->UniqueId() + 1000}) {
        auto move = std::make_shared<MeldMove>(PlayerId::One, MeldFromHand(*board, PlayerId::One, "KD", MeldType::Layoff));
        move->SetLayoffId(layoffId);
        board->ApplyMove(move);
        EXPECT_EQ(HandText(*board, PlayerId::One), "KD,2C,3C");
        EXPECT_EQ(table->Count(), 3);
    }
    // A card the target already holds (a joker standing for it) stays in the hand.
    auto withJoker = AddTableMeld(*board, PlayerId::Two, "9S,10S(0J),JS");
    board->HandForPlayer(PlayerId::One)->AppendCardsFromCollection(CardCollection("10S,QS"));
    auto move = std::make_shared<MeldMove>(PlayerId::One, MeldFromHand(*board, PlayerId::One, "QS,10S", MeldType::Layoff));
    board->ApplyMove(move);
    EXPECT_EQ(move->LayoffId(), withJoker->UniqueId());
    EXPECT_EQ(withJoker->ToShortString(), "9S,10S,JS,QS");
    EXPECT_EQ(HandText(*board, PlayerId::One), "KD,2C,3C,10S");
}

struct LayoffCase {
    const char* name;
    std::vector<std::string> table;  // melds of seat Two, in laying order
    const char* layoff;
    bool valid;
    int targets;  // how many table melds take all the cards
};

TEST_F(BoardMeldTest, IsValidLayoffNeedsOneMeldToTakeEveryCard) {
    const LayoffCase cases[] = {
        {"empty layoff", {"5H,6H,7H"}, "", false, 0},
        {"one card at the end", {"5H,6H,7H"}, "8H", true, 1},
        {"cards that chain in any order", {"5H,6H,7H"}, "9H,8H,4H", true, 1},
        {"a gap never closes", {"5H,6H,7H"}, "9H", false, 0},
        {"split over two melds is not one layoff", {"5H,6H,7H", "QD,QS,QH"}, "4H,QC", false, 0},
        {"a set takes its missing suit", {"9C,9D,9S"}, "9H", true, 1},
        {"a full set takes nothing", {"9C,9D,9S,9H"}, "0J", false, 0},
        {"a joker goes onto any run", {"5H,6H,7H", "2C,3C,4C"}, "1J", true, 2},
        {"two melds take the same card", {"5H,6H,7H", "8C,8D,8S"}, "8H", true, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto board = MakeBoard({.hands = {"KD", "KC"}, .deck = "AD", .stage = GameStage::Meld});
        for (const auto& meld : c.table) AddTableMeld(*board, PlayerId::Two, meld);
        const std::string before = board->Melds()[0]->ToShortString();
        auto layoff = Layoff(c.layoff);
        EXPECT_EQ(board->IsValidLayoff(layoff), c.valid);
        EXPECT_EQ(static_cast<int>(board->GetPossibleMeldsForLayoff(layoff).size()), c.targets);
        // The trials work on copies: neither the table nor the layoff cards change.
        EXPECT_EQ(board->Melds()[0]->ToShortString(), before);
        for (const auto& card : layoff->Cards()) EXPECT_EQ(card->Type(), CardType::Regular);
    }
}

TEST_F(BoardMeldTest, BeforeTheContractIsMetOnlyOwnMeldsTakeLayoffs) {
    auto board = MakeBoard({.mode = GameMode::Contract, .hands = {"KD", "KC"}, .deck = "AD", .stage = GameStage::Meld});
    auto others = AddTableMeld(*board, PlayerId::Two, "5H,6H,7H");
    auto layoff = Layoff("8H");
    EXPECT_FALSE(board->IsValidLayoff(layoff));
    // The list of possible targets makes no contract restriction.
    ASSERT_EQ(board->GetPossibleMeldsForLayoff(layoff).size(), 1u);
    EXPECT_EQ(board->GetPossibleMeldsForLayoff(layoff)[0], others);

    auto own = AddTableMeld(*board, PlayerId::One, "8C,8D,8S");
    EXPECT_TRUE(board->IsValidLayoff(layoff));  // the own set of eights takes it
    EXPECT_FALSE(board->IsValidLayoff(Layoff("4H")));
    board->SetContractMet({true, false});
    EXPECT_TRUE(board->IsValidLayoff(Layoff("4H")));
    (void)own;

    // Outside the Contract mode every meld counts at once.
    auto standard = MakeBoard({.hands = {"KD", "KC"}, .deck = "AD", .stage = GameStage::Meld});
    AddTableMeld(*standard, PlayerId::Two, "5H,6H,7H");
    EXPECT_TRUE(standard->IsValidLayoff(Layoff("8H")));
}

TEST_F(BoardMeldTest, MeldingTheLastCardsEndsTheHandWithoutADiscard) {
    auto board = MakeBoard({.hands = {"4S,5S,6S", "3C,KD"}, .deck = "AD,2D", .stage = GameStage::Meld});
    Meld(*board, PlayerId::One, "4S,5S,6S");
    EXPECT_EQ(board->Stage(), GameStage::HandOver);
    EXPECT_EQ(board->CurrentPlayer(), PlayerId::None);
    EXPECT_EQ(board->HandPoints(), (std::vector<int>{0, 13}));
    EXPECT_EQ(board->MeldPoints(), (std::vector<int>{15, 0}));
}

TEST_F(BoardMeldTest, CompletedContractIsSetOnTheMeldThatFulfilsItAndOnlyOnce) {
    // Round 1: one Rank meld and one Series meld of four or more cards.
    auto board = MakeBoard({.mode = GameMode::Contract,
                            .hands = {"7C,7D,7S,2H,3H,4H,5H,9C,9D,9S,KD", "KC"},
                            .deck = "AD",
                            .stage = GameStage::Meld});
    auto set = Meld(*board, PlayerId::One, "7C,7D,7S");
    EXPECT_FALSE(set->CompletedContract());
    EXPECT_FALSE(board->ContractMet()[0]);
    EXPECT_EQ(board->RankMeldLeftInContract(PlayerId::One), 0);
    EXPECT_EQ(board->SeriesMeldLeftInContract(PlayerId::One), 1);
    auto run = Meld(*board, PlayerId::One, "2H,3H,4H,5H");
    EXPECT_TRUE(run->CompletedContract());
    EXPECT_TRUE(board->ContractMet()[0]);
    auto more = Meld(*board, PlayerId::One, "9C,9D,9S");
    EXPECT_FALSE(more->CompletedContract());
    EXPECT_TRUE(board->HasMetContract(PlayerId::One));
    EXPECT_FALSE(board->HasMetContract(PlayerId::Two));
}

TEST_F(BoardMeldTest, SwapPutsTheNaturalCardInTheMeldAndAPlainJokerInTheHand) {
    NotificationLog log;
    auto board = MakeBoard({.hands = {"7H,2C,3C,4C", "KC"}, .deck = "AD", .stage = GameStage::Meld});
    auto table = AddTableMeld(*board, PlayerId::Two, "5H,6H,7H(0J),8H");
    EXPECT_EQ(board->MeldPoints(), (std::vector<int>{0, 5 + 6 + 15 + 8}));
    const auto sevenOfHearts = HandCard(*board, PlayerId::One, "7H");
    EXPECT_TRUE(board->IsValidSwap(sevenOfHearts));
    EXPECT_FALSE(board->IsValidSwap(HandCard(*board, PlayerId::One, "2C")));
    EXPECT_FALSE(board->IsValidSwap(table));
    EXPECT_FALSE(board->IsValidSwap(CardPtr()));

    auto swap = board->GetSwapMove(sevenOfHearts);
    ASSERT_NE(swap, nullptr);
    EXPECT_EQ(swap->MeldId(), table->UniqueId());
    EXPECT_EQ(swap->Player(), PlayerId::One);
    EXPECT_EQ(swap->Card(), sevenOfHearts);
    EXPECT_EQ(swap->Joker(), table->Item(2));
    EXPECT_EQ(board->GetSwapMove(HandCard(*board, PlayerId::One, "2C")), nullptr);

    const auto joker = swap->Joker();
    board->ApplyMove(swap);
    EXPECT_EQ(SortedText(*table), "5H,6H,7H,8H");
    EXPECT_TRUE(table->ContainsCard(sevenOfHearts));
    EXPECT_FALSE(table->ContainsCard(joker));
    EXPECT_EQ(sevenOfHearts->Group(), 1);
    EXPECT_EQ(joker->Suit(), PlayingCardSuit::Jokers);
    EXPECT_EQ(joker->Rank(), 0);
    EXPECT_EQ(joker->Type(), CardType::Regular);
    EXPECT_EQ(joker->Group(), 0);
    EXPECT_TRUE(joker->Data().empty());
    EXPECT_EQ(HandText(*board, PlayerId::One), "2C,3C,4C,0J");
    // The points follow the cards at once: seat One laid the 7H and holds the joker.
    // Saving waits for the turn's next meld or discard.
    EXPECT_EQ(board->MeldPoints(), (std::vector<int>{7, 5 + 6 + 8}));
    EXPECT_EQ(board->HandPoints(), (std::vector<int>{2 + 3 + 4 + 15, 10}));
    EXPECT_EQ(StorageManager::SavedGame(), nullptr);
    ASSERT_EQ(log.Count(RummyBoard::SWAP_NOTIFICATION), 1);
    EXPECT_EQ(std::any_cast<std::shared_ptr<SwapMove>>(log.Last(RummyBoard::SWAP_NOTIFICATION)->data), swap);
    Meld(*board, PlayerId::One, "2C,3C,4C");
    EXPECT_EQ(board->MeldPoints(), (std::vector<int>{2 + 3 + 4 + 7, 5 + 6 + 8}));

    // GetSwapMove for a meld needs exactly one card.
    auto second = AddTableMeld(*board, PlayerId::Two, "9S,10S(1J),JS");
    board->HandForPlayer(PlayerId::One)->AppendCardsFromCollection(CardCollection("10S"));
    auto ten = HandCard(*board, PlayerId::One, "10S");
    auto single = std::make_shared<RummyMeld>(MeldType::Unknown);
    single->AppendCard(ten);
    ASSERT_NE(board->GetSwapMove(single), nullptr);
    EXPECT_EQ(board->GetSwapMove(single)->MeldId(), second->UniqueId());
    single->AppendCard(HandCard(*board, PlayerId::One, "0J"));
    EXPECT_EQ(board->GetSwapMove(single), nullptr);
}

TEST_F(BoardMeldTest, SwapNamingNoTableMeldChangesNothing) {
    auto board = MakeBoard({.hands = {"7H,2C", "KC"}, .deck = "AD", .stage = GameStage::Meld});
    auto table = AddTableMeld(*board, PlayerId::Two, "5H,6H,7H(0J)");
    auto swap = board->GetSwapMove(HandCard(*board, PlayerId::One, "7H"));
    swap->SetMeldId(table->UniqueId() + 999);
    board->ApplyMove(swap);
    EXPECT_EQ(HandText(*board, PlayerId::One), "7H,2C");
    EXPECT_EQ(table->Item(2)->Type(), CardType::Commited);
}

TEST_F(BoardMeldTest, AJokerNeverTakesAJokersPlace) {
    // A joker of the hand given the face of the table's joker (as a choice of its value
    // does) is no natural card: no swap is offered, and one sent changes nothing.
    auto board = MakeBoard({.hands = {"1J,2C", "KC"}, .deck = "AD", .stage = GameStage::Meld});
    auto table = AddTableMeld(*board, PlayerId::Two, "3C,3D(0J),3H,3S");
    auto joker = HandCard(*board, PlayerId::One, "1J");
    joker->ApplyWildTransform(PlayingCardSuit::Diamonds, 3);
    EXPECT_FALSE(board->IsValidSwap(joker));
    EXPECT_EQ(board->GetSwapMove(joker), nullptr);
    auto swap = std::make_shared<SwapMove>(PlayerId::One, table->UniqueId());
    swap->SetJoker(table->Item(1));
    swap->SetCard(joker);
    board->ApplyMove(swap);
    EXPECT_EQ(table->Item(1)->Type(), CardType::Commited);
    EXPECT_EQ(board->HandForPlayer(PlayerId::One)->Count(), 2);
    EXPECT_TRUE(board->HandForPlayer(PlayerId::One)->ContainsCard(joker));
}

TEST_F(BoardMeldTest, SwapLeavesEveryOtherJokerOfTheMeldInItsPlace) {
    auto board = MakeBoard({.hands = {"10S,0J,2C,3C", "KC"}, .deck = "AD", .stage = GameStage::Meld});
    auto table = AddTableMeld(*board, PlayerId::Two, "9S,10S(1J),JS");
    // A joker laid off alone could be the 8S or the QS: it stays free on the table.
    board->ApplyMove(std::make_shared<MeldMove>(PlayerId::One, MeldFromHand(*board, PlayerId::One, "0J", MeldType::Layoff)));
    ASSERT_EQ(SortedText(*table), "9S,10S,JS,0J");

    // Taking the 1J out first would leave a hole at 10S that the free joker fills, and
    // the meld would then refuse the natural 10S as a card it already holds.
    const auto ten = HandCard(*board, PlayerId::One, "10S");
    board->ApplyMove(board->GetSwapMove(ten));
    EXPECT_EQ(table->ToShortString(), "0J,9S,10S,JS");
    EXPECT_EQ(table->Item(2), ten);
    EXPECT_EQ(table->Item(0)->Suit(), PlayingCardSuit::Jokers);
    EXPECT_TRUE(RummyMeld(*table).IsValidMeld());
    EXPECT_EQ(HandText(*board, PlayerId::One), "2C,3C,1J");
}

TEST_F(BoardMeldTest, JokersMappedByALayoffKeepTheirPlaceOnTheTable) {
    auto board = MakeBoard({.hands = {"1J,7H,6H,2C", "KC"}, .deck = "AD", .stage = GameStage::Meld});
    auto table = AddTableMeld(*board, PlayerId::Two, "9H,10H,JH,QH,KH,AH");
    // Below a high ace the joker's place is certain: the 8H.
    board->ApplyMove(std::make_shared<MeldMove>(PlayerId::One, MeldFromHand(*board, PlayerId::One, "1J", MeldType::Layoff)));
    EXPECT_EQ(table->ToShortString(), "8H,9H,10H,JH,QH,KH,AH");
    EXPECT_EQ(table->Item(0)->Type(), CardType::Commited);
    EXPECT_TRUE(table->WildMaps().empty());

    // The 6H joining first must not move the joker down to the 7H.
    auto layoff = MeldFromHand(*board, PlayerId::One, "7H,6H", MeldType::Layoff);
    ASSERT_TRUE(board->IsValidLayoff(layoff));
    board->ApplyMove(std::make_shared<MeldMove>(PlayerId::One, layoff));
    EXPECT_EQ(table->ToShortString(), "6H,7H,8H,9H,10H,JH,QH,KH,AH");
    EXPECT_TRUE(RummyMeld(*table).IsValidMeld());
    EXPECT_EQ(HandText(*board, PlayerId::One), "2C");
}

TEST_F(BoardMeldTest, LayoffCardsJoinInTheOrderTheLayoffTestTriedThem) {
    auto board = MakeBoard({.hands = {"0J,1J,5S,AS,5C,AC,9D", "KC"}, .deck = "AD", .stage = GameStage::Meld});
    auto table = AddTableMeld(*board, PlayerId::Two, "2S,3S,4S");
    for (const char* joker : {"0J", "1J"}) {
        board->ApplyMove(std::make_shared<MeldMove>(PlayerId::One, MeldFromHand(*board, PlayerId::One, joker, MeldType::Layoff)));
    }
    ASSERT_EQ(SortedText(*table), "2S,3S,4S,0J,1J");  // free: no place is certain yet

    // With the ace first, the free jokers would run up to 5S and 6S and shut the 5S out;
    // the layoff test finds that order wanting, and takes the other.
    EXPECT_FALSE(board->IsValidLayoff(MeldFromHand(*board, PlayerId::One, "AS,5S", MeldType::Layoff)));
    auto layoff = MeldFromHand(*board, PlayerId::One, "5S,AS", MeldType::Layoff);
    ASSERT_TRUE(board->IsValidLayoff(layoff));
    // The meld move sorts the cards (AS first) before they are laid: the offered order still rules.
    board->ApplyMove(std::make_shared<MeldMove>(PlayerId::One, layoff));
    EXPECT_EQ(table->ToShortString(), "AS,2S,3S,4S,5S,6S,7S");
    EXPECT_TRUE(RummyMeld(*table).IsValidMeld());
    EXPECT_EQ(HandText(*board, PlayerId::One), "5C,AC,9D");
}

TEST_F(BoardMeldTest, HandEndingAfterASwapIsScoredFromTheTableAsItLies) {
    // The deck is empty: a discard after a turn without a meld ends the hand.
    auto board = MakeBoard({.hands = {"7H,KC", "QD"}, .stage = GameStage::Meld});
    AddTableMeld(*board, PlayerId::Two, "5H,6H,7H(0J),8H");
    board->ApplyMove(board->GetSwapMove(HandCard(*board, PlayerId::One, "7H")));
    board->ApplyMove(std::make_shared<Vantrel::DiscardMove>(PlayerId::One, HandCard(*board, PlayerId::One, "KC")));
    ASSERT_EQ(board->Stage(), GameStage::HandOver);

    board->EndHand();
    const auto score = board->ScoreCard()->HandScores().back();
    // Seat One laid the 7H in place of the joker, which it now holds (15 in the hand).
    EXPECT_EQ(score->MeldPoints(), (std::vector<int>{7, 5 + 6 + 8}));
    EXPECT_EQ(score->HandPoints(), (std::vector<int>{15, 10}));
    EXPECT_EQ(board->PlayerScores(), (std::vector<int>{7 - 15, 19 - 10}));
}

TEST_F(BoardMeldTest, JokerPowerupGivesOneExtraJokerPerHand) {
    auto board = MakeBoard({.hands = {"KS,2C,0J", "KC"}, .deck = "AD", .discard = "9S"});
    board->GetPossibleDrawMoves();
    ASSERT_TRUE(board->CanAddJoker(PlayerId::One));
    auto move = std::make_shared<PowerupMove>(PlayerId::One, PowerupType::Joker);
    move->SetCard(std::make_shared<PlayingCard>(2, PlayingCardSuit::Jokers));
    board->ApplyMove(move);
    EXPECT_EQ(HandText(*board, PlayerId::One), "2C,KS,0J,2J");
    EXPECT_EQ(board->JokerCount(), 1);
    EXPECT_TRUE(board->HasJokerPowerup());
    EXPECT_EQ(board->Stage(), GameStage::Draw);  // a powerup keeps the stage
    EXPECT_TRUE(board->DrawMoves().empty());
    EXPECT_EQ(board->HandPoints()[0], 10 + 2 + 15);  // not recomputed by the powerup
    EXPECT_EQ(StorageManager::SavedGame(), board);
    EXPECT_FALSE(board->CanAddJoker(PlayerId::One));  // one per hand
    EXPECT_FALSE(board->CanAddJoker(PlayerId::Two));  // nor for anyone else

    auto twoJokers = MakeBoard({.hands = {"0J,1J,5C", "KC"}, .deck = "AD"});
    EXPECT_FALSE(twoJokers->CanAddJoker(PlayerId::One));
    EXPECT_TRUE(twoJokers->CanAddJoker(PlayerId::Two));
    EXPECT_FALSE(twoJokers->CanAddJoker(PlayerId::Three));  // no such seat

    // A powerup of no known kind only saves.
    auto none = std::make_shared<PowerupMove>(PlayerId::Two, PowerupType::None);
    twoJokers->ApplyMove(none);
    EXPECT_EQ(twoJokers->JokerCount(), 0);
    EXPECT_EQ(twoJokers->HandForPlayer(PlayerId::Two)->Count(), 1);
}

struct PowerupCase {
    const char* name;
    PlayerId player;
    GameStage stage;
    bool playerSort;
    const char* hand;
    const char* after;  // the hand after the powerup joker 2J is added
};

TEST_F(BoardMeldTest, PowerupJokerJoinsTheHandInEveryStageItIsOffered) {
    const PowerupCase cases[] = {
        // The person's hand is sorted unless arranged by hand.
        {"person, draw stage", PlayerId::One, GameStage::Draw, false, "KS,2C,9H", "2C,KS,9H,2J"},
        {"person, meld stage", PlayerId::One, GameStage::Meld, false, "KS,2C,9H", "2C,KS,9H,2J"},
        {"person, own order", PlayerId::One, GameStage::Meld, true, "KS,2C,9H", "KS,2C,9H,2J"},
        // A computer's hand keeps its order.
        {"computer", PlayerId::Two, GameStage::Draw, false, "KS,2C,9H", "KS,2C,9H,2J"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> hands{"", ""};
        hands[static_cast<std::size_t>(c.player)] = c.hand;
        auto board = MakeBoard({.hands = hands, .deck = "AD,7C", .discard = "9S", .stage = c.stage, .current = c.player});
        board->SetPlayerSort(c.playerSort);
        const auto drawMoves = board->GetPossibleDrawMoves().size();
        const auto handPoints = board->HandPoints();
        ASSERT_TRUE(board->CanAddJoker(c.player)) << c.name;
        auto move = std::make_shared<PowerupMove>(c.player, PowerupType::Joker);
        move->SetCard(std::make_shared<PlayingCard>(2, PlayingCardSuit::Jokers));
        board->ApplyMove(move);
        EXPECT_EQ(HandText(*board, c.player), c.after) << c.name;
        EXPECT_EQ(board->Stage(), c.stage) << c.name;
        // The draw options are dropped only in the draw stage (the view offers them anew).
        EXPECT_EQ(board->DrawMoves().size(), c.stage == GameStage::Draw ? 0u : drawMoves) << c.name;
        EXPECT_EQ(board->HandPoints(), handPoints) << c.name;
        EXPECT_FALSE(board->CanAddJoker(c.player)) << c.name;
        // A new hand allows the next powerup, and the count goes on.
        board->StartNewHand();
        EXPECT_FALSE(board->HasJokerPowerup()) << c.name;
        EXPECT_EQ(board->JokerCount(), 1) << c.name;
    }
}

TEST_F(BoardMeldTest, UndoTakesBackEveryCardOfTheMoversMelds) {
    auto board = MakeBoard({.mode = GameMode::Contract,
                            .hands = {"4S,5S,0J,9C,9D,9S,KH", "7S,QC"},
                            .deck = "AD",
                            .stage = GameStage::Meld});
    AddTableMeld(*board, PlayerId::Two, "QD,QS,QH");
    Meld(*board, PlayerId::One, "4S,5S,6S(0J)");
    Meld(*board, PlayerId::One, "9C,9D,9S");
    // Seat Two lays 7S off onto the person's run.
    board->SetCurrentPlayer(PlayerId::Two);
    board->ApplyMove(std::make_shared<MeldMove>(PlayerId::Two, MeldFromHand(*board, PlayerId::Two, "7S", MeldType::Layoff)));
    board->SetCurrentPlayer(PlayerId::One);
    ASSERT_EQ(board->Melds().size(), 3u);
    EXPECT_TRUE(board->HasMeldedCards(PlayerId::One));
    const int meldCount = board->MeldCount();

    board->ApplyMove(std::make_shared<UndoMove>(PlayerId::One));
    ASSERT_EQ(board->Melds().size(), 1u);
    EXPECT_EQ(board->Melds()[0]->Player(), PlayerId::Two);
    EXPECT_FALSE(board->HasMeldedCards(PlayerId::One));
    EXPECT_EQ(HandText(*board, PlayerId::One), "9C,9D,4S,5S,7S,9S,KH,0J");
    for (const auto& card : *board->HandForPlayer(PlayerId::One)) {
        EXPECT_EQ(card->Group(), 0);
        EXPECT_EQ(card->Type(), CardType::Regular);
    }
    EXPECT_EQ(board->Stage(), GameStage::Meld);
    EXPECT_EQ(board->MeldCount(), meldCount);
    EXPECT_EQ(StorageManager::SavedGame(), board);
}

TEST_F(BoardMeldTest, ValueForMeldMoveAddsTheCardsAtTheirFaces) {
    auto board = MakeBoard({.hands = {"JH,QH,0J", "KC"}, .deck = "AD", .stage = GameStage::Meld});
    auto move = std::make_shared<MeldMove>(PlayerId::One, MeldFromHand(*board, PlayerId::One, "JH,QH,KH(0J)"));
    EXPECT_EQ(RummyBoard::ValueForMeldMove(move), 30);
    EXPECT_EQ(RummyBoard::ValueForMeldMove(nullptr), 0);
}

}  // namespace
}  // namespace BoardTest
